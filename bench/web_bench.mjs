// Times the browser page in the system chromium: navigation to the first readout against the floor
// page, alternating the two, one segment press to the updated readout, and the longest handler of
// a hostile input (a megabyte of text or wiring, a huge digit count, a 50 MB file). Prints "name
// value" lines for run.sh.
// Usage: node web_bench.mjs PAGE FLOOR_PAGE NODE_MODULES_FOLDER RUNS
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [pagePath, floorPath, modulesFolder, runsText] = process.argv.slice(2);
const runs = Number(runsText);
const require = createRequire(path.join(path.resolve(modulesFolder), 'package.json'));
const { chromium } = require('playwright-core');

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Put into every page before its own scripts: notes the time, from the start of the navigation,
// at which a readout first shows a value.
const watchReadout = () => {
    new MutationObserver((_, observer) => {
        const readout = document.querySelector('output');
        if (readout && readout.textContent.includes('0x')) {
            window.firstReadoutMs = performance.now();
            observer.disconnect();
        }
    }).observe(document, { childList: true, subtree: true, characterData: true });
};

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'segmentor-bench-'));
const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic'];
if (process.getuid() === 0)
    args.push('--no-sandbox');
const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, args,
});
await context.addInitScript(watchReadout);

async function firstReadout(file) {
    const page = await context.newPage();
    await page.goto(pathToFileURL(path.resolve(file)).href);
    await page.waitForFunction(() => window.firstReadoutMs !== undefined);
    const ms = await page.evaluate(() => window.firstReadoutMs);
    await page.close();
    return ms;
}

const times = { page: [], floor: [] };
await firstReadout(pagePath);
await firstReadout(floorPath);
for (let run = 0; run < runs; ++run) {
    const order = run % 2 ? ['floor', 'page'] : ['page', 'floor'];
    for (const which of order)
        times[which].push(await firstReadout(which === 'page' ? pagePath : floorPath));
}

// A press is handled at once, so a batch of them is timed together: the browser's clock is too
// coarse for one.
const page = await context.newPage();
await page.goto(pathToFileURL(path.resolve(pagePath)).href);
await page.waitForFunction(() => window.firstReadoutMs !== undefined);
const pressMeans = await page.evaluate((batches) => {
    const segment = document.querySelector('[aria-label="Сегмент a, верхний"]');
    const readout = document.querySelector('output');
    const presses = 1000;
    const means = [];
    for (let batch = 0; batch < batches; ++batch) {
        const start = performance.now();
        for (let i = 0; i < presses; ++i) {
            const before = readout.textContent;
            segment.dispatchEvent(new MouseEvent('mousedown', { button: 0, bubbles: true }));
            if (readout.textContent === before)
                throw new Error('a press left the readout as it was');
        }
        means.push((performance.now() - start) / presses);
    }
    return means;
}, runs);

// The hostile inputs of the page's fields, each handed to its field's handler as a person's input
// or choice delivers it; each handler's time to its message is noted, and the longest is the
// figure. The file's handler reads the file only after its size has passed, so its message comes
// after one turn of the event loop at most.
await page.waitForFunction(() => document.querySelector('main').getAttribute('aria-busy') === 'false');
const handlerMs = await page.evaluate(async () => {
    const megabyte = 1 << 20;
    const timed = (element, value, type, said) => {
        element.value = value;
        const start = performance.now();
        element.dispatchEvent(new Event(type, { bubbles: true }));
        const ms = performance.now() - start;
        if (!said())
            throw new Error(`${element.id}: no message after its handler`);
        return ms;
    };
    const alertOf = (id) => () => document.getElementById(id).textContent !== '';
    // The export part is built when it is first opened, and takes its text when it exports a text.
    document.getElementById('export-details').open = true;
    await new Promise((resolve) => setTimeout(resolve, 0));
    document.querySelector('input[name="export-kind"][value="2"]').checked = true;
    const times = [
        timed(document.getElementById('glyphs-digits'), '100000', 'input', alertOf('glyphs-error')),
        timed(document.getElementById('export-text'), '8'.repeat(megabyte), 'input',
            alertOf('export-error')),
        timed(document.getElementById('export-digits'), '100000', 'input', alertOf('export-error')),
    ];
    const edit = document.getElementById('wiring-edit');
    edit.value = `16,${' '.repeat(megabyte)}64,1,8,2,32,128,4`;
    let start = performance.now();
    document.getElementById('wiring-form').requestSubmit();
    times.push(performance.now() - start);
    if (!alertOf('wiring-error')())
        throw new Error('no message for the wiring');
    const chooser = document.getElementById('settings-file-open');
    const files = new DataTransfer();
    files.items.add(new File([new Uint8Array(50 * megabyte)], 'large.sav'));
    chooser.files = files.files;
    const said = document.getElementById('settings-file-said');
    start = performance.now();
    chooser.dispatchEvent(new Event('change'));
    while (!said.textContent.includes('not opened'))
        await new Promise((resolve) => setTimeout(resolve, 0));
    times.push(performance.now() - start);
    return Math.max(...times);
});
await context.close();
fs.rmSync(profile, { recursive: true, force: true });

console.log(`first_readout_ms ${median(times.page)}`);
console.log(`floor_readout_ms ${median(times.floor)}`);
console.log(`press_us ${median(pressMeans) * 1000}`);
console.log(`hostile_input_ms ${handlerMs}`);
