'use strict';
// Starts the module from the page's head, so that it compiles while the browser reads the markup;
// start.js, at the end of the page, builds the parts once it is there. The module's bytes come
// with the page, deflated, so the module fetches nothing; the browser inflates them itself.
const SegmentorStarted = (async () => {
    let packed;
    if (Uint8Array.fromBase64) {
        packed = Uint8Array.fromBase64(SegmentorWasm);
    } else {
        const text = atob(SegmentorWasm);
        packed = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i)
            packed[i] = text.charCodeAt(i);
    }
    const inflated = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    const wasmBinary = new Uint8Array(await new Response(inflated).arrayBuffer());
    return SegmentorModule({wasmBinary});
})();
