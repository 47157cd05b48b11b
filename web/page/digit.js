// The digit, as the window has it: eight segment buttons drawn from the window's places, the
// readout, the Invert box, the Settings list and the picture with its help. Presses and choices go
// to the module as they come; what to show comes back from it.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const svgNamespace = 'http://www.w3.org/2000/svg';
    const form = document.getElementById('digit-form');
    const readout = document.getElementById('digit-readout');
    const invertBox = document.getElementById('digit-invert-box');
    const sett = document.getElementById('digit-sett');
    const picture = document.getElementById('digit-picture');
    const help = document.getElementById('digit-help');
    const segments = [];
    const items = [];
    const places = [];
    // A right press shows the browser's context menu event afterwards; that one is not a second
    // press. A context menu event on its own (the menu key, Shift+F10) is the right press.
    let rightPressPending = false;
    // A touch held this long is the right press; a shorter one is a tap, which the browser turns
    // into a left press.
    const longTouchMs = 500;
    let longTouch = 0;
    let longTouchPressed = false;

    function press(i, button) {
        page.module._digitSegmentMouseDown(i, button);
        page.update();
    }

    function makeSegment(i) {
        const m = page.module;
        const button = document.createElement('button');
        button.type = 'button';
        button.setAttribute('aria-label', page.text(m._digitSegmentName(i)));
        places.push(page.place(button, (edge) => m._digitSegmentPlace(i, edge)));
        const width = m._digitSegmentPlace(i, 2);
        const height = m._digitSegmentPlace(i, 3);
        const svg = document.createElementNS(svgNamespace, 'svg');
        svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
        svg.setAttribute('aria-hidden', 'true');
        const rect = document.createElementNS(svgNamespace, 'rect');
        // The outline is one pixel inside the shape's bounds, as the window paints it.
        rect.setAttribute('x', '0.5');
        rect.setAttribute('y', '0.5');
        rect.setAttribute('width', String(width - 1));
        rect.setAttribute('height', String(height - 1));
        svg.append(rect);
        button.append(svg);

        // Keeps the middle button from scrolling, a press from taking the focus away, and the side
        // buttons, which press nothing, from going back or forward in the browser's history.
        button.addEventListener('mousedown', (event) => {
            event.preventDefault();
            if (event.button > 2)
                return;
            rightPressPending = event.button === 2;
            press(i, event.button);
        });
        button.addEventListener('mouseup', (event) => {
            if (event.button > 2)
                event.preventDefault();
        });
        // Some browsers send a context menu event for a long touch, others nothing: the page's own
        // timer makes the press either way, and the event that may follow adds nothing.
        button.addEventListener('pointerdown', (event) => {
            clearTimeout(longTouch);
            rightPressPending = false;
            longTouchPressed = false;
            if (event.pointerType !== 'touch')
                return;
            longTouch = setTimeout(() => {
                rightPressPending = true;
                longTouchPressed = true;
                press(i, 2);
            }, longTouchMs);
        });
        for (const type of ['pointerup', 'pointercancel', 'pointerleave'])
            button.addEventListener(type, () => clearTimeout(longTouch));
        // The end of a long touch is no tap: the browser must not add a left press for it.
        button.addEventListener('touchend', (event) => {
            if (longTouchPressed)
                event.preventDefault();
        });
        button.addEventListener('contextmenu', (event) => {
            event.preventDefault();
            if (!rightPressPending)
                press(i, 2);
            rightPressPending = false;
        });
        // A click with no pointer behind it is the keyboard's Enter or Space: a left press.
        button.addEventListener('click', (event) => {
            if (event.detail === 0)
                press(i, 0);
        });
        button.addEventListener('keydown', (event) => {
            if (event.key === 'F10' && event.shiftKey) {
                event.preventDefault();
                press(i, 2);
            }
        });
        return button;
    }

    function makeItem(k) {
        const label = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = 'digit-sett';
        radio.addEventListener('change', () => {
            page.module._digitSettItemChecked(k);
            page.update();
        });
        label.append(radio, page.text(page.module._digitSettItemCaption(k)));
        sett.append(label);
        return radio;
    }

    function showHelp() {
        const lines = page.text(page.module._digitHelpText()).split('\r');
        const text = document.getElementById('digit-help-text');
        text.textContent = lines.join('\n');
        help.showModal();
    }

    return {
        first: true,

        start() {
            const m = page.module;
            document.getElementById('digit-caption').textContent = page.text(m._digitCaption());

            const holder = document.getElementById('digit-segments');
            for (let i = 0; i < m._digitSegmentCount(); ++i)
                segments.push(holder.appendChild(makeSegment(i)));

            places.push(page.place(readout, (edge) => m._digitReadoutPlace(edge)));
            readout.setAttribute('aria-label', page.text(m._digitReadoutName()));

            const invert = document.getElementById('digit-invert');
            places.push(page.place(invert, (edge) => m._digitInvertPlace(edge)));
            invertBox.nextElementSibling.textContent = page.text(m._digitInvertCaption());
            document.getElementById('digit-invert-description').textContent =
                page.text(m._digitInvertDescription());
            invertBox.addEventListener('change', () => {
                m._digitSetInvert(invertBox.checked ? 1 : 0);
                page.update();
            });

            places.push(page.place(sett, (edge) => m._digitSettPlace(edge)));
            sett.querySelector('legend').textContent = page.text(m._digitSettCaption());
            document.getElementById('digit-sett-description').textContent =
                page.text(m._digitSettDescription());
            for (let k = 0; k < m._digitPortBitCount(); ++k)
                items.push(makeItem(k));

            places.push(page.place(picture, (edge) => m._digitPicturePlace(edge)));
            picture.setAttribute('aria-label', page.text(m._digitPictureName()));
            picture.title = page.text(m._digitPictureHint());
            picture.addEventListener('click', showHelp);
            document.getElementById('digit-help-caption').textContent = page.text(m._digitHelpCaption());
            document.getElementById('digit-help-ok').addEventListener('click', () => help.close());

            // The form reaches as far as the controls do, the Settings list included.
            const reach = (axis) => Math.max(...places.map((place) => place[axis] + place[axis + 2]));
            page.place(form, (edge) => (edge < 2 ? 0 : reach(edge - 2)));

            m._digitStart();
        },

        update() {
            const m = page.module;
            segments.forEach((button, i) => {
                button.setAttribute('aria-pressed', m._digitSegmentShownLit(i) ? 'true' : 'false');
            });
            const text = page.text(m._digitReadout());
            if (readout.textContent !== text)
                readout.textContent = text;
            invertBox.checked = m._digitInvert() !== 0;
            const item = m._digitSettItem();
            items.forEach((radio, k) => {
                radio.checked = k === item;
            });
            sett.hidden = m._digitSettVisible() === 0;
        },
    };
})());
