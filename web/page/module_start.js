'use strict';
// Starts the module from the page's head, so that it compiles while the browser reads the markup;
// start.js, at the end of the page, builds the parts once it is there. The module's bytes come
// with the page, deflated, so the module fetches nothing. The browser inflates them itself and
// compiles them as they come out of the inflater, away from the page's own thread, rather than
// waiting for the last byte before it starts.
const SegmentorStarted = (() => {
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
    const compiled = WebAssembly.compileStreaming(
        new Response(inflated, {headers: {'Content-Type': 'application/wasm'}}));
    // The module's own script asks for its instance here; it then waits for the answer.
    const instantiateWasm = (imports, receiveInstance) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports))
            .then((instance) => receiveInstance(instance));
        return {};
    };
    return SegmentorModule({instantiateWasm});
})();
