// Every export the page offers equals segcode's output byte for byte, but for the names of the
// choices in its opening comment, where the page names its own fields and switches: each format,
// for the table (with and without the point), the font and a text on a display of some digits,
// with and without a colon, with a wiring that is not the default, in both polarities, upright,
// turned, mirrored and both.
import {
    applyWiring, expectEqual, openPage, openSection, segcodeOptions, segcodeOutput, setOptions,
    step, testArguments, withBrowser,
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
    { what: /^Text/, point: false, text: 'Hi 2.5', digits: '8', colon: '', args: ['text', '--digits', '8', 'Hi 2.5'] },
    {
        what: /^Text/, point: false, text: '12:34', digits: '4', colon: '2',
        args: ['text', '--digits', '4', '--colon', '2', '12:34'],
    },
    {
        what: /^Text/, point: false, text: '1:234', digits: '', colon: '3,1',
        args: ['text', '--colon', '3,1', '1:234'],
    },
];

// segcode's listing with the choices named as the page names them: the options in brackets in
// its opening comment become the page's fields and switches.
function pageChoiceNames(listing) {
    return listing.replace(/\((--[a-z][^)]*)\)/g, (_, options) => `(${options
        .replace('--invert', 'Invert').replace('--flip', 'Flip').replace('--mirror', 'Mirror')
        .replace('--colon', 'Colon on digits')})`);
}

await withBrowser(async (context) => {
    const page = await openPage(context);
    await applyWiring(page, wiring);
    const part = page.getByRole('region', { name: 'Export' });
    await openSection(page, 'Export');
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
                await part.getByRole('textbox', { name: /^Digits/ }).fill(listing.digits);
                await part.getByRole('textbox', { name: /^Colon on digits/ }).fill(listing.colon);
            }
            for (const name of names) {
                await format.selectOption({ index: names.indexOf(name) });
                const expected = pageChoiceNames(segcodeOutput(segcode, [...listing.args,
                    '--format', name, ...segcodeOptions(wiring, options)]));
                const shown = await part.getByRole('textbox', { name: 'Exported text' }).inputValue();
                expectEqual(shown === expected, true, `${listing.args.join(' ')} --format ${name}`);
                if (shown !== expected)
                    console.log(`--- page\n${shown}\n--- segcode\n${expected}`);
            }
        }
    }

    step('a text the display cannot show gives segcode\'s reason and no listing');
    await part.getByRole('radio', { name: /^Text/ }).check();
    await part.getByRole('textbox', { name: /^Digits/ }).fill('2');
    await part.getByRole('textbox', { name: 'Text', exact: true }).fill('1234');
    expectEqual(/4 digits/.test(await part.getByRole('alert').textContent()), true,
        'the reason names the digits the text needs');
    expectEqual(await part.getByRole('textbox', { name: 'Exported text' }).inputValue(), '', 'no listing');

    step('a colon that no digit is said to carry, or digits that are not such, give the reason and no listing');
    const colonFaults = [
        { text: '12:34', colon: '', reason: /^':' needs Colon on digits/ },
        { text: '1:234', colon: '2', reason: /^the colon falls after digit 1; Colon on digits says digit 2$/ },
        {
            text: '12:34', colon: '2,5',
            reason: /^Colon on digits says digits 2 and 5, and the text takes 4 digits$/,
        },
        { text: '12:34', colon: '2,x', reason: /^Colon on digits: '2,x' is not one or two digits/ },
        { text: '12:34', colon: '2,2', reason: /^Colon on digits: digit 2 is given twice$/ },
    ];
    await part.getByRole('textbox', { name: /^Digits/ }).fill('4');
    for (const fault of colonFaults) {
        await part.getByRole('textbox', { name: 'Text', exact: true }).fill('1');
        await part.getByRole('textbox', { name: /^Colon on digits/ }).fill(fault.colon);
        await part.getByRole('textbox', { name: 'Text', exact: true }).fill(fault.text);
        const reason = await part.getByRole('alert').textContent();
        expectEqual(fault.reason.test(reason), true, `${fault.text} with colon '${fault.colon}': ${reason}`);
        expectEqual(await part.getByRole('textbox', { name: 'Exported text' }).inputValue(), '',
            `${fault.text} with colon '${fault.colon}': no listing`);
    }

    step('a download is named after the listing and ends as its format\'s files do');
    await part.getByRole('textbox', { name: /^Colon on digits/ }).fill('');
    await part.getByRole('textbox', { name: 'Text', exact: true }).fill('12.5');
    for (const [what, name, file] of [[/^Table/, 'python', 'segment_codes.py'],
        [/^Font/, 'vhdl', 'segment_font.vhd'], [/^Text/, 'csv', 'segment_text.csv'],
        [/^Text/, 'picture', 'segment_text.txt']]) {
        await part.getByRole('radio', { name: what }).check();
        await format.selectOption({ index: names.indexOf(name) });
        const [download] = await Promise.all([page.waitForEvent('download'),
            part.getByRole('button', { name: 'Download' }).click()]);
        expectEqual(download.suggestedFilename(), file, `${name} file name`);
    }
});
