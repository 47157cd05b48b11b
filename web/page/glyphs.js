// The glyphs: the table, the whole font and a text on a display of some digits, each drawn as the
// viewer will see it with the wiring, Invert and view in force, and each with the byte the port
// must carry. The module finds the bytes and the segments they light; the script only draws them.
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

    let drawnOnce = false;

    function drawAll() {
        page.module._listingMake(0, 0);
        draw(document.getElementById('glyphs-table'));
        page.module._listingMake(1, 0);
        draw(document.getElementById('glyphs-font'));
        drawText();
    }

    return {
        start() {
            text.addEventListener('input', drawText);
            digits.addEventListener('input', drawText);
            colon.addEventListener('input', drawText);
        },

        update(wiringChanged) {
            if (!wiringChanged)
                return;
            // The first drawing, the page's longest, waits until the digit has been shown.
            if (drawnOnce) {
                drawAll();
            } else {
                drawnOnce = true;
                setTimeout(drawAll, 0);
            }
        },
    };
})());
