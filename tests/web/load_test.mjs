// The page loads light: at load it holds no more elements than a phone lays out quickly, since the
// glyph table, the font and the export part are built when they are first opened, and opening each
// shows what segcode prints for it. The help box's caption follows the page's own file name by the
// windows' title rule.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import {
    expectEqual, fail, openPage, openSection, pagePath, segcodeOutput, step, testArguments,
    withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;
// About what a phone lays out and styles without a long task at start.
const mostElementsAtLoad = 400;

const elementCount = (page) => page.evaluate(() => document.getElementsByTagName('*').length);

// segcode's csv rows as "glyph hex"; a quoted glyph stands unquoted.
function segcodeRows(args) {
    return segcodeOutput(segcode, [...args, '--format', 'csv']).trim().split('\n').slice(1)
        .map((line) => {
            const fields = line.match(/^("(?:[^"]|"")*"|[^,]*),[a-h]*,\d+,(0x[0-9A-F]{2}),/);
            const glyph = fields[1].startsWith('"') ? fields[1].slice(1, -1).replace(/""/g, '"')
                : fields[1];
            return `${glyph} ${fields[2]}`;
        });
}

// The pictures' names in a list, each "glyph hex".
const pageRows = (list) => list.getByRole('img').evaluateAll(
    (pictures) => pictures.map((picture) => picture.getAttribute('aria-label')));

await withBrowser(async (context) => {
    const page = await openPage(context);

    step('at load');
    const atLoad = await elementCount(page);
    expectEqual(atLoad <= mostElementsAtLoad, true, `${atLoad} elements, at most ${mostElementsAtLoad}`);
    const glyphs = page.getByRole('region', { name: 'Glyphs' });
    const exports = page.getByRole('region', { name: 'Export' });
    const closed = { includeHidden: true };
    for (const [items, what] of [
        [glyphs.getByRole('list', { name: 'The table', ...closed }).getByRole('listitem', closed),
            'the glyph table'],
        [glyphs.getByRole('list', { name: 'The font', ...closed }).getByRole('listitem', closed),
            'the font'],
        [exports.getByRole('combobox', { name: 'Format', ...closed }).getByRole('option', closed),
            'the formats'],
    ])
        expectEqual(await items.count(), 0, `${what} not built`);

    step('the glyph table, opened');
    await openSection(page, 'The table');
    expectEqual(await pageRows(glyphs.getByRole('list', { name: 'The table' })),
        segcodeRows(['table']), 'each glyph and its byte');

    step('the font, opened');
    await openSection(page, 'The font');
    expectEqual(await pageRows(glyphs.getByRole('list', { name: 'The font' })),
        segcodeRows(['font']), 'each character and its byte');

    step('the export part, opened');
    await openSection(page, 'Export');
    expectEqual(await exports.getByRole('combobox', { name: 'Format' }).locator('option').count(),
        13, 'every format offered');
    expectEqual(await exports.getByRole('textbox', { name: 'Exported text' }).inputValue(),
        segcodeOutput(segcode, ['table']), 'the table in C, as segcode writes it');

    step('closed and opened again after a change of the wiring');
    await openSection(page, 'Export');
    await exports.getByRole('heading', { name: 'Export' }).click();
    await page.getByRole('checkbox', { name: 'Invert' }).check();
    await openSection(page, 'Export');
    // The part writes anew when the browser says it opened, in a task after the click.
    const exported = exports.getByRole('textbox', { name: 'Exported text' });
    for (let tries = 0; tries < 100 && !(await exported.inputValue()).includes('(Invert)'); ++tries)
        await page.waitForTimeout(20);
    expectEqual(await exported.inputValue(),
        segcodeOutput(segcode, ['table', '--invert']).replace('(--invert)', '(Invert)'),
        'the table for the wiring in force');
    expectEqual(await elementCount(page) > atLoad + 95 * 8, true, 'the pictures are there now');
});

// The page is drawn a part at a time as each starts, the digit fitted to the width it had before
// it started: nothing once drawn may move, on a phone or on a desktop.
const collectShifts = () => {
    window.layoutShifts = [];
    new PerformanceObserver((list) => window.layoutShifts.push(...list.getEntries().map(
        (shift) => shift.value))).observe({ type: 'layout-shift', buffered: true });
};
for (const [name, options] of [
    ['a 412 × 823 phone', { viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75,
        isMobile: true, hasTouch: true }],
    ['a 1280 × 800 desktop', { viewport: { width: 1280, height: 800 } }],
]) {
    step(`nothing moves as the page starts on ${name}`);
    await withBrowser(async (context) => {
        const page = await openPage(context, collectShifts);
        // The digit is fitted anew in the frame after the browser reports its size.
        for (let frame = 0; frame < 3; ++frame)
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
        expectEqual(await page.evaluate(() => window.layoutShifts), [], 'layout shifts');
    }, options);
}

step('the help box of a copy named Port.Tool.html is captioned Port');
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'segmentor-page-'));
const copy = path.join(folder, 'Port.Tool.html');
fs.copyFileSync(pagePath, copy);
await withBrowser(async (context) => {
    const page = await context.newPage();
    page.on('pageerror', (error) => fail(`page error: ${error.message}`));
    await page.goto(pathToFileURL(copy).href);
    await page.getByRole('button', { name: 'Справка' }).click();
    expectEqual(await page.getByRole('dialog', { name: 'Port' }).isVisible(), true, 'caption');
});
fs.rmSync(folder, { recursive: true, force: true });
