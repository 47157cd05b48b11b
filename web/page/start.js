'use strict';
// What every part of the page shares: the WebAssembly module once it has started, the parts in
// the order of the page, and update(), which each part calls after forwarding the user's action so
// that every part draws what the module now holds.
const SegmentorPage = {
    parts: [],
    module: null,

    // A text the module returns, from its address in the module's memory.
    text(address) {
        return this.module.UTF8ToString(address);
    },

    // Hands bytes to the module, which reads them on the call that follows.
    input(bytes) {
        const address = this.module._pageInput(bytes.length);
        this.module.HEAPU8.set(bytes, address);
    },

    update() {
        for (const part of this.parts)
            part.update();
    },

    // Sets an element's left, top, width and height in the window's pixels, edge 0 to 3 from
    // placeOf(edge); returns the four numbers.
    place(element, placeOf) {
        const names = ['left', 'top', 'width', 'height'];
        return names.map((name, edge) => {
            const pixels = placeOf(edge);
            element.style.setProperty(name, `calc(var(--px) * ${pixels})`);
            return pixels;
        });
    },
};

// The module's bytes come with the page, so the module fetches nothing.
const wasmBinary = Uint8Array.from(atob(SegmentorWasm), (ch) => ch.charCodeAt(0));
SegmentorModule({wasmBinary}).then((module) => {
    SegmentorPage.module = module;
    // The window's two segment colours, for every part that draws segments.
    const colour = (rgb) => '#' + rgb.toString(16).padStart(6, '0');
    document.documentElement.style.setProperty('--lit', colour(module._digitLitColour()));
    document.documentElement.style.setProperty('--dark', colour(module._digitDarkColour()));
    for (const part of SegmentorPage.parts)
        part.start();
    SegmentorPage.update();
});
