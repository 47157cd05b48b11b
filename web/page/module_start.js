'use strict';
// Starts the module from the page's head, so that it compiles while the browser reads the markup;
// start.js, at the end of the page, builds the parts once it is there. The module's bytes come
// with the page, so the module fetches nothing.
const SegmentorStarted = (() => {
    const wasmText = atob(SegmentorWasm);
    const wasmBinary = new Uint8Array(wasmText.length);
    for (let i = 0; i < wasmText.length; ++i)
        wasmBinary[i] = wasmText.charCodeAt(i);
    return SegmentorModule({wasmBinary});
})();
