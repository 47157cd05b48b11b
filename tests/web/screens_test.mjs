// The digit on touch screens: on two phones held upright, on a tablet, and on a desktop screen
// zoomed to 400 %, every segment, the Invert box, the picture and the readout can be seen whole,
// nothing makes the page scroll sideways, a tap toggles each segment, and a long press on b opens
// a Settings list that lies on the screen, where choosing Q0 rewires b. Every control of the
// digit part is a target of 44 pixels square, and the help fits the screen. A window made narrow
// and wide again fits each width it takes.
import {
    bitItem, expectEqual, invertBox, openPage, readout, segment, settingsList, SegmentNames, step,
    testArguments, withBrowser,
} from './browser.mjs';

const screens = {
    phone320: { name: 'a 320 × 640 phone', viewport: { width: 320, height: 640 }, deviceScaleFactor: 2 },
    phone390: { name: 'a 390 × 844 phone', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
    // A tablet has room for the window's layout; its finger needs the list as a sheet all the same.
    tablet: { name: 'a 1024 × 768 tablet', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1 },
    // Zoom at 400 % leaves a 1280 × 800 screen 320 × 200 CSS pixels, each four device pixels.
    zoom: { name: '1280 × 800 at 400 % zoom', viewport: { width: 320, height: 200 }, deviceScaleFactor: 4 },
};
// Arguments after the common ones: the screens to try, by name, and "resize" for the window made
// narrow and wide again; each group is a test of its own, which keeps each within its time. A
// name this script does not know, or no name at all, would try nothing, so it fails the run.
const chosen = testArguments;
const unknown = chosen.filter((name) => !(name in screens) && name !== 'resize');
if (chosen.length === 0 || unknown.length > 0) {
    console.log(`FAIL: ${chosen.length === 0 ? 'no screen named'
        : `no screen ${unknown.map((name) => `"${name}"`).join(', ')}`}; the screens are ` +
        `${[...Object.keys(screens), 'resize'].join(', ')}`);
    process.exit(1);
}
const fingerPixels = 44;

// Whether the element, once scrolled to, lies whole on the screen; scrolling by fractions of a
// pixel may leave it half a pixel over an edge.
async function seenWhole(page, locator) {
    await locator.scrollIntoViewIfNeeded();
    const box = await locator.boundingBox();
    const { width, height } = page.viewportSize();
    const slack = 0.5;
    return box !== null && box.x >= -slack && box.y >= -slack &&
        box.x + box.width <= width + slack && box.y + box.height <= height + slack;
}

// A touch at the middle of the element, held for holdMs.
async function touch(page, input, locator, holdMs) {
    await locator.scrollIntoViewIfNeeded();
    const box = await locator.boundingBox();
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await input.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await page.waitForTimeout(holdMs);
    await input.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The port bits the wiring part shows for segment b.
async function bitsOfB(page) {
    const row = page.getByRole('table', { name: 'Wiring' }).getByRole('row')
        .filter({ has: page.getByRole('rowheader', { name: 'b', exact: true }) });
    return (await row.getByRole('cell').allTextContents())[0];
}

// The labels around a radio or a check box take a tap as the control does.
const label = (control) => control.locator('xpath=ancestor::label');

async function expectTarget(locator, what) {
    const box = await locator.boundingBox();
    expectEqual(box.width >= fingerPixels && box.height >= fingerPixels, true,
        `${what} is ${Math.round(box.width)} × ${Math.round(box.height)}, at least ${fingerPixels} square`);
}

for (const screen of chosen.filter((name) => name !== 'resize').map((name) => screens[name])) {
    step(screen.name);
    await withBrowser(async (context) => {
        const page = await openPage(context);
        const input = await context.newCDPSession(page);
        const { width } = page.viewportSize();

        expectEqual(await page.evaluate(() => document.documentElement.scrollWidth), width,
            'the page is as wide as the screen');
        const controls = [
            ...Object.keys(SegmentNames).map((letter) => [segment(page, letter), `segment ${letter}`]),
            [invertBox(page), 'Invert'], [page.getByRole('button', { name: 'Справка' }), 'the picture'],
            [readout(page), 'the readout'],
        ];
        for (const [control, what] of controls)
            expectEqual(await seenWhole(page, control), true, `${what} seen whole`);

        for (const letter of Object.keys(SegmentNames)) {
            await touch(page, input, segment(page, letter), 30);
            expectEqual(await segment(page, letter).getAttribute('aria-pressed'), 'true',
                `a tap lights ${letter}`);
        }
        expectEqual(await readout(page).textContent(), '255. ,   0xFF', 'every segment lit');
        await touch(page, input, segment(page, 'a'), 30);
        expectEqual(await readout(page).textContent(), '239. ,   0xEF', 'a second tap darkens a');

        await touch(page, input, segment(page, 'b'), 800);
        const list = settingsList(page);
        expectEqual(await list.isVisible(), true, 'a long press on b opens the list');
        expectEqual(await list.getAttribute('aria-label'), 'Settings — segment b', 'the list names b');
        expectEqual(await seenWhole(page, list), true, 'the list seen whole');
        for (let k = 0; k < 8; ++k)
            await expectTarget(label(bitItem(page, k)), `Q${k}`);
        await expectTarget(page.getByRole('button', { name: 'Close' }), 'Close');
        for (const [control, what] of controls.slice(0, 10))
            await expectTarget(what === 'Invert' ? label(control) : control, what);
        await touch(page, input, label(bitItem(page, 0)), 30);
        expectEqual(await list.isVisible(), false, 'choosing Q0 closes the list');
        expectEqual(await bitsOfB(page), 'Q0', 'b is on Q0');

        await touch(page, input, segment(page, 'c'), 800);
        await touch(page, input, page.getByRole('button', { name: 'Close' }), 30);
        expectEqual(await list.isVisible(), false, 'Close closes the list');
        expectEqual(await bitsOfB(page), 'Q0', 'and changes nothing');

        const help = page.getByRole('dialog', { name: 'Segmentor' });
        await page.getByRole('button', { name: 'Справка' }).click();
        // The help box scrolls its text where the screen is too low for all of it.
        expectEqual(await seenWhole(page, help), true, 'the help box fits the screen');
        await expectTarget(help.getByRole('button', { name: 'OK' }), 'the help\'s OK');
        expectEqual(await page.evaluate(() => document.documentElement.scrollWidth), width,
            'the help leaves the page as wide as the screen');
        await help.getByRole('button', { name: 'OK' }).click();
    }, { viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor, hasTouch: true });
}

if (chosen.includes('resize')) {
    step('a desktop window made as narrow as a phone and wide again');
    await withBrowser(async (context) => {
        const page = await openPage(context);
        for (const width of [320, 500, 390, 1280, 360]) {
            await page.setViewportSize({ width, height: 700 });
            await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() =>
                requestAnimationFrame(resolve))));
            expectEqual(await page.evaluate(() => document.documentElement.scrollWidth), width,
                `at ${width} pixels the page is as wide as the window`);
            expectEqual(await seenWhole(page, segment(page, 'h')), true,
                `at ${width} pixels h seen whole`);
        }
    }, { viewport: { width: 1280, height: 700 } });
}
