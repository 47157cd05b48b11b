'use strict';
// Starts the module from the page's head, in a task after the head is read, so that it compiles
// while the browser reads the markup; start.js, at the end of the page, builds the parts once it
// is there. The module's bytes come with the page, deflated, so the module fetches nothing. The
// browser inflates them itself and compiles them as they come out of the inflater, away from the
// page's own thread, rather than waiting for the last byte before it starts.

// A promise kept in a new task, once the browser has done what it had waiting, a frame to draw
// among it: the start is cut into such tasks, so that none holds the page up for long. The
// scheduler's yield is used where there is one, since a long chain of timers is slowed down.
const SegmentorNextTask = () => (globalThis.scheduler?.yield
    ? scheduler.yield() : new Promise((resolve) => setTimeout(resolve, 0)));

const SegmentorStarted = SegmentorNextTask().then(() => {
    let packed;
    if (Uint8Array.fromBase64) {
        packed = Uint8Array.fromBase64(SegmentorWasm);
    } else {
        const text = atob(SegmentorWasm);
        packed = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i)
            packed[i] = text.charCodeAt(i);
    }
    // A stream made here: a Blob would first hand the bytes to the browser's own process, which
    // holds the page up for milliseconds.
    const source = new ReadableStream({
        start(controller) {
            controller.enqueue(packed);
            controller.close();
        },
    });
    const inflated = source.pipeThrough(new DecompressionStream('deflate-raw'));
    const compiled = WebAssembly.compileStreaming(
        new Response(inflated, {headers: {'Content-Type': 'application/wasm'}}));
    // The module's own script asks for its instance here; it then waits for the answer. The
    // script starts, and takes the instance over, each in a task of its own.
    const instantiateWasm = (imports, receiveInstance) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports))
            .then(async (instance) => {
                await SegmentorNextTask();
                receiveInstance(instance);
            });
        return {};
    };
    return SegmentorNextTask().then(() => SegmentorModule({instantiateWasm}));
});
