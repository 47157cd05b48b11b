// axe-core finds no violation on the page in each of its parts' open states: as loaded, with the
// Settings list open, and with the help open.
import {
    axeSource, expectEqual, openPage, segment, settingsList, step, withBrowser,
} from './browser.mjs';

async function violations(page) {
    const results = await page.evaluate(async () => axe.run(document));
    return results.violations.map((violation) =>
        `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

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

    step('the help open');
    await page.getByRole('button', { name: 'Справка' }).click();
    expectEqual(await page.getByRole('dialog').isVisible(), true, 'help shown');
    expectEqual(await violations(page), [], 'violations');
});
