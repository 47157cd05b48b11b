// axe-core finds no violation on the page in each of its parts' open states: as loaded, with the
// Settings list open, with the segment letters shown, with a settings file's repairs and a file
// refused, with the help open, with a wiring warned about and refused, with the glyph table and
// font and the export part opened, with a text that cannot be shown, and through the discovery's
// questions, a step back, to its result. The rule that every
// target is large enough or far enough from the next is switched on, and the whole story runs on
// a desktop screen and on a small touch screen.
import {
    applyWiring, axeSource, expectEqual, openPage, openSection, segment, settingsList, step,
    testArguments, withBrowser,
} from './browser.mjs';

async function violations(page) {
    const results = await page.evaluate(async () =>
        axe.run(document, { rules: { 'target-size': { enabled: true } } }));
    return results.violations.map((violation) =>
        `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

// Arguments after the common ones: SCREEN, desktop or phone; each screen is a test of its own,
// which keeps each within its time.
const screens = {
    desktop: { name: 'a 1280 × 800 desktop screen', options: { viewport: { width: 1280, height: 800 } } },
    phone: { name: 'a 320 × 640 touch screen', options: { viewport: { width: 320, height: 640 }, hasTouch: true } },
};

const screen = screens[testArguments[0]];
step(screen.name);
await withBrowser(async (context) => {
    const page = await openPage(context);
    // Put in by the test's own channel to the page, which the page's content policy does not govern.
    await page.evaluate(axeSource);

    step('as loaded');
    expectEqual(await violations(page), [], 'violations');

    step('the Settings list open');
    await segment(page, 'd').click({ button: 'right' });
    expectEqual(await settingsList(page).isVisible(), true, 'list shown');
    expectEqual(await violations(page), [], 'violations');

    step('the segment letters shown, and the list closed by its segment');
    await page.getByRole('checkbox', { name: 'Show the segment letters' }).check();
    await segment(page, 'd').click();
    expectEqual(await violations(page), [], 'violations');

    step('a settings file read with repairs, then one too large');
    const chooser = page.getByLabel('Open .sav');
    await chooser.setInputFiles({ name: 'edited.sav', mimeType: 'application/octet-stream',
        buffer: Buffer.from('\xef\xbb\xbf 16 1.5 1', 'latin1') });
    await page.getByText('\'edited.sav\' is read with these repairs:').waitFor();
    expectEqual(await violations(page), [], 'violations with repairs');
    await chooser.setInputFiles({ name: 'large.sav', mimeType: 'application/octet-stream',
        buffer: Buffer.alloc(70000, 32) });
    await page.getByText(/^'large.sav' is not opened/).waitFor();
    expectEqual(await violations(page), [], 'violations with a refusal');

    step('a wiring with warnings, then one refused');
    await applyWiring(page, '1,1,0,8,2,32,128,4');
    await applyWiring(page, '1,2,3');
    expectEqual(await violations(page), [], 'violations');

    step('the glyph table and font opened');
    await openSection(page, 'The table');
    await openSection(page, 'The font');
    expectEqual(await violations(page), [], 'violations');

    step('the text export, with a text the display cannot show');
    await openSection(page, 'Export');
    const exports = page.getByRole('region', { name: 'Export' });
    await exports.getByRole('radio', { name: /^Text/ }).check();
    await exports.getByRole('textbox', { name: 'Text', exact: true }).fill('{}');
    expectEqual(await violations(page), [], 'violations');

    step('discovery asking, then with its result');
    const discover = page.getByRole('region', { name: 'Discover a wiring' });
    await discover.getByRole('button', { name: 'Start' }).click();
    expectEqual(await violations(page), [], 'violations while asking');
    await discover.getByRole('button', { name: 'a', exact: true }).click();
    await discover.getByRole('button', { name: 'Back' }).click();
    for (const answer of ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'none'])
        await discover.getByRole('button', { name: answer, exact: true }).click();
    expectEqual(await violations(page), [], 'violations with the result');

    step('the help open');
    await page.getByRole('button', { name: 'Справка' }).click();
    expectEqual(await page.getByRole('dialog').isVisible(), true, 'help shown');
    expectEqual(await violations(page), [], 'violations');
}, screen.options);
