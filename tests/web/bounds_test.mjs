// Every input the page takes is bounded by the same code as segcode's: huge or wrong Digits, a
// megabyte of text, a megabyte of wiring and a pasted colon field each give their message as soon
// as the field's handler has run, quoting no more than a short piece of the input, with no page
// error; no output box keeps a listing of an input that is gone, Copy and Download wait while an
// error shows, and the page works as before once the input is put right.
import { spawnSync } from 'node:child_process';
import {
    applyWiring, expectEqual, openPage, openSection, step, testArguments, withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;
const megabyte = 1 << 20;
// The longest message a bounded quote leaves room for.
const longestMessage = 200;

// segcode's message for the arguments, without "segcode: ".
function segcodeError(args) {
    const run = spawnSync(segcode, args, { encoding: 'utf8' });
    expectEqual(run.status, 2, `segcode ${args.join(' ').slice(0, 40)} is refused`);
    return run.stderr.trim().replace(/^segcode: /, '');
}

await withBrowser(async (context) => {
    const page = await openPage(context);
    await openSection(page, 'Export');
    const glyphs = page.getByRole('region', { name: 'Glyphs' });
    const exports = page.getByRole('region', { name: 'Export' });
    const output = exports.getByRole('textbox', { name: 'Exported text' });
    const field = (part, name) => part.getByRole('textbox', { name, exact: true });
    const digits = (part) => part.getByRole('textbox', { name: /^Digits/ });
    const copy = exports.getByRole('button', { name: 'Copy', exact: true });
    const download = exports.getByRole('button', { name: 'Download', exact: true });

    // A good listing first, so that a stale one would show.
    async function goodListing() {
        await field(exports, 'Text').fill('12.5');
        await digits(exports).fill('4');
        await exports.getByRole('textbox', { name: /^Colon on digits/ }).fill('');
        expectEqual((await output.inputValue()).includes('segment_text[4]'), true, 'a listing');
        expectEqual(await download.isEnabled(), true, 'Download ready');
    }

    // After the input, the message is there, the box empty and Copy and Download disabled.
    async function expectRefused(message, what) {
        const alert = await exports.getByRole('alert').textContent();
        expectEqual(alert, message, `${what}: the message`);
        expectEqual(alert.length <= longestMessage, true, `${what}: a short message`);
        expectEqual(await output.inputValue(), '', `${what}: no listing left`);
        expectEqual([await copy.isEnabled(), await download.isEnabled()], [false, false],
            `${what}: Copy and Download wait`);
    }

    await exports.getByRole('radio', { name: /^Text/ }).check();
    await exports.getByRole('combobox', { name: 'Format' }).selectOption({ index: 0 });

    step('Digits out of 1 to 255, as segcode bounds --digits');
    for (const wrong of ['256', '5000', '-1', '2.5', '1e2', '0', '100000']) {
        await goodListing();
        await digits(exports).fill(wrong);
        const said = segcodeError(['text', '12.5', '--digits', wrong]).replace(/^--digits: /, '');
        await expectRefused(`Digits: ${said}`, `Digits ${wrong}`);
    }

    step('a megabyte of text');
    await goodListing();
    await digits(exports).fill('');
    await field(exports, 'Text').fill('8'.repeat(megabyte));
    await expectRefused('the text is longer than 1000 characters', 'a megabyte of text');
    step('a text of more digits than any display, as segcode says');
    await goodListing();
    await digits(exports).fill('');
    await field(exports, 'Text').fill('8'.repeat(256));
    await expectRefused(segcodeError(['text', '8'.repeat(256)]), '256 digits');

    step('a pasted colon field is quoted in a short piece');
    await goodListing();
    const pasted = `1,2,${'3'.repeat(110000)}`;
    await exports.getByRole('textbox', { name: /^Colon on digits/ }).fill(pasted);
    await expectRefused(`Colon on digits: '${pasted.slice(0, 40)}'... is not one or two digits ` +
        'from 1 to 255, such as 2 or 2,3', 'a pasted colon field');

    step('the export works again');
    await goodListing();
    expectEqual(await copy.isEnabled(), true, 'Copy ready');

    step('Digits 100000 in the glyphs part');
    await field(glyphs, 'Text').fill('12.5');
    await digits(glyphs).fill('100000');
    expectEqual(await glyphs.getByRole('alert').textContent(),
        'Digits: \'100000\' is not a number of digits from 1 to 255', 'the message');
    const textRow = glyphs.getByRole('list', { name: 'A text' });
    expectEqual(await textRow.getByRole('listitem').count(), 0, 'no digits drawn');
    await digits(glyphs).fill('255');
    expectEqual(await textRow.getByRole('listitem').count(), 255, 'the widest display drawn');
    await digits(glyphs).fill('4');
    expectEqual(await textRow.getByRole('listitem').count(), 4, 'then four digits');

    step('a megabyte of wiring');
    const wiring = page.getByRole('region', { name: 'Wiring' });
    const editor = wiring.getByRole('textbox', { name: 'Masks or order:' });
    await applyWiring(page, `16,${' '.repeat(megabyte)}64,1,8,2,32,128,4`);
    const said = segcodeError(['wiring', '--wiring', `16,${' '.repeat(300)}64,1,8,2,32,128,4`]);
    expectEqual(await wiring.getByRole('alert').textContent(), said.replace(/^--wiring: /, ''),
        'segcode\'s message');
    await applyWiring(page, 'ORDER:abcdefgh');
    expectEqual(await wiring.getByRole('alert').textContent(), '', 'a wiring is taken again');
    expectEqual(await editor.inputValue(), 'order:abcdefgh', 'the keyword in either case');
});
