// The glyphs part draws each character of the table, the font and a text as the viewer sees it,
// with its byte: the same glyphs, segments and bytes as segcode's csv listing for the same wiring
// and view.
import {
    applyWiring, expectEqual, openPage, segcodeOptions, segcodeOutput, setOptions, step,
    testArguments, withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;
const wiring = 'order:gfedcbah';
const options = { invert: true, flip: true, mirror: false };

// segcode's csv rows as "glyph segments hex"; a quoted glyph stands unquoted.
function segcodeRows(args) {
    return segcodeOutput(segcode, [...args, '--format', 'csv', ...segcodeOptions(wiring, options)])
        .trim().split('\n').slice(1).map((line) => {
            const fields = line.match(/^("(?:[^"]|"")*"|[^,]*),([a-h]*),\d+,(0x[0-9A-F]{2}),/);
            const glyph = fields[1].startsWith('"') ? fields[1].slice(1, -1).replace(/""/g, '"')
                : fields[1];
            return `${glyph} ${fields[2]} ${fields[3]}`;
        });
}

// The pictures of a list as "glyph segments hex": the picture's name gives the glyph and the
// byte, its lit bars the segments.
async function pageRows(list) {
    const rows = [];
    for (const picture of await list.getByRole('img').all()) {
        const name = await picture.getAttribute('aria-label');
        const lit = await picture.evaluate((svg) => [...svg.children]
            .map((bar, i) => (getComputedStyle(bar).fill === 'rgb(255, 0, 0)' ? 'abcdefgh'[i] : ''))
            .join(''));
        const [glyph, code] = [name.slice(0, name.lastIndexOf(' ')), name.slice(name.lastIndexOf(' ') + 1)];
        rows.push(`${glyph} ${lit} ${code}`);
    }
    return rows;
}

await withBrowser(async (context) => {
    const page = await openPage(context);
    await applyWiring(page, wiring);
    await setOptions(page, options);
    const part = page.getByRole('region', { name: 'Glyphs' });

    step('the table');
    expectEqual(await pageRows(part.getByRole('list', { name: 'The table' })),
        segcodeRows(['table']), 'glyphs, segments and bytes');
    step('the font');
    expectEqual(await pageRows(part.getByRole('list', { name: 'The font' })),
        segcodeRows(['font']), 'glyphs, segments and bytes');
    step('a text on eight digits');
    await part.getByRole('textbox', { name: 'Text' }).fill('Hi 2.5');
    await part.getByRole('spinbutton', { name: /^Digits/ }).fill('8');
    expectEqual(await pageRows(part.getByRole('list', { name: 'A text' })),
        segcodeRows(['text', '--digits', '8', 'Hi 2.5']), 'glyphs, segments and bytes');
});
