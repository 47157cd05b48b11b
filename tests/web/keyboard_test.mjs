// The page with the keyboard alone: Tab reaches every control, Space and Enter press a segment,
// Shift+F10 is the right press, the arrow keys move through the Settings list, and each move
// chooses, as in the window. The story composes a 2, rewires b to Q3 and switches Invert on.
import {
    bitItem, downloadSav, expectEqual, invertBox, litSegments, openPage, readout, segment,
    settingsList, step, withBrowser,
} from './browser.mjs';

// Presses Tab until the control has the focus; fails after a round through the whole page.
async function tabTo(page, control, what) {
    for (let presses = 0; presses < 40; ++presses) {
        if (await control.evaluate((element) => element === document.activeElement))
            return;
        await page.keyboard.press('Tab');
    }
    throw new Error(`Tab never reached ${what}`);
}

await withBrowser(async (context) => {
    const page = await openPage(context);

    step('every control is reached with Tab');
    const controls = [
        ...'abcdefgh'.split('').map((letter) => [segment(page, letter), `segment ${letter}`]),
        [invertBox(page), 'Invert'],
        [page.getByRole('button', { name: 'Справка' }), 'the picture'],
        [page.getByRole('button', { name: 'Download .sav' }), 'Download'],
        [page.getByLabel('Open .sav'), 'Open'],
    ];
    for (const [control, what] of controls) {
        await tabTo(page, control, what);
        console.log(`   ok: Tab reaches ${what}`);
    }

    step('compose a 2 with Space and Enter');
    for (const [letter, key] of [['a', 'Space'], ['b', 'Enter'], ['d', 'Space'], ['e', 'Space'],
        ['g', 'Enter']]) {
        await tabTo(page, segment(page, letter), `segment ${letter}`);
        await page.keyboard.press(key);
    }
    expectEqual(await litSegments(page), 'abdeg', 'segments lit');
    expectEqual(await readout(page).textContent(), '218. ,   0xDA', 'readout');

    step('rewire b to Q3: each arrow key in the list chooses, so it takes three rounds');
    for (const bit of [5, 4, 3]) {
        await tabTo(page, segment(page, 'b'), 'segment b');
        await page.keyboard.press('Shift+F10');
        expectEqual(await settingsList(page).isVisible(), true, `list shown for Q${bit + 1}`);
        await tabTo(page, bitItem(page, bit + 1), `Q${bit + 1}`);
        await page.keyboard.press('ArrowUp');
        expectEqual(await settingsList(page).isVisible(), false, `Q${bit} chosen, list hidden`);
    }
    await tabTo(page, segment(page, 'b'), 'segment b');
    await page.keyboard.press('Shift+F10');
    expectEqual(await bitItem(page, 3).isChecked(), true, 'b is on Q3');
    expectEqual(await readout(page).textContent(), '218. ,   0xDA', 'no redraw yet');

    step('Invert with Space redraws with the new wiring');
    await tabTo(page, invertBox(page), 'Invert');
    await page.keyboard.press('Space');
    expectEqual(await litSegments(page), 'abdeg', 'segments lit');
    expectEqual(await readout(page).textContent(), '37. ,   0x25', 'readout');
    expectEqual(await settingsList(page).isVisible(), true, 'the list stays shown');

    step('the arrow keys wrap around from Q7 to Q0');
    await tabTo(page, segment(page, 'g'), 'segment g');
    await page.keyboard.press('Shift+F10');
    await tabTo(page, bitItem(page, 7), 'Q7');
    await page.keyboard.press('ArrowDown');
    expectEqual(await settingsList(page).isVisible(), false, 'Q0 chosen, list hidden');

    step('Enter on Download gives the wiring');
    await tabTo(page, page.getByRole('button', { name: 'Download .sav' }), 'Download');
    const [download] = await Promise.all([page.waitForEvent('download'),
        page.keyboard.press('Enter')]);
    expectEqual(download.suggestedFilename(), 'segmentor.sav', 'file name');
    expectEqual(await downloadSav(page), '  16   8   1   8   2  32   1   4\r\nTRUE\r\n', '.sav bytes');
});
