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

    // A picture of the digit with the given segments lit (bit i for segment i), drawn from the
    // window's places, for the parts that show glyphs; label names it for screen readers.
    digitPicture(lit, label) {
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
        svg.setAttribute('aria-label', label);
        places.forEach(([x, y, width, height], i) => {
            const rect = document.createElementNS(namespace, 'rect');
            rect.setAttribute('x', String(x + 0.5));
            rect.setAttribute('y', String(y + 0.5));
            rect.setAttribute('width', String(width - 1));
            rect.setAttribute('height', String(height - 1));
            if (lit & (1 << i))
                rect.classList.add('lit');
            svg.append(rect);
        });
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
