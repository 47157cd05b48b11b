// The settings file: the window's .sav file to download and to open, the same text kept in the
// browser's local storage so that the next visit starts with this wiring, beside it how the
// display is seen, and a way back to the default wiring. What the window's reader had to repair
// in a file, or in what was kept, is told; a file too large to be a settings file is not read.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const storageKey = 'segmentor.sav';
    const viewKey = 'segmentor.view';
    const fileName = 'segmentor.sav';
    const said = document.getElementById('settings-file-said');
    const repairList = document.getElementById('settings-file-repairs');
    let saved = null;
    let savedView = null;

    const bytesOf = (text) => Uint8Array.from(text, (ch) => ch.charCodeAt(0) & 0xff);

    // Tells what happened, with the reader's repairs below it, if any.
    function tell(sentence, repairs = []) {
        said.textContent = sentence;
        repairList.replaceChildren(...repairs.map((line) => {
            const item = document.createElement('li');
            item.textContent = line;
            return item;
        }));
    }

    // Reads the bytes with the window's reader; returns its repairs, a sentence each.
    function open(bytes) {
        page.input(bytes);
        page.module._settingsOpen();
        return page.text(page.module._settingsRepairs()).split('\n').filter((line) => line);
    }

    // Storage may be switched off or full; the page then simply forgets.
    function stored(key) {
        try {
            return localStorage.getItem(key);
        } catch {
            return null;
        }
    }
    function store(key, text) {
        try {
            localStorage.setItem(key, text);
        } catch {
            // Nothing to do: the wiring lives on until the page is closed.
        }
    }

    // The view as kept: the words flip and mirror for the switches that are on.
    function viewText() {
        const m = page.module;
        return [m._viewFlip() ? 'flip' : '', m._viewMirror() ? 'mirror' : '']
            .filter((word) => word).join(' ');
    }
    function setView(text) {
        const words = text.split(' ');
        page.module._viewSet(words.includes('flip') ? 1 : 0, words.includes('mirror') ? 1 : 0);
    }

    async function openChosen(chooser) {
        const file = chooser.files[0];
        if (!file)
            return;
        const name = `'${file.name}'`;
        if (file.size > page.module._settingsFileLargest()) {
            tell(`${name} is not opened: ${page.text(page.module._settingsSizeFault(file.size))}.`);
        } else {
            const repairs = open(new Uint8Array(await file.arrayBuffer()));
            tell(repairs.length ? `${name} is read with these repairs:` : `${name} is read.`, repairs);
        }
        chooser.value = '';
        page.update();
    }

    return {
        first: true,

        // The browser's storage is slow to open the first time; it opens while the module compiles.
        prepare() {
            saved = stored(storageKey);
            savedView = stored(viewKey);
        },

        start() {
            if (saved !== null) {
                const repairs = open(bytesOf(saved));
                if (repairs.length)
                    tell('The wiring kept in this browser is read with these repairs:', repairs);
            }
            if (savedView !== null)
                setView(savedView);
            document.getElementById('settings-file-download').addEventListener('click', () => {
                page.download(fileName, bytesOf(page.text(page.module._settingsText())));
            });
            const chooser = document.getElementById('settings-file-open');
            chooser.addEventListener('change', () => openChosen(chooser));
            document.getElementById('settings-file-default').addEventListener('click', () => {
                page.module._settingsDefault();
                tell('The default wiring is in force, with Invert off.');
                page.update();
            });
        },

        update(wiringChanged) {
            if (!wiringChanged)
                return;
            store(storageKey, page.text(page.module._settingsText()));
            store(viewKey, viewText());
        },
    };
})());
