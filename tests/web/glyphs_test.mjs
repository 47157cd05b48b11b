// The glyphs part draws each character of the table, the font and a text as the viewer sees it,
// with its byte: the same glyphs, segments and bytes as segcode's csv listing for the same wiring
// and view.
import {
    applyWiring, expectEqual, openPage, openSection, segcodeOptions, segcodeOutput, setOptions,
    step, testArguments, withBrowser,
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

    step('the table, opened after the wiring was set');
    await openSection(page, 'The table');
    expectEqual(await pageRows(part.getByRole('list', { name: 'The table' })),
        segcodeRows(['table']), 'glyphs, segments and bytes');
    step('the font, opened after the wiring was set');
    await openSection(page, 'The font');
    expectEqual(await pageRows(part.getByRole('list', { name: 'The font' })),
        segcodeRows(['font']), 'glyphs, segments and bytes');
    step('the open table follows a change of the wiring');
    await setOptions(page, { ...options, invert: false });
    const followed = await pageRows(part.getByRole('list', { name: 'The table' }));
    await setOptions(page, options);
    expectEqual(followed, segcodeRows(['table']).map((row) => row.replace(/0x([0-9A-F]{2})$/,
        (_, hex) => '0x' + (255 - parseInt(hex, 16)).toString(16).toUpperCase().padStart(2, '0'))),
    'the bytes without Invert');
    step('a text on eight digits');
    await part.getByRole('textbox', { name: 'Text', exact: true }).fill('Hi 2.5');
    await part.getByRole('textbox', { name: /^Digits/ }).fill('8');
    expectEqual(await pageRows(part.getByRole('list', { name: 'A text' })),
        segcodeRows(['text', '--digits', '8', 'Hi 2.5']), 'glyphs, segments and bytes');

    step('a clock and a thermometer, bytes worked by hand under order:abcdefgh');
    await applyWiring(page, 'order:abcdefgh');
    await setOptions(page, { invert: false, flip: false, mirror: false });
    const textRow = part.getByRole('list', { name: 'A text' });
    const handWorked = [
        { text: '12:34', digits: '4', colon: '2', glyphs: ['1', '2:', '3', '4'], codes: ['0x06', '0xDB', '0x4F', '0x66'] },
        { text: '12:34', digits: '4', colon: '2,3', glyphs: ['1', '2:', '3', '4'], codes: ['0x06', '0xDB', '0xCF', '0x66'] },
        { text: '9:41', digits: '4', colon: '2', glyphs: ['blank', '9:', '4', '1'], codes: ['0x00', '0xEF', '0x66', '0x06'] },
        { text: '23°C', digits: '', colon: '', glyphs: ['2', '3', '°', 'C'], codes: ['0x5B', '0x4F', '0x63', '0x39'] },
    ];
    for (const c of handWorked) {
        await part.getByRole('textbox', { name: 'Text', exact: true }).fill(c.text);
        await part.getByRole('textbox', { name: /^Digits/ }).fill(c.digits);
        await part.getByRole('textbox', { name: /^Colon on digits/ }).fill(c.colon);
        const rows = await pageRows(textRow);
        expectEqual(rows.map((row) => row.slice(row.lastIndexOf(' ') + 1)), c.codes,
            `${c.text} on ${c.digits} digits, colon '${c.colon}': bytes`);
        expectEqual(await textRow.getByRole('listitem').evaluateAll(
            (items) => items.map((item) => item.firstChild.nextSibling.textContent)), c.glyphs,
        `${c.text}, colon '${c.colon}': the characters under the pictures`);
    }

    step('a colon with no colon digits: the reason, and no drawing left from before');
    await part.getByRole('textbox', { name: /^Colon on digits/ }).fill('');
    await part.getByRole('textbox', { name: 'Text', exact: true }).fill('12:34');
    expectEqual(/^':' needs Colon on digits/.test(await part.getByRole('alert').textContent()), true,
        'the reason names the field');
    expectEqual(await textRow.getByRole('listitem').count(), 0, 'no drawing');
});
