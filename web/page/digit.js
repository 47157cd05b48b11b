// The digit, as the window has it: eight segment buttons drawn from the window's places, the
// readout, the Invert box, the Settings list and the picture with its help; below it the page's
// own line with the byte in binary, Copy, Clear all, Light all and the segment letters. Presses
// and choices go to the module as they come; what to show comes back from it. The part scales to
// the width at hand and, where the window's layout would leave a segment too small for a finger,
// lays itself out for a phone.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const svgNamespace = 'http://www.w3.org/2000/svg';
    const part = document.getElementById('digit-part');
    const form = document.getElementById('digit-form');
    const readout = document.getElementById('digit-readout');
    const invertBox = document.getElementById('digit-invert-box');
    const sett = document.getElementById('digit-sett');
    const picture = document.getElementById('digit-picture');
    const help = document.getElementById('digit-help');
    const binary = document.getElementById('digit-binary');
    const copyButton = document.getElementById('digit-copy');
    const copyStatus = document.getElementById('digit-copy-status');
    const segments = [];
    const items = [];
    const places = [];
    const touchAreas = [];
    // A right press shows the browser's context menu event afterwards; that one is not a second
    // press. A context menu event on its own (the menu key, Shift+F10) is the right press.
    let rightPressPending = false;
    // A touch held this long is the right press; a shorter one is a tap, which the browser turns
    // into a left press.
    const longTouchMs = 500;
    let longTouch = 0;
    let longTouchPressed = false;
    // The page never draws a design pixel larger than this, and a finger needs a target this many
    // CSS pixels across.
    const largestPixel = 2;
    const fingerPixels = 44;

    function press(i, button) {
        page.module._digitSegmentMouseDown(i, button);
        page.update();
    }

    // The right press from the keyboard: the list opens and takes the focus on its checked item,
    // or on its first where none is checked.
    function openFromKeyboard(i) {
        press(i, 2);
        const checked = items.find((radio) => radio.checked) ?? items[0];
        checked.focus();
    }

    // The focus goes back to the segment the list was open for, as it leaves the list.
    function focusListSegment() {
        segments[page.module._digitSettSegment()].focus();
    }

    function closeList() {
        page.module._digitSettClose();
        page.update();
        focusListSegment();
    }

    function svgElement(name, attributes) {
        const element = document.createElementNS(svgNamespace, name);
        for (const [attribute, value] of Object.entries(attributes))
            element.setAttribute(attribute, String(value));
        return element;
    }

    // The segment's button covers the area a tap reaches; its drawing's viewBox is that area in
    // the window's pixels, so the bar stands where the window has it.
    function makeSegment(i) {
        const m = page.module;
        const button = document.createElement('button');
        button.type = 'button';
        button.setAttribute('aria-label', page.text(m._digitSegmentName(i)));
        const area = page.place(button, (edge) => m._digitSegmentTouchArea(i, edge));
        touchAreas.push(area);
        const [x, y, width, height] = [0, 1, 2, 3].map((edge) => m._digitSegmentPlace(i, edge));
        const svg = svgElement('svg', { viewBox: area.join(' '), 'aria-hidden': 'true' });
        // The outline is one pixel inside the shape's bounds, as the window paints it.
        svg.append(
            svgElement('rect', { x: x + 0.5, y: y + 0.5, width: width - 1, height: height - 1 }),
            svgElement('rect', { class: 'ring', x: x - 2, y: y - 2, width: width + 4, height: height + 4 }),
            svgElement('text', { x: x + width / 2, y: y + height / 2 }));
        svg.lastChild.textContent = page.text(m._digitSegmentLetter(i));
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
                openFromKeyboard(i);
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
                openFromKeyboard(i);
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
            focusListSegment();
        });
        label.append(radio, page.text(page.module._digitSettItemCaption(k)));
        page.place(label, (edge) => page.module._digitSettItemPlace(k, edge));
        sett.insertBefore(label, document.getElementById('digit-sett-close'));
        return radio;
    }

    function showHelp() {
        const lines = page.text(page.module._digitHelpText()).split('\r');
        const text = document.getElementById('digit-help-text');
        text.textContent = lines.join('\n');
        help.showModal();
    }

    async function copyByte() {
        const hex = page.text(page.module._digitReadoutHex());
        try {
            await navigator.clipboard.writeText(hex);
            copyStatus.textContent = `Copied ${hex}.`;
        } catch {
            copyStatus.textContent = 'The browser did not allow copying.';
        }
    }

    // The edge of the furthest of the rectangles along axis 0 (across) or 1 (down).
    const reach = (rectangles, axis) =>
        Math.max(...rectangles.map((place) => place[axis] + place[axis + 2]));

    const finger = matchMedia('(pointer: coarse)');

    // What the part was last fitted for: its width and whether a finger is the pointer.
    let fittedFor = '';
    // The part's width before it started, measured while the module compiles.
    let preparedWidth = 0;

    // Picks the layout and the size of a design pixel for the width the part has, and where the
    // Settings list opens; a part fitted for the same width and pointer already is left as it is.
    function fit(width = part.clientWidth) {
        const fitting = `${width} ${finger.matches}`;
        if (fitting === fittedFor)
            return;
        fittedFor = fitting;
        const formWidth = reach(places, 0);
        const narrowestArea = Math.min(...touchAreas.map((area) => Math.min(area[2], area[3])));
        const windowPixel = Math.min(largestPixel, width / formWidth);
        const phone = windowPixel * narrowestArea < fingerPixels;
        const pixel = phone ? Math.min(largestPixel, width / reach(touchAreas, 0)) : windowPixel;
        part.style.setProperty('--px', `${pixel}px`);
        part.dataset.layout = phone ? 'phone' : 'window';
        part.dataset.sett = phone || finger.matches ? 'sheet' : 'window';
    }

    return {
        first: true,

        // The part's width does not hang on what it holds. Measured now, from the part's box
        // alone, whose insides the browser leaves out until the part is shown, it spares the
        // first drawing a layout that fitting would otherwise force.
        prepare() {
            preparedWidth = part.clientWidth;
        },

        start() {
            const m = page.module;
            document.getElementById('digit-caption').textContent = page.text(m._digitCaption());

            const holder = document.getElementById('digit-segments');
            for (let i = 0; i < m._digitSegmentCount(); ++i)
                segments.push(holder.appendChild(makeSegment(i)));
            places.push(page.place(holder, (edge) =>
                (edge < 2 ? 0 : reach(touchAreas, edge - 2))));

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
            sett.querySelector('.digit-sett-caption').textContent = page.text(m._digitSettCaption());
            document.getElementById('digit-sett-description').textContent =
                page.text(m._digitSettDescription());
            for (let k = 0; k < m._digitPortBitCount(); ++k)
                items.push(makeItem(k));
            document.getElementById('digit-sett-close').addEventListener('click', closeList);
            // Escape leaves the list as it was, wherever the focus is in the digit part; in the
            // help box it closes the help alone.
            part.addEventListener('keydown', (event) => {
                if (event.key === 'Escape' && !sett.hidden && !help.open) {
                    event.preventDefault();
                    closeList();
                }
            });

            places.push(page.place(picture, (edge) => m._digitPicturePlace(edge)));
            picture.setAttribute('aria-label', page.text(m._digitPictureName()));
            picture.title = page.text(m._digitPictureHint());
            picture.addEventListener('click', showHelp);
            // The page's own file name stands where the window has its executable's; a page
            // served at an address that names no file goes by its title.
            const fileName = decodeURIComponent(location.pathname.split('/').pop());
            page.input(new TextEncoder().encode(fileName || document.title));
            document.getElementById('digit-help-caption').textContent = page.text(m._digitHelpCaption());
            document.getElementById('digit-help-ok').addEventListener('click', () => help.close());

            // The form reaches as far as the controls do, the Settings list included.
            page.place(form, (edge) => (edge < 2 ? 0 : reach(places, edge - 2)));
            // The part is fitted to the width it had before it started. The heading is as wide
            // as the part; a new width is fitted to in the frame after the browser reports it,
            // since a change of layout while the browser delivers sizes would leave it sizes it
            // cannot deliver, which it reports as an error.
            fit(preparedWidth);
            new ResizeObserver(() => requestAnimationFrame(() => fit()))
                .observe(document.getElementById('digit-caption'));
            finger.addEventListener('change', () => fit());

            copyButton.addEventListener('click', copyByte);
            document.getElementById('digit-clear').addEventListener('click', () => {
                m._digitClearSegments();
                page.update();
            });
            document.getElementById('digit-light').addEventListener('click', () => {
                m._digitLightSegments();
                page.update();
            });
            const letters = document.getElementById('digit-letters');
            letters.addEventListener('change', () => part.classList.toggle('letters', letters.checked));

            m._digitStart();
        },

        update() {
            const m = page.module;
            segments.forEach((button, i) => {
                button.setAttribute('aria-pressed', m._digitSegmentShownLit(i) ? 'true' : 'false');
            });
            const text = page.text(m._digitReadout());
            if (readout.textContent !== text) {
                readout.textContent = text;
                binary.textContent = page.text(m._digitReadoutBinary());
                copyButton.textContent = `Copy ${page.text(m._digitReadoutHex())}`;
                copyStatus.textContent = '';
            }
            invertBox.checked = m._digitInvert() !== 0;
            const item = m._digitSettItem();
            items.forEach((radio, k) => {
                radio.checked = k === item;
            });
            const shown = m._digitSettVisible() !== 0;
            if (shown) {
                const name = page.text(m._digitSettName());
                sett.setAttribute('aria-label', name);
                sett.querySelector('.digit-sett-name').textContent = name;
            }
            sett.hidden = !shown;
        },
    };
})());
