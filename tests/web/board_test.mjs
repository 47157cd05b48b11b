// The page on a board: an init script stands in for the browser's Web Serial, and its port's
// streams carry the bytes through this script to the simulated Uno's pseudo-terminal, so that the
// real firmware checks them and its pins show what the page put. Presses and Invert light the
// pins, a burst of presses ends on the readout's byte, Discover drives each port bit, Disconnect
// lets the board be; devices that are no working board, a closed chooser and a refused port give
// the page's message in the board library's words while the page goes on working; a browser
// without Web Serial offers no button and says which browsers have it. axe finds nothing in any
// of these states, and the connection's state is a live region.
// Arguments after the common ones: SIMULATED_BOARD FIRMWARE.elf, the firmware for pins 2 to 9.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import tty from 'node:tty';
import {
    axeSource, expectEqual, fail, invertBox, openPage, readout, segment, step, testArguments,
    withBrowser,
} from './browser.mjs';

const [harness, firmware] = testArguments;
// The board's pins for Q0 to Q7, as the firmware was written for them.
const pins = [2, 3, 4, 5, 6, 7, 8, 9];
const defaultMasks = { a: 16, b: 64, c: 1, d: 8, e: 2, f: 32, g: 128, h: 4 };
const portName = 'USB 2341:0043';
// A safety net for a board that never shows a byte, not a measure of speed.
const deadlineMs = 10000;

const hex = (byte) => `0x${byte.toString(16).toUpperCase().padStart(2, '0')}`;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The simulated Uno, one for the whole file: its log has a line for each line it sent, with the
// levels of its pins 0 to 19 as it sent it.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'segmentor-board-page-'));
const link = path.join(folder, 'uno');
const log = path.join(folder, 'uno.log');
const board = spawn(harness, [firmware, link, log],
    { stdio: ['ignore', 'ignore', fs.openSync(path.join(folder, 'uno.err'), 'w')] });
// The board ends with this script, however it ends.
process.on('exit', () => {
    board.kill('SIGTERM');
    fs.rmSync(folder, { recursive: true, force: true });
});
const boardLines = () => {
    try {
        return fs.readFileSync(log, 'latin1').split('\n').slice(0, -1).map((line) => {
            const [levels, ...said] = line.split(' ');
            return { levels, said: said.join(' ') };
        });
    } catch {
        return [];
    }
};
for (let tries = 0; !boardLines().some((line) => line.said === 'Segmentor board 1'); ++tries) {
    if (tries === 100)
        throw new Error(`the simulated board did not start: ${fs.readFileSync(path.join(folder, 'uno.err'))}`);
    await sleep(100);
}
const terminal = fs.openSync(link, fs.constants.O_RDWR | fs.constants.O_NOCTTY);
const fromBoard = new tty.ReadStream(terminal);

// The byte pins 2 to 9 showed as the board answered last, and its answer.
function lastAnswer() {
    const answers = boardLines().filter((line) => line.said.startsWith('ok '));
    if (answers.length === 0)
        return null;
    const { levels, said } = answers[answers.length - 1];
    const byte = pins.reduce((sum, pin, bit) => sum + (levels[pin] === '1' ? 1 << bit : 0), 0);
    return { byte, said, count: answers.length };
}

// Waits until the board has confirmed the byte with its pins showing it; fails at the deadline.
async function expectBoardShows(byte, what) {
    const expected = { byte, said: `ok ${hex(byte).slice(2)}` };
    const started = Date.now();
    for (let last = lastAnswer(); !last || last.byte !== byte || last.said !== expected.said;
        last = lastAnswer()) {
        if (Date.now() - started > deadlineMs) {
            fail(`${what}: the board shows ${JSON.stringify(last)} instead of ${JSON.stringify(expected)}`);
            return;
        }
        await sleep(20);
    }
    console.log(`   ok: ${what}: the pins show ${hex(byte)}`);
}

// The byte the readout shows now.
async function readoutByte(page) {
    return parseInt((await readout(page).textContent()).split('0x')[1], 16);
}

// The stand-in for Web Serial, put into a page before its scripts. device says what is behind the
// one port it offers: 'uno', the simulated board through this script; 'silent', nothing that
// answers; 'stranger', a device that answers every line with AT+OK; 'fake', a board in the page
// that greets and confirms, and goes away when the test calls segmentorBoardUnplug(); 'busy', a
// port that cannot be opened; 'no choice', a chooser that the user closes; 'absent', no Web Serial.
function fakeSerial(device) {
    if (device === 'absent') {
        delete Navigator.prototype.serial;
        return;
    }
    const ascii = (text) => [...text].map((ch) => ch.charCodeAt(0));
    let toPage = null;
    let heard = '';
    const devices = {
        uno: (bytes) => window.segmentorBoardWrite(bytes),
        silent: () => {},
        stranger: (bytes) => {
            heard += String.fromCharCode(...bytes);
            for (; heard.includes('\n'); heard = heard.slice(heard.indexOf('\n') + 1))
                setTimeout(() => toPage(ascii('AT+OK\r\n')), 10);
        },
        fake: (bytes) => {
            heard += String.fromCharCode(...bytes);
            for (; heard.includes('\n'); heard = heard.slice(heard.indexOf('\n') + 1)) {
                const line = heard.slice(0, heard.indexOf('\n'));
                const answer = line === '?' ? 'Segmentor board 1' : line ? `ok ${line}` : '';
                if (answer)
                    setTimeout(() => toPage(ascii(`${answer}\r\n`)), 10);
            }
        },
    };
    const port = {
        readable: null,
        writable: null,
        getInfo: () => ({ usbVendorId: 0x2341, usbProductId: 0x0043 }),
        async open(options) {
            if (device === 'busy')
                throw new DOMException('Failed to open serial port.', 'NetworkError');
            window.segmentorBoardBaud = options.baudRate;
            this.readable = new ReadableStream({
                start(controller) {
                    toPage = (bytes) => controller.enqueue(new Uint8Array(bytes));
                    window.segmentorBoardRead = toPage;
                    window.segmentorBoardUnplug = () =>
                        controller.error(new DOMException('The device has been lost.', 'NetworkError'));
                },
            });
            this.writable = new WritableStream({ write: (chunk) => devices[device]([...chunk]) });
        },
        async close() {
            window.segmentorPortsClosed = (window.segmentorPortsClosed ?? 0) + 1;
            window.segmentorBoardRead = () => {};
        },
    };
    const serial = {
        async requestPort() {
            if (device === 'no choice')
                throw new DOMException('No port selected by the user.', 'NotFoundError');
            return port;
        },
        getPorts: async () => [],
        addEventListener() {},
        removeEventListener() {},
    };
    Object.defineProperty(Navigator.prototype, 'serial', { configurable: true, get: () => serial });
}

const connectButton = (page) => page.getByRole('button', { name: 'Connect a board' });
const disconnectButton = (page) => page.getByRole('button', { name: 'Disconnect' });
const connection = (page) => page.getByRole('status', { name: 'Connection' });
const discover = (page) => page.getByRole('region', { name: 'Discover a wiring' });

async function expectConnection(page, text, what) {
    try {
        await connection(page).filter({ hasText: text }).waitFor({ timeout: deadlineMs });
        console.log(`   ok: ${what}: "${text}"`);
    } catch {
        fail(`${what}: the connection says "${await connection(page).textContent()}" instead of "${text}"`);
    }
}

async function expectAxeClean(page, what) {
    if (!(await page.evaluate(() => typeof axe !== 'undefined')))
        await page.evaluate(axeSource);
    const results = await page.evaluate(() =>
        axe.run(document, { rules: { 'target-size': { enabled: true } } }));
    expectEqual(results.violations.map((violation) => violation.id), [], `${what}: axe's violations`);
}

// A page whose Web Serial offers the device; the simulated board's bytes go to the last page
// opened on it.
let unoPage = null;
const openPageWith = (context, device) => openPage(context, fakeSerial, device);

async function connectUno(context) {
    const page = await openPageWith(context, 'uno');
    unoPage = page;
    await connectButton(page).click();
    await expectConnection(page, `Connected to ${portName}.`, 'connected');
    expectEqual(await disconnectButton(page).evaluate((button) => button === document.activeElement),
        true, 'Disconnect has the focus');
    expectEqual(await page.evaluate(() => window.segmentorBoardBaud), 115200, 'the port\'s speed');
    return page;
}

await withBrowser(async (context) => {
    await context.exposeBinding('segmentorBoardWrite', (_, bytes) => {
        fs.writeSync(terminal, Buffer.from(bytes));
    });
    fromBoard.on('data', (chunk) => {
        unoPage?.evaluate((bytes) => window.segmentorBoardRead(bytes), [...chunk]).catch(() => {});
    });

    step('presses and Invert light the pins');
    let page = await connectUno(context);
    await expectBoardShows(0, 'at the connection, the readout\'s byte');
    await expectAxeClean(page, 'connected');
    const presses = [
        { name: 'a lit', press: () => segment(page, 'a').click(), byte: 0x10 },
        { name: 'b lit', press: () => segment(page, 'b').click(), byte: 0x50 },
        { name: 'Invert on', press: () => invertBox(page).check(), byte: 0xAF },
        { name: 'a dark under Invert', press: () => segment(page, 'a').click(), byte: 0xBF },
        { name: 'Invert off', press: () => invertBox(page).uncheck(), byte: 0x40 },
    ];
    for (const { name, press, byte } of presses) {
        await press();
        expectEqual(await readoutByte(page), byte, `${name}: the readout`);
        await expectBoardShows(byte, name);
    }

    step('a burst of presses ends on the readout\'s byte');
    const before = lastAnswer().count;
    await page.evaluate(() => {
        for (const name of ['Сегмент c, правый нижний', 'Сегмент d, нижний', 'Сегмент e, левый нижний',
            'Сегмент g, средний', 'Сегмент c, правый нижний', 'Сегмент h, точка'])
            document.querySelector(`[aria-label="${name}"]`)
                .dispatchEvent(new MouseEvent('mousedown', { button: 0, bubbles: true }));
    });
    const burst = await readoutByte(page);
    expectEqual(burst, 0x40 | 8 | 2 | 128 | 4, 'the readout after the burst');
    await expectBoardShows(burst, 'after the burst');
    await sleep(200);
    const puts = lastAnswer().count - before;
    if (puts > 2)
        fail(`the burst of six presses took ${puts} puts; a put on its way coalesces the rest`);

    step('Disconnect lets the board be');
    await disconnectButton(page).click();
    await expectConnection(page, 'Not connected.', 'disconnected');
    expectEqual(await connectButton(page).evaluate((button) => button === document.activeElement),
        true, 'Connect has the focus');
    const answered = lastAnswer().count;
    await segment(page, 'a').click();
    await sleep(300);
    expectEqual(lastAnswer().count, answered, 'no put after Disconnect');
    await page.close();

    step('Discover drives each port bit on the board');
    page = await connectUno(context);
    await expectBoardShows(0, 'at the connection');
    await discover(page).getByRole('button', { name: 'Start' }).click();
    for (let k = 0; k < 8; ++k) {
        await expectBoardShows(1 << k, `Q${k}'s question`);
        const lit = Object.keys(defaultMasks).filter((letter) => defaultMasks[letter] & lastAnswer().byte);
        await discover(page).getByRole('button', { name: lit.length === 1 ? lit[0] : 'none', exact: true })
            .click();
    }
    expectEqual((await discover(page).getByRole('figure', { name: 'The wiring found' }).textContent())
        .split('\n')[1], 'order:cehdafbg', 'the wiring found is the display\'s');
    await expectBoardShows(0, 'with the result, the readout\'s byte again');
    await page.close();
    unoPage = null;

    step('a browser without Web Serial');
    page = await openPageWith(context, 'absent');
    expectEqual(await connectButton(page).count(), 0, 'no Connect button');
    expectEqual(await page.getByText('This browser cannot reach a serial port: Chrome, Edge and Opera can, on a computer.').isVisible(), true, 'the line that says which browsers can');
    await expectAxeClean(page, 'without Web Serial');
    await page.close();

    step('faults: the page\'s message in the board\'s words, and the page goes on');
    const faults = [
        { device: 'silent', message: `Not connected: no answer from '${portName}' within 4 seconds: is the board's firmware from this program loaded, at 115200 baud?` },
        { device: 'stranger', message: `Not connected: the device on '${portName}' is no Segmentor board at 115200 baud: it sent 'AT+OK'.` },
        { device: 'fake', unplug: true, message: `Not connected: the board on '${portName}' went away.` },
        { device: 'busy', message: `Not connected: the serial port '${portName}' is busy: another program has it open.` },
        { device: 'no choice', message: 'Not connected: no port was chosen.' },
    ];
    const pages = [];
    for (const fault of faults) {
        const faultPage = await openPageWith(context, fault.device);
        await connectButton(faultPage).click();
        pages.push(faultPage);
    }
    await Promise.all(faults.map(async (fault, i) => {
        const faultPage = pages[i];
        if (fault.unplug) {
            await expectConnection(faultPage, `Connected to ${portName}.`, `${fault.device}: connected`);
            await faultPage.evaluate(() => window.segmentorBoardUnplug());
        }
        await expectConnection(faultPage, fault.message, fault.device);
    }));
    for (const [i, fault] of faults.entries()) {
        const faultPage = pages[i];
        expectEqual(await connectButton(faultPage).isVisible(), true, `${fault.device}: Connect again`);
        const opened = !['busy', 'no choice'].includes(fault.device);
        expectEqual(await faultPage.evaluate(() => window.segmentorPortsClosed ?? 0), opened ? 1 : 0,
            `${fault.device}: the port closed`);
        await segment(faultPage, 'd').click();
        expectEqual(await readoutByte(faultPage), 8, `${fault.device}: the page goes on`);
        await expectAxeClean(faultPage, fault.device);
    }
});

fromBoard.destroy();
board.kill('SIGTERM');
