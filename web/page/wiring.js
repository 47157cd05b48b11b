// The wiring as segcode's wiring command reports it: each segment with its port bits and mask, and
// the faults a person may not have meant; editing it as eight masks or an order: string; and the
// flip and mirror switches, which say how the display is seen. Every text and every check comes
// from the module.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const table = document.getElementById('wiring-table');
    const edit = document.getElementById('wiring-edit');
    const error = document.getElementById('wiring-error');
    const flip = document.getElementById('wiring-flip');
    const mirror = document.getElementById('wiring-mirror');

    function apply(event) {
        event.preventDefault();
        page.input(new TextEncoder().encode(edit.value));
        const applied = page.module._wiringSet() !== 0;
        error.textContent = applied ? '' : page.text(page.module._wiringError());
        edit.setAttribute('aria-invalid', applied ? 'false' : 'true');
        page.update();
        if (applied) {
            edit.value = page.text(page.module._wiringEditText());
            edit.blur();
        }
    }

    function changeView() {
        page.module._viewSet(flip.checked ? 1 : 0, mirror.checked ? 1 : 0);
        page.update();
    }

    return {
        start() {
            const m = page.module;
            for (let s = 0; s < m._digitSegmentCount(); ++s) {
                const row = table.tBodies[0].insertRow();
                const header = document.createElement('th');
                header.scope = 'row';
                row.append(header, document.createElement('td'), document.createElement('td'));
            }
            document.getElementById('wiring-form').addEventListener('submit', apply);
            flip.addEventListener('change', changeView);
            mirror.addEventListener('change', changeView);
        },

        update(wiringChanged) {
            if (!wiringChanged)
                return;
            const m = page.module;
            [...table.tBodies[0].rows].forEach((row, s) => {
                row.cells[0].textContent = page.text(m._wiringLetter(s));
                row.cells[1].textContent = page.text(m._wiringPortBits(s));
                row.cells[2].textContent = String(m._wiringMask(s));
            });
            const warnings = page.text(m._wiringWarnings()).split('\n').filter((line) => line);
            if (warnings.length === 0)
                warnings.push('none');
            document.getElementById('wiring-warnings').replaceChildren(...warnings.map((line) => {
                const item = document.createElement('li');
                item.textContent = line;
                return item;
            }));
            flip.checked = m._viewFlip() !== 0;
            mirror.checked = m._viewMirror() !== 0;
            // What the user is typing stays; otherwise the field follows the wiring in force.
            if (document.activeElement !== edit)
                edit.value = page.text(m._wiringEditText());
        },
    };
})());
