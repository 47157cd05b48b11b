// Times the browser page in the system chromium: navigation to the first readout against the floor
// page, alternating the two, and one segment press to the updated readout. Prints "name value"
// lines for run.sh.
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
await context.close();
fs.rmSync(profile, { recursive: true, force: true });

console.log(`first_readout_ms ${median(times.page)}`);
console.log(`floor_readout_ms ${median(times.floor)}`);
console.log(`press_us ${median(pressMeans) * 1000}`);
