// The board part: where the browser has Web Serial, Connect a board asks for a port with the
// browser's own chooser, and from then on the board shows the byte the page shows. The module
// speaks the protocol: fed the bytes that came and the time, it says what to send, when to wake it
// and what to say of the connection. This script only moves the bytes between it and the port.
SegmentorPage.parts.push((() => {
    const page = SegmentorPage;
    const serial = navigator.serial;
    const connectButton = document.getElementById('board-connect');
    const disconnectButton = document.getElementById('board-disconnect');
    const state = document.getElementById('board-state');
    const encoder = new TextEncoder();
    // Without Web Serial the part says which browsers have it and offers nothing, from the first
    // time the page is drawn.
    document.getElementById('board-unsupported').hidden = Boolean(serial);
    document.getElementById('board-controls').hidden = !serial;
    state.hidden = !serial;

    // The open port with its reader and writer, while a connection lasts.
    let link = null;
    // The closing of the last port, which a new connection waits for.
    let closing = Promise.resolve();
    let wakeTimer = 0;
    // A click on Connect while the last one still chooses or opens a port does nothing.
    let connecting = false;

    // The buttons and the state as the module has them; the focus stays on the part's button.
    function draw() {
        const m = page.module;
        const text = page.text(m._boardStateText());
        if (state.textContent !== text)
            state.textContent = text;
        const connected = m._boardState() !== 0;
        const focused = document.activeElement;
        connectButton.hidden = connected;
        disconnectButton.hidden = !connected;
        if (focused === connectButton && connected)
            disconnectButton.focus();
        else if (focused === disconnectButton && !connected)
            connectButton.focus();
    }

    // Ends the connection's port; the module has ended the connection already.
    function closePort() {
        const current = link;
        link = null;
        clearTimeout(wakeTimer);
        closing = (async () => {
            await current.reader.cancel().catch(() => {});
            current.reader.releaseLock();
            await current.writer.abort().catch(() => {});
            current.writer.releaseLock();
            await current.port.close().catch(() => {});
        })();
    }

    // After every call into the session: sends what it has to send, wakes it when it asks, closes
    // the port once the connection has ended, and shows what the module says.
    function exchange() {
        const m = page.module;
        const outgoing = page.text(m._boardOutgoing());
        if (link && outgoing) {
            const current = link;
            current.writer.write(encoder.encode(outgoing)).catch(() => lost(current));
        }
        clearTimeout(wakeTimer);
        const wake = m._boardWakeTime();
        if (link && wake >= 0)
            wakeTimer = setTimeout(() => feed(new Uint8Array(0)), wake - performance.now());
        if (link && m._boardState() === 0)
            closePort();
        draw();
    }

    function feed(bytes) {
        page.input(bytes);
        page.module._boardAdvance(performance.now());
        exchange();
    }

    // The port failed under the connection: the board was unplugged, or reset away.
    function lost(current) {
        if (link !== current)
            return;
        page.module._boardWentAway();
        exchange();
    }

    async function readFrom(current) {
        try {
            for (;;) {
                const { value, done } = await current.reader.read();
                if (done || link !== current)
                    break;
                feed(value);
            }
        } catch {
            // The port's end, told below.
        }
        lost(current);
    }

    async function connect() {
        if (connecting)
            return;
        connecting = true;
        try {
            await choosePort();
        } finally {
            connecting = false;
        }
    }

    async function choosePort() {
        const m = page.module;
        let port;
        try {
            port = await serial.requestPort();
        } catch {
            m._boardNoPortChosen();
            draw();
            return;
        }
        await closing;
        const { usbVendorId = -1, usbProductId = -1 } = port.getInfo();
        m._boardPortChosen(usbVendorId, usbProductId);
        try {
            await port.open({ baudRate: m._boardBaudRate() });
        } catch {
            m._boardOpenFailed();
            draw();
            return;
        }
        link = { port, reader: port.readable.getReader(), writer: port.writable.getWriter() };
        m._boardOpened(performance.now());
        readFrom(link);
        exchange();
    }

    return {
        start() {
            connectButton.addEventListener('click', connect);
            disconnectButton.addEventListener('click', () => {
                page.module._boardClose();
                exchange();
            });
            draw();
        },

        // Every change of the page goes to the board.
        update() {
            if (!link)
                return;
            page.module._boardFollow(performance.now());
            exchange();
        },
    };
})());
