// The wiring as segcode's wiring command shows it: the table of segments with their port bits and
// masks, the Invert note and the warnings; editing it as eight masks or an order: string; and the
// flip and mirror switches, which say how the display is seen. Every text and every check comes
// from the module.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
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
            document.getElementById('wiring-form').addEventListener('submit', apply);
            flip.addEventListener('change', changeView);
            mirror.addEventListener('change', changeView);
        },

        update(wiringChanged) {
            if (!wiringChanged)
                return;
            const m = page.module;
            document.getElementById('wiring-report').textContent = page.text(m._wiringReport());
            flip.checked = m._viewFlip() !== 0;
            mirror.checked = m._viewMirror() !== 0;
            // What the user is typing stays; otherwise the field follows the wiring in force.
            if (document.activeElement !== edit)
                edit.value = page.text(m._wiringEditText());
        },
    };
})());
