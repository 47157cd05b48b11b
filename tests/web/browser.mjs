// Opens the built page in the system chromium through playwright-core, as the browser tests share
// it: a fresh profile each time, nothing of the browser's own that reaches the network, and every
// console error or page error counted as a failure.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export const Chromium = '/usr/bin/chromium';

// The command line: PAGE NODE_MODULES_FOLDER [more arguments for the test].
export const [pagePath, modulesFolder, ...testArguments] = process.argv.slice(2);
export const pageUrl = pathToFileURL(path.resolve(pagePath)).href;

const require = createRequire(path.join(path.resolve(modulesFolder), 'package.json'));
const { chromium } = require('playwright-core');
export const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const problems = [];

export function fail(message) {
    problems.push(message);
    console.log(`FAIL: ${message}`);
}

export function expectEqual(actual, expected, what) {
    if (JSON.stringify(actual) !== JSON.stringify(expected))
        fail(`${what}: ${JSON.stringify(actual)} instead of ${JSON.stringify(expected)}`);
    else
        console.log(`   ok: ${what}`);
}

export function step(title) {
    console.log(`== ${title}`);
}

// Runs body(context) in a browser with a new profile, then reports and sets the exit status.
export async function withBrowser(body, options = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'segmentor-chromium-'));
    const args = [
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run', '--disable-quic',
    ];
    // Chromium's sandbox refuses to run as root.
    if (process.getuid && process.getuid() === 0)
        args.push('--no-sandbox');
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: Chromium, headless: true, args, acceptDownloads: true, ...options,
    });
    try {
        await body(context);
    } catch (error) {
        fail(error.stack || String(error));
    } finally {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    }
    if (problems.length) {
        console.log(`${problems.length} failure(s)`);
        process.exit(1);
    }
    console.log('PASS');
}

// A new tab with the page loaded and its first readout shown; errors on its console or in the page
// fail the test. before, with its argument, runs in the page before the page's own scripts.
export async function openPage(context, before = null, argument = undefined) {
    const page = await context.newPage();
    if (before)
        await page.addInitScript(before, argument);
    page.on('console', (message) => {
        if (message.type() === 'error')
            fail(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => fail(`page error: ${error.message}`));
    // An error the browser reports to the page alone, such as a layout that never settles, is
    // put on the console, where it fails the test.
    await page.addInitScript(() => window.addEventListener('error', (event) => {
        if (!event.error)
            console.error(`error event: ${event.message}`);
    }));
    await page.goto(pageUrl);
    await readout(page).filter({ hasText: '0x' }).waitFor();
    // The parts below the digit start just after it.
    for (let tries = 0; (await page.getByRole('main').getAttribute('aria-busy')) !== 'false'; ++tries) {
        if (tries === 100)
            throw new Error('the page never finished starting');
        await page.waitForTimeout(20);
    }
    return page;
}

// The page's parts, found as a person or a screen reader finds them.
export const SegmentNames = {
    a: 'Сегмент a, верхний', b: 'Сегмент b, правый верхний', c: 'Сегмент c, правый нижний',
    d: 'Сегмент d, нижний', e: 'Сегмент e, левый нижний', f: 'Сегмент f, левый верхний',
    g: 'Сегмент g, средний', h: 'Сегмент h, точка',
};
export const segment = (page, letter) =>
    page.getByRole('button', { name: SegmentNames[letter], exact: true });
export const readout = (page) => page.getByRole('status', { name: 'Код для порта' });
export const invertBox = (page) => page.getByRole('checkbox', { name: 'Invert' });
export const settingsList = (page) => page.getByRole('group', { name: 'Settings' });
export const bitItem = (page, k) => page.getByRole('radio', { name: `Q${k}`, exact: true });

// The letters of the segments drawn lit, checked both as the pressed state a screen reader hears
// and as the colour on the screen.
export async function litSegments(page) {
    let letters = '';
    for (const letter of Object.keys(SegmentNames)) {
        const button = segment(page, letter);
        const pressed = (await button.getAttribute('aria-pressed')) === 'true';
        const fill = await button.locator('rect').first().evaluate((rect) => getComputedStyle(rect).fill);
        const red = fill === 'rgb(255, 0, 0)';
        if (red !== pressed || (!red && fill !== 'rgb(0, 0, 0)'))
            fail(`segment ${letter} is ${pressed ? '' : 'not '}pressed but drawn ${fill}`);
        if (pressed)
            letters += letter;
    }
    return letters;
}

// The switch that opens a part or a list built when it is first opened: the summary that holds
// its heading.
export const sectionSwitch = (page, name) =>
    page.getByRole('heading', { name, exact: true }).locator('xpath=..');

// Opens the part or list under the heading, as a click on the heading does, unless it is open.
export async function openSection(page, name) {
    const heading = page.getByRole('heading', { name, exact: true });
    const details = heading.locator('xpath=ancestor::details[1]');
    if (await details.evaluate((element) => element.open))
        return;
    // A part builds or writes anew when the browser says it opened, in a task after the click;
    // a listener added now runs after the part's own.
    await details.evaluate((element) => {
        element.toggled = new Promise((resolve) => {
            element.addEventListener('toggle', () => resolve(), { once: true });
        });
    });
    await heading.click();
    await details.evaluate((element) => element.toggled);
}

// The bytes of the file the Download button gives.
export async function downloadSav(page) {
    const [download] = await Promise.all([
        page.waitForEvent('download'),
        page.getByRole('button', { name: 'Download .sav' }).click(),
    ]);
    return fs.readFileSync(await download.path(), 'latin1');
}

// Opens a file with the Open button and waits until the page has read it, which empties the
// chooser again.
export async function openSav(page, file) {
    const chooser = page.getByLabel('Open .sav');
    await chooser.setInputFiles(file);
    for (let tries = 0; (await chooser.inputValue()) !== ''; ++tries) {
        if (tries === 100)
            throw new Error(`the page did not read ${file}`);
        await page.waitForTimeout(50);
    }
}

// segcode's output for its arguments, as text; its own errors fail the test.
export function segcodeOutput(segcode, args, input) {
    return execFileSync(segcode, args, { encoding: 'latin1', input, stdio: 'pipe' });
}

// Puts a wiring in force through the wiring part's editor.
export async function applyWiring(page, wiring) {
    const part = page.getByRole('region', { name: 'Wiring' });
    await part.getByRole('textbox', { name: 'Masks or order:' }).fill(wiring);
    await part.getByRole('button', { name: 'Apply' }).click();
}

// Sets the Invert box and the flip and mirror switches.
export async function setOptions(page, { invert, flip, mirror }) {
    await invertBox(page).setChecked(invert);
    const part = page.getByRole('region', { name: 'Wiring' });
    await part.getByRole('checkbox', { name: /^Flip/ }).setChecked(flip);
    await part.getByRole('checkbox', { name: /^Mirror/ }).setChecked(mirror);
}

// segcode's options for the same choices.
export function segcodeOptions(wiring, { invert, flip, mirror }) {
    return ['--wiring', wiring, ...(invert ? ['--invert'] : []), ...(flip ? ['--flip'] : []),
        ...(mirror ? ['--mirror'] : [])];
}
