// The discovery wizard asks for Q0 to Q7 in turn with the byte to put on the port; answering as a
// person looking at a display of known wiring gives that wiring back, the same as segcode discover
// gives for the same answers, also for a display seen turned or in a mirror; Back puts a slip
// right, and one button applies the wiring found.
import {
    expectEqual, invertBox, openPage, segcodeOutput, setOptions, step, testArguments, withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;

// What the viewer sees of each display segment: turned 180 degrees a and d, b and e, c and f
// swap places; in a mirror b and f, c and e.
const turned = { a: 'd', b: 'e', c: 'f', d: 'a', e: 'b', f: 'c', g: 'g', h: 'h' };
const mirrored = { a: 'a', b: 'f', c: 'e', d: 'd', e: 'c', f: 'b', g: 'g', h: 'h' };
const seen = (letter, { flip, mirror }) => {
    let shown = flip ? turned[letter] : letter;
    shown = mirror ? mirrored[shown] : shown;
    return shown;
};

const hex = (v) => `0x${v.toString(16).toUpperCase().padStart(2, '0')}`;
const binary = (v) => `0b${v.toString(2).padStart(8, '0')}`;

const displays = [
    { name: 'an order: wiring, upright', order: 'gfedcbah', invert: false, flip: false, mirror: false },
    { name: 'a bit lighting nothing, low-lit, turned', order: 'abc-defg', invert: true, flip: true,
        mirror: false },
    { name: 'in a mirror', order: 'cehdafbg', invert: false, flip: false, mirror: true },
];

await withBrowser(async (context) => {
    const page = await openPage(context);
    const part = page.getByRole('region', { name: 'Discover a wiring' });
    for (const display of displays) {
        step(display.name);
        await setOptions(page, display);
        await part.getByRole('button', { name: 'Start' }).click();
        expectEqual(await part.getByRole('button', { name: 'Back' }).isDisabled(), true,
            'no step back from Q0');
        const answers = [];
        for (let k = 0; k < 8; ++k) {
            const byte = display.invert ? 255 - (1 << k) : 1 << k;
            const cells = await part.getByRole('cell').allTextContents();
            expectEqual(cells, [hex(byte), String(byte), binary(byte)], `Q${k}'s byte`);
            const lit = display.order[k];
            const answer = lit === '-' ? 'none' : seen(lit, display);
            answers.push(lit === '-' ? '-' : answer);
            // A slip on Q3, put right with Back.
            if (k === 3) {
                await part.getByRole('button', { name: answer === 'h' ? 'g' : 'h', exact: true }).click();
                await part.getByRole('button', { name: 'Back' }).click();
                expectEqual(await part.getByRole('cell').allTextContents(),
                    [hex(byte), String(byte), binary(byte)], 'Back asks about Q3 again');
            }
            await part.getByRole('button', { name: answer, exact: true }).click();
        }
        // Back from the result asks about Q7 again; the same answer gives the same result.
        await part.getByRole('button', { name: 'Back' }).click();
        const q7 = display.invert ? 127 : 128;
        expectEqual(await part.getByRole('cell').allTextContents(), [hex(q7), String(q7), binary(q7)],
            'Back from the result asks about Q7');
        const last = display.order[7];
        await part.getByRole('button', { name: last === '-' ? 'none' : seen(last, display), exact: true })
            .click();
        const options = [...(display.invert ? ['--invert'] : []), ...(display.flip ? ['--flip'] : []),
            ...(display.mirror ? ['--mirror'] : [])];
        const found = JSON.parse(segcodeOutput(segcode, ['discover', '--format', 'json', ...options],
            answers.join('\n') + '\n'));
        const lines = [found.text, found.order ?? found.masks.join(','), ...found.warnings];
        expectEqual(await part.getByRole('figure', { name: 'The wiring found' }).textContent(),
            lines.map((line) => `${line}\n`).join(''), 'the wiring found, as segcode finds it');
        expectEqual(found.order, `order:${display.order}`, 'which is the display\'s wiring');

        await part.getByRole('button', { name: 'Apply this wiring' }).click();
        expectEqual(await page.getByRole('region', { name: 'Wiring' })
            .getByRole('textbox', { name: 'Masks or order:' }).inputValue(), found.order, 'applied');
        await invertBox(page).setChecked(false);
    }
});
