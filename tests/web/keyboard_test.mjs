// The page with the keyboard alone: Tab reaches every control, Space and Enter press a segment,
// Shift+F10 is the right press and puts the focus on the Settings list's checked item, the arrow
// keys move through the list, and each move chooses, as in the window, and gives the focus back to
// the segment, as Escape does, which closes the list unchanged. The story composes a 2, rewires b
// to Q3 and c to Q1, switches Invert on, opens the export part with Enter on its heading and
// exports the table, copied and downloaded.
import fs from 'node:fs';
import {
    bitItem, expectEqual, invertBox, litSegments, openPage, readout, sectionSwitch, segcodeOutput,
    segment, settingsList, step, testArguments, withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;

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
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const page = await openPage(context);

    step('every control is reached with Tab');
    const controls = [
        ...'abcdefgh'.split('').map((letter) => [segment(page, letter), `segment ${letter}`]),
        [invertBox(page), 'Invert'],
        [page.getByRole('button', { name: 'Справка' }), 'the picture'],
        [page.getByRole('button', { name: 'Download .sav' }), 'Download'],
        [page.getByLabel('Open .sav'), 'Open'],
        [page.getByRole('textbox', { name: 'Masks or order:' }), 'the wiring editor'],
        [page.getByRole('checkbox', { name: /^Flip/ }), 'Flip'],
        [page.getByRole('checkbox', { name: /^Mirror/ }), 'Mirror'],
        [page.getByRole('textbox', { name: /^Digits/ }).first(), 'the glyphs\' digits'],
        [sectionSwitch(page, 'The table'), 'the glyph table\'s heading'],
        [sectionSwitch(page, 'The font'), 'the font\'s heading'],
        [sectionSwitch(page, 'Export'), 'the export part\'s heading'],
        [page.getByRole('button', { name: 'Start' }), 'the discovery\'s Start'],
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

    step('the list opened from the keyboard takes the focus, and gives it back to its segment');
    const focused = (control) => control.evaluate((element) => element === document.activeElement);
    await tabTo(page, segment(page, 'c'), 'segment c');
    await page.keyboard.press('Shift+F10');
    expectEqual(await settingsList(page).getAttribute('aria-label'), 'Settings — segment c',
        'the list names its segment');
    expectEqual(await focused(bitItem(page, 0)), true, 'the focus on c\'s bit, Q0');
    await page.keyboard.press('ArrowDown');
    expectEqual(await settingsList(page).isVisible(), false, 'Q1 chosen, list hidden');
    expectEqual(await focused(segment(page, 'c')), true, 'the focus back on c');
    await page.keyboard.press('Shift+F10');
    expectEqual(await focused(bitItem(page, 1)), true, 'the focus on c\'s new bit, Q1');
    await page.keyboard.press('Escape');
    expectEqual(await settingsList(page).isVisible(), false, 'Escape hides the list');
    expectEqual(await focused(segment(page, 'c')), true, 'the focus back on c');
    await page.keyboard.press('Shift+F10');
    expectEqual(await bitItem(page, 1).isChecked(), true, 'Escape changed nothing: c is on Q1');
    await page.keyboard.press('Escape');

    step('Enter on Download gives the wiring');
    await tabTo(page, page.getByRole('button', { name: 'Download .sav' }), 'Download');
    const [sav] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    expectEqual(sav.suggestedFilename(), 'segmentor.sav', 'file name');
    expectEqual(fs.readFileSync(await sav.path(), 'latin1'),
        '  16   8   2   8   2  32   1   4\r\nTRUE\r\n', '.sav bytes');

    step('open the export part with Enter on its heading, which then reaches its controls');
    await tabTo(page, sectionSwitch(page, 'Export'), 'the export part\'s heading');
    await page.keyboard.press('Enter');
    const exports = page.getByRole('region', { name: 'Export' });
    for (const [control, what] of [[exports.getByRole('combobox', { name: 'Format' }), 'Format'],
        [exports.getByRole('button', { name: 'Copy', exact: true }), 'Copy']]) {
        await tabTo(page, control, what);
        console.log(`   ok: Tab reaches ${what}`);
    }

    step('export the table in hexadecimal: the format chosen with the arrow keys, then Copy');
    const expected = segcodeOutput(segcode, ['table', '--format', 'hex', '--invert',
        '--wiring', '16,8,2,8,2,32,1,4']);
    await tabTo(page, exports.getByRole('combobox', { name: 'Format' }), 'Format');
    await page.keyboard.press('ArrowDown');
    expectEqual(await exports.getByRole('textbox', { name: 'Exported text' }).inputValue(),
        expected, 'the hexadecimal table');
    await tabTo(page, exports.getByRole('button', { name: 'Copy', exact: true }), 'Copy');
    await page.keyboard.press('Enter');
    await exports.getByRole('status').filter({ hasText: 'Copied' }).waitFor();
    expectEqual(await page.evaluate(() => navigator.clipboard.readText()), expected, 'copied');

    step('and Download');
    await tabTo(page, exports.getByRole('button', { name: 'Download' }), 'Download');
    const [file] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    expectEqual(file.suggestedFilename(), 'segment_codes.txt', 'file name');
    expectEqual(fs.readFileSync(await file.path(), 'latin1'), expected, 'downloaded');
});
