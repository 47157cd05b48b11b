// Every export the page offers equals segcode's output byte for byte: each format, for the table
// (with and without the point), the font and a text on a display of some digits, with a wiring
// that is not the default, in both polarities, upright, turned, mirrored and both.
import {
    applyWiring, expectEqual, openPage, segcodeOptions, segcodeOutput, setOptions, step,
    testArguments, withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;
const wiring = 'order:gfedcbah';
const optionSets = [
    { invert: false, flip: false, mirror: false },
    { invert: true, flip: true, mirror: false },
    { invert: false, flip: false, mirror: true },
    { invert: true, flip: true, mirror: true },
];
const listings = [
    { what: /^Table/, point: false, args: ['table'] },
    { what: /^Table/, point: true, args: ['table', '--dp'] },
    { what: /^Font/, point: false, args: ['font'] },
    { what: /^Text/, point: false, text: 'Hi 2.5', digits: '8', args: ['text', '--digits', '8', 'Hi 2.5'] },
];

await withBrowser(async (context) => {
    const page = await openPage(context);
    await applyWiring(page, wiring);
    const part = page.getByRole('region', { name: 'Export' });
    const format = part.getByRole('combobox', { name: 'Format' });
    const names = (await format.locator('option').allTextContents()).map((o) => o.split(':')[0]);
    expectEqual(names, ['c', 'hex', 'dec', 'bin', 'csv', 'picture', 'arduino', 'python', 'rust',
        'verilog', 'vhdl', 'asm', 'json'], 'the formats, as segcode names them');

    for (const options of optionSets) {
        step(`Invert ${options.invert ? 'on' : 'off'}, flip ${options.flip ? 'on' : 'off'}, ` +
            `mirror ${options.mirror ? 'on' : 'off'}`);
        await setOptions(page, options);
        for (const listing of listings) {
            await part.getByRole('radio', { name: listing.what }).check();
            await part.getByRole('checkbox', { name: /point/ }).setChecked(listing.point);
            if (listing.text !== undefined) {
                await part.getByRole('textbox', { name: 'Text', exact: true }).fill(listing.text);
                await part.getByRole('spinbutton', { name: /^Digits/ }).fill(listing.digits);
            }
            for (const name of names) {
                await format.selectOption({ index: names.indexOf(name) });
                const expected = segcodeOutput(segcode, [...listing.args, '--format', name,
                    ...segcodeOptions(wiring, options)]);
                const shown = await part.getByRole('textbox', { name: 'Exported text' }).inputValue();
                expectEqual(shown === expected, true, `${listing.args.join(' ')} --format ${name}`);
                if (shown !== expected)
                    console.log(`--- page\n${shown}\n--- segcode\n${expected}`);
            }
        }
    }

    step('a text the display cannot show gives segcode\'s reason and no listing');
    await part.getByRole('radio', { name: /^Text/ }).check();
    await part.getByRole('spinbutton', { name: /^Digits/ }).fill('2');
    await part.getByRole('textbox', { name: 'Text', exact: true }).fill('1234');
    expectEqual(/4 digits/.test(await part.getByRole('alert').textContent()), true,
        'the reason names the digits the text needs');
    expectEqual(await part.getByRole('textbox', { name: 'Exported text' }).inputValue(), '', 'no listing');
});
