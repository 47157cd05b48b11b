'use strict';
// What every part of the page shares: the WebAssembly module once it has started, the parts in
// the order of the page, and update(), which each part calls after forwarding the user's action so
// that every part that has started draws what the module now holds. A part is an object with
// start(), which builds it once the module is there, and update(wiringChanged), which draws it;
// first: true marks the parts the first readout needs, and an optional prepare() runs while the
// module compiles.
const SegmentorPage = {
    parts: [],
    started: [],
    module: null,
    wiringKey: null,
    pictureTemplate: null,

    // A text the module returns, from its address in the module's memory.
    text(address) {
        return this.module.UTF8ToString(address);
    },

    // Hands bytes to the module, which reads them on the call that follows; buffer names the
    // module's function that makes room for them.
    input(bytes, buffer = '_pageInput') {
        const address = this.module[buffer](bytes.length);
        this.module.HEAPU8.set(bytes, address);
    },

    // A picture of the digit with the given segments lit (bit i for segment i), drawn from the
    // window's places, for the parts that show glyphs; label names it for screen readers.
    digitPicture(lit, label) {
        if (!this.pictureTemplate)
            this.pictureTemplate = this.makePictureTemplate();
        const svg = this.pictureTemplate.cloneNode(true);
        svg.setAttribute('aria-label', label);
        [...svg.children].forEach((rect, i) => {
            if (lit & (1 << i))
                rect.classList.add('lit');
        });
        return svg;
    },

    // The dark digit that every picture copies.
    makePictureTemplate() {
        const m = this.module;
        const namespace = 'http://www.w3.org/2000/svg';
        const svg = document.createElementNS(namespace, 'svg');
        const places = [];
        for (let i = 0; i < m._digitSegmentCount(); ++i)
            places.push([0, 1, 2, 3].map((edge) => m._digitSegmentPlace(i, edge)));
        const left = Math.min(...places.map((p) => p[0]));
        const top = Math.min(...places.map((p) => p[1]));
        const right = Math.max(...places.map((p) => p[0] + p[2]));
        const bottom = Math.max(...places.map((p) => p[1] + p[3]));
        const margin = 10;
        svg.setAttribute('viewBox', `${left - margin} ${top - margin} ` +
            `${right - left + 2 * margin} ${bottom - top + 2 * margin}`);
        svg.setAttribute('role', 'img');
        for (const [x, y, width, height] of places) {
            const rect = document.createElementNS(namespace, 'rect');
            rect.setAttribute('x', String(x + 0.5));
            rect.setAttribute('y', String(y + 0.5));
            rect.setAttribute('width', String(width - 1));
            rect.setAttribute('height', String(height - 1));
            svg.append(rect);
        }
        return svg;
    },

    // Offers bytes (a Uint8Array) or text as a file to save.
    download(name, content) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([content], {type: 'application/octet-stream'}));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 0);
    },

    // Draws every part anew. wiringChanged tells the parts that draw only from the wiring, the
    // Invert choice and the view whether any of them changed since the last time.
    update() {
        const key = this.text(this.module._pageWiringKey());
        const wiringChanged = key !== this.wiringKey;
        this.wiringKey = key;
        for (const part of this.started)
            part.update(wiringChanged);
    },

    // Builds a part and draws it for the wiring in force, and shows it once every part above it
    // is shown too.
    start(part) {
        part.start();
        this.started.push(part);
        part.update(true);
        this.show();
    },

    // Shows the parts from the top of the page down as far as every one has started: a part is
    // one element of main, in the order of the parts. Each appears below what is seen already, so
    // nothing seen moves.
    show() {
        const elements = document.querySelector('main').children;
        for (let i = 0; i < this.parts.length && this.started.includes(this.parts[i]); ++i)
            elements[i].setAttribute('data-shown', '');
    },

    // Gives an element its place in the window's pixels, edge 0 to 3 from placeOf(edge), as the
    // custom properties --left, --top, --width and --height that the styles lay it out by;
    // returns the four numbers.
    place(element, placeOf) {
        const names = ['left', 'top', 'width', 'height'];
        return names.map((name, edge) => {
            const pixels = placeOf(edge);
            element.style.setProperty(`--${name}`, String(pixels));
            return pixels;
        });
    },
};

// A promise kept in a task after the browser's next frame: what the page did before it is drawn
// in that frame, apart from what comes after.
const SegmentorNextFrame = () =>
    new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

// Once every part's script has run, and while the module compiles, parts may fetch or measure
// what they need from the browser, each in a task of its own: the browser's storage is slow to
// open the first time, and the page's markup is read in the task before.
const SegmentorPrepared = (async () => {
    await SegmentorNextTask();
    const preparing = SegmentorPage.parts.filter((part) => part.prepare);
    for (const [i, part] of preparing.entries()) {
        if (i > 0)
            await SegmentorNextTask();
        part.prepare();
    }
})();
Promise.all([SegmentorStarted, SegmentorPrepared]).then(async ([module]) => {
    SegmentorPage.module = module;
    // The window's segment colours and its font's height, for every part that draws from the
    // design.
    const root = document.documentElement.style;
    const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
    root.setProperty('--lit', colour(module._digitLitColour()));
    root.setProperty('--dark', colour(module._digitDarkColour()));
    root.setProperty('--outline', colour(module._digitOutlineColour()));
    root.setProperty('--font-pixels', String(module._digitFontPixels()));
    // The parts that the first readout needs (marked first) start and draw in one task, in a task
    // after the module's own start, and the browser shows them when it next draws, fitted to the
    // screen before anything of them is seen. The others start one in each frame after that, each
    // shown as it starts, so that no frame lays out more than one new part; the main element is
    // busy until the last has started.
    const [first, later] = [true, false].map((early) =>
        SegmentorPage.parts.filter((part) => Boolean(part.first) === early));
    await SegmentorNextTask();
    for (const part of first)
        part.start();
    SegmentorPage.wiringKey = SegmentorPage.text(module._pageWiringKey());
    for (const part of first) {
        SegmentorPage.started.push(part);
        part.update(true);
    }
    SegmentorPage.show();
    for (const part of later) {
        await SegmentorNextFrame();
        SegmentorPage.start(part);
    }
    await SegmentorNextTask();
    document.querySelector('main').setAttribute('aria-busy', 'false');
});
