// The glyphs: the table, the whole font and a text on a display of some digits, each drawn as the
// viewer will see it with the wiring, Invert and view in force, and each with the byte the port
// must carry. The module finds the bytes and the segments they light; the script only draws them.
// The table and the font are drawn when their lists are first opened, and kept up to date while
// they are open, so that a page that nobody scrolls down carries none of their pictures.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const text = document.getElementById('glyphs-text');
    const digits = document.getElementById('glyphs-digits');
    const colon = document.getElementById('glyphs-colon');
    const error = document.getElementById('glyphs-error');

    // The listing's entries as pictures in a list: the character, its digit and its byte.
    function draw(list) {
        const m = page.module;
        const items = [];
        for (let i = 0; i < m._listingCount(); ++i) {
            const item = document.createElement('li');
            const label = page.text(m._listingLabel(i));
            const code = page.text(m._listingCode(i));
            item.append(page.digitPicture(m._listingSeen(i), `${label} ${code}`),
                document.createTextNode(label), document.createElement('br'),
                document.createTextNode(code));
            items.push(item);
        }
        list.replaceChildren(...items);
    }

    function drawText() {
        const encoder = new TextEncoder();
        page.input(encoder.encode(text.value));
        page.input(encoder.encode(digits.value), '_listingDigitsInput');
        page.input(encoder.encode(colon.value), '_listingColonInput');
        const made = page.module._listingMake(2, 0) !== 0;
        error.textContent = made ? '' : page.text(page.module._listingErrorText());
        const row = document.getElementById('glyphs-text-row');
        if (made)
            draw(row);
        else
            row.replaceChildren();
    }

    // A list of the whole table (kind 0) or font (kind 1), drawn while its details are open and
    // drawn anew on opening when the wiring changed while they were closed.
    function openedList(kind, detailsId, listId) {
        const details = document.getElementById(detailsId);
        let drawnFor = null;
        const drawIfOpen = () => {
            if (!details.open || drawnFor === page.wiringKey)
                return;
            drawnFor = page.wiringKey;
            page.module._listingMake(kind, 0);
            draw(document.getElementById(listId));
        };
        details.addEventListener('toggle', drawIfOpen);
        return drawIfOpen;
    }

    const lists = [
        openedList(0, 'glyphs-table-details', 'glyphs-table'),
        openedList(1, 'glyphs-font-details', 'glyphs-font'),
    ];

    return {
        start() {
            text.addEventListener('input', drawText);
            digits.addEventListener('input', drawText);
            colon.addEventListener('input', drawText);
        },

        update(wiringChanged) {
            if (!wiringChanged)
                return;
            drawText();
            for (const drawIfOpen of lists)
                drawIfOpen();
        },
    };
})());
