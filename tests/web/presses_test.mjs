// The window's end-to-end stories, replayed on the page with the mouse: the same segments lit, the
// same readouts, and from Download the same .sav bytes the window writes at close. A reload stands
// for the window's next start.
import {
    bitItem, downloadSav, expectEqual, invertBox, litSegments, openPage, readout, segment,
    settingsList, step, withBrowser,
} from './browser.mjs';

async function expectShown(page, lit, text, what) {
    expectEqual(await litSegments(page), lit, `${what}: segments lit`);
    expectEqual(await readout(page).textContent(), text, `${what}: readout`);
}

const sav = (masks, invert) => `${masks}\r\n${invert}\r\n`;

// Touch is switched on so that a touch screen's events reach the page beside the mouse's.
await withBrowser(async (context) => {
    step('first visit: a dark digit, the readout of 0, Invert off, no list');
    let page = await openPage(context);
    await expectShown(page, '', '0. ,   0x00', 'first visit');
    expectEqual(await invertBox(page).isChecked(), false, 'Invert unchecked');
    expectEqual(await settingsList(page).isVisible(), false, 'list hidden');

    step('a left press on a lights it');
    await segment(page, 'a').click();
    await expectShown(page, 'a', '16. ,   0x10', 'after a');

    step('a right press on b opens the list at Q6; choosing Q0 closes it with no redraw');
    await segment(page, 'b').click({ button: 'right' });
    expectEqual(await settingsList(page).isVisible(), true, 'list shown');
    expectEqual(await bitItem(page, 6).isChecked(), true, 'Q6 checked');
    await bitItem(page, 0).click();
    expectEqual(await settingsList(page).isVisible(), false, 'list hidden');
    await expectShown(page, 'a', '16. ,   0x10', 'after choosing Q0');

    step('Invert on changes the readout only');
    await invertBox(page).click();
    await expectShown(page, 'a', '239. ,   0xEF', 'Invert on');
    expectEqual(await downloadSav(page), sav('  16   1   1   8   2  32 128   4', 'TRUE'),
        'the .sav bytes');

    step('next visit: the wiring and Invert are back, nothing lit');
    await page.close();
    page = await openPage(context);
    await expectShown(page, '', '255. ,   0xFF', 'next visit');
    expectEqual(await invertBox(page).isChecked(), true, 'Invert checked');
    expectEqual(await downloadSav(page), sav('  16   1   1   8   2  32 128   4', 'TRUE'),
        'the .sav bytes unchanged');

    step('a lit a rewired to Q1 stays lit until e, also on Q1, is pressed');
    await segment(page, 'a').click();
    await segment(page, 'a').click({ button: 'right' });
    expectEqual(await bitItem(page, 4).isChecked(), true, 'Q4 checked for a');
    await bitItem(page, 1).click();
    await expectShown(page, 'a', '239. ,   0xEF', 'after choosing Q1');
    await segment(page, 'e').click();
    await expectShown(page, 'ae', '237. ,   0xED', 'after e');
    expectEqual(await downloadSav(page), sav('   2   1   1   8   2  32 128   4', 'TRUE'),
        'the .sav bytes');

    step('every press counts: a double click toggles twice, a middle press as a left one');
    await segment(page, 'g').dblclick();
    await expectShown(page, 'ae', '237. ,   0xED', 'after a double click on g');
    await segment(page, 'g').click({ button: 'middle' });
    await expectShown(page, 'aeg', '109. ,   0x6D', 'after a middle press on g');
    await segment(page, 'd').hover();
    await page.mouse.down();
    await page.mouse.move(0, 0);
    await page.mouse.up();
    await expectShown(page, 'adeg', '101. ,   0x65', 'after a press on d released outside');

    step('held Shift, Ctrl or Alt change nothing; side buttons and the wheel do nothing');
    await segment(page, 'f').click({ modifiers: ['Shift', 'Control', 'Alt'] });
    await expectShown(page, 'adefg', '69. ,   0x45', 'after f with modifiers');
    await segment(page, 'f').click({ modifiers: ['Shift'] });
    await expectShown(page, 'adeg', '101. ,   0x65', 'after f again');
    const box = await segment(page, 'f').boundingBox();
    const [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    const input = await context.newCDPSession(page);
    for (const button of ['back', 'forward']) {
        for (const type of ['mousePressed', 'mouseReleased'])
            await input.send('Input.dispatchMouseEvent', { type, button, x, y, clickCount: 1 });
    }
    await page.mouse.move(x, y);
    await page.mouse.wheel(0, 100);
    await expectShown(page, 'adeg', '101. ,   0x65', 'after side buttons and the wheel on f');

    step('a right double click keeps the list open at the same bit and toggles nothing');
    await segment(page, 'h').dblclick({ button: 'right' });
    expectEqual(await settingsList(page).isVisible(), true, 'list shown');
    expectEqual(await bitItem(page, 2).isChecked(), true, 'Q2 checked for h');
    await bitItem(page, 2).click();
    expectEqual(await settingsList(page).isVisible(), true, 'the checked item leaves it shown');
    await segment(page, 'c').click();
    expectEqual(await settingsList(page).isVisible(), false, 'a left press hides it');
    await expectShown(page, 'abcdeg', '100. ,   0x64', 'after c, which shares Q0 with b');

    step('on a touch screen a tap toggles and a long touch opens the list');
    const touch = async (letter, holdMs) => {
        const place = await segment(page, letter).boundingBox();
        const point = { x: place.x + place.width / 2, y: place.y + place.height / 2 };
        await input.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
        await page.waitForTimeout(holdMs);
        await input.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    await touch('f', 800);
    expectEqual(await settingsList(page).isVisible(), true, 'list shown after a long touch on f');
    expectEqual(await bitItem(page, 5).isChecked(), true, 'Q5 checked for f');
    await touch('f', 50);
    expectEqual(await settingsList(page).isVisible(), false, 'a tap hides the list');
    await expectShown(page, 'abcdefg', '68. ,   0x44', 'after a tap on f');

    step('the picture opens the help; Esc closes it; a right click opens nothing');
    const picture = page.getByRole('button', { name: 'Справка' });
    expectEqual(await picture.getAttribute('title'), 'https://segmentor.example.org', 'hint');
    await picture.click({ button: 'right' });
    const help = page.getByRole('dialog', { name: 'Segmentor' });
    expectEqual(await help.isVisible(), false, 'no help after a right click');
    await picture.click();
    expectEqual(await help.isVisible(), true, 'help shown');
    expectEqual(await help.getByText('mailto:').innerText(),
        'Правая кнопка мыши на сегменте - определение бита, ему соответствующего. Проверок на ' +
        'совпадение нет! При выходе сохраняется в .sav файл. Окно определений убирается при ' +
        'клике правой кнопкой мыши.\n\n\nmailto:segmentor@example.org', 'help text');
    await page.keyboard.press('Escape');
    expectEqual(await help.isVisible(), false, 'help closed');
}, { hasTouch: true });
