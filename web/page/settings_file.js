// The settings file: the window's .sav file to download and to open, and the same text kept in
// the browser's local storage so that the next visit starts with this wiring.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const storageKey = 'segmentor.sav';
    const fileName = 'segmentor.sav';
    let saved = null;

    const bytesOf = (text) => Uint8Array.from(text, (ch) => ch.charCodeAt(0) & 0xff);

    function open(bytes) {
        page.input(bytes);
        page.module._settingsOpen();
    }

    // Storage may be switched off or full; the page then simply forgets.
    function stored() {
        try {
            return localStorage.getItem(storageKey);
        } catch {
            return null;
        }
    }
    function store(text) {
        try {
            localStorage.setItem(storageKey, text);
        } catch {
            // Nothing to do: the wiring lives on until the page is closed.
        }
    }

    return {
        first: true,

        // The browser's storage is slow to open the first time; it opens while the module compiles.
        prepare() {
            saved = stored();
        },

        start() {
            if (saved !== null)
                open(bytesOf(saved));
            document.getElementById('settings-file-download').addEventListener('click', () => {
                page.download(fileName, bytesOf(page.text(page.module._settingsText())));
            });
            const chooser = document.getElementById('settings-file-open');
            chooser.addEventListener('change', async () => {
                const file = chooser.files[0];
                if (!file)
                    return;
                open(new Uint8Array(await file.arrayBuffer()));
                chooser.value = '';
                page.update();
            });
        },

        update(wiringChanged) {
            if (wiringChanged)
                store(page.text(page.module._settingsText()));
        },
    };
})());
