// The exports: the table, the font or a text in every format segcode writes, for the wiring,
// Invert and view in force, in a box to read, with Copy and Download. The module writes the text,
// names the file and says what is wrong with a text it cannot show. The part is built when it is
// first opened, and writes while it is open.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const output = document.getElementById('export-output');
    const error = document.getElementById('export-error');
    const status = document.getElementById('export-status');
    const format = document.getElementById('export-format');
    const text = document.getElementById('export-text');
    const digits = document.getElementById('export-digits');
    const colon = document.getElementById('export-colon');
    const point = document.getElementById('export-point');
    const copyButton = document.getElementById('export-copy');
    const downloadButton = document.getElementById('export-download');
    const details = document.getElementById('export-details');

    const kind = () => Number(document.querySelector('input[name="export-kind"]:checked').value);

    // The listing for the choices made, or null when the module refuses the text.
    function listing() {
        const m = page.module;
        const encoder = new TextEncoder();
        page.input(encoder.encode(text.value));
        page.input(encoder.encode(digits.value), '_listingDigitsInput');
        page.input(encoder.encode(colon.value), '_listingColonInput');
        const address = m._exportListing(kind(), format.selectedIndex, point.checked ? 1 : 0);
        return address ? page.text(address) : null;
    }

    // The box holds the listing of what is chosen now, or nothing beside the reason it cannot be
    // made; Copy and Download wait for a listing.
    function show() {
        const listed = listing();
        error.textContent = listed === null ? page.text(page.module._exportError()) : '';
        output.value = listed ?? '';
        copyButton.disabled = listed === null;
        downloadButton.disabled = listed === null;
        status.textContent = '';
    }

    async function copy() {
        try {
            await navigator.clipboard.writeText(output.value);
            status.textContent = 'Copied.';
        } catch {
            status.textContent = 'The browser did not allow copying; select the text instead.';
        }
    }

    let built = false;
    let shownFor = null;

    function build() {
        const m = page.module;
        for (let i = 0; i < m._exportFormatCount(); ++i) {
            const option = document.createElement('option');
            option.textContent = `${page.text(m._exportFormatName(i))}: ${page.text(m._exportFormatSummary(i))}`;
            format.append(option);
        }
        for (const control of [format, text, digits, colon, point,
            ...document.querySelectorAll('input[name="export-kind"]')])
            control.addEventListener('input', show);
        copyButton.addEventListener('click', copy);
        downloadButton.addEventListener('click', () => {
            page.download(page.text(m._exportFileName(kind(), format.selectedIndex)),
                output.value);
        });
        built = true;
    }

    // The listing follows the wiring while the part is open; opened again after a change, it
    // writes the listing anew.
    function showIfOpen() {
        if (!details.open || shownFor === page.wiringKey)
            return;
        if (!built)
            build();
        shownFor = page.wiringKey;
        show();
    }

    return {
        start() {
            details.addEventListener('toggle', showIfOpen);
        },

        update(wiringChanged) {
            if (wiringChanged)
                showIfOpen();
        },
    };
})());
