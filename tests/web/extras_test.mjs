// What the page offers beside the window's digit: Clear all and Light all, the readout's byte in
// binary, a button that copies it in hexadecimal, the segment letters drawn on request, and the
// Invert box explained for common-anode and common-cathode displays. The digit itself stays as
// the window has it.
import {
    applyWiring, expectEqual, invertBox, litSegments, openPage, readout, segment, SegmentNames,
    settingsList, step, withBrowser,
} from './browser.mjs';

await withBrowser(async (context) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await openPage(context);
    const digitPart = page.getByRole('region', { name: 'Сегментор' });
    const binary = digitPart.getByRole('status', { name: 'Binary' });
    const copy = digitPart.getByRole('button', { name: /^Copy 0x/ });

    step('the byte in binary and Copy follow the readout');
    for (const letter of 'abdeg')
        await segment(page, letter).click();
    expectEqual(await readout(page).textContent(), '218. ,   0xDA', 'the readout of a 2');
    expectEqual(await binary.textContent(), '0b11011010', 'in binary');
    await copy.click();
    expectEqual(await page.evaluate(() => navigator.clipboard.readText()), '0xDA', 'copied');
    await invertBox(page).check();
    expectEqual([await binary.textContent(), await copy.textContent()], ['0b00100101', 'Copy 0x25'],
        'under Invert, the complement');
    await copy.click();
    expectEqual(await page.evaluate(() => navigator.clipboard.readText()), '0x25', 'copied');
    await invertBox(page).uncheck();

    step('Light all and Clear all act as presses: they redraw and close the list');
    const cases = [
        { name: 'every segment lit with the default wiring', wiring: '16,64,1,8,2,32,128,4',
            button: 'Light all', lit: 'abcdefgh', readout: '255. ,   0xFF' },
        { name: 'a bit that drives nothing stays clear', wiring: 'order:abcdefg-',
            button: 'Light all', lit: 'abcdefg', readout: '127. ,   0x7F' },
        { name: 'every segment dark', wiring: 'order:abcdefg-', button: 'Clear all', lit: '',
            readout: '0. ,   0x00' },
    ];
    for (const c of cases) {
        await applyWiring(page, c.wiring);
        await segment(page, 'c').click({ button: 'right' });
        await digitPart.getByRole('button', { name: c.button }).click();
        expectEqual(await litSegments(page), c.lit, `${c.name}: segments lit`);
        expectEqual(await readout(page).textContent(), c.readout, `${c.name}: readout`);
        expectEqual(await settingsList(page).isVisible(), false, `${c.name}: the list closed`);
    }

    step('the segment letters on request');
    const letters = () => Promise.all(Object.keys(SegmentNames).map((letter) =>
        segment(page, letter).locator('text').evaluate((text) =>
            (getComputedStyle(text).display === 'none' ? '' : text.textContent))));
    expectEqual((await letters()).join(''), '', 'none at first, as in the window');
    const show = digitPart.getByRole('checkbox', { name: 'Show the segment letters' });
    await show.check();
    expectEqual((await letters()).join(''), 'abcdefgh', 'each segment its letter');
    await show.uncheck();
    expectEqual((await letters()).join(''), '', 'and gone again');

    step('Invert explained');
    const note = await digitPart.getByText(/common-anode/).textContent();
    expectEqual(/common-anode display, whose segments light when their port bit is low/.test(note) &&
        /off for a common-cathode display/.test(note), true, 'both kinds named');
});
