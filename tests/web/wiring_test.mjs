// The wiring part shows the wiring in force as segcode's wiring command does: each segment's port
// bits and mask, and the same warnings; a wiring typed as masks or as an order: string is read as
// segcode reads --wiring, and one it cannot read changes nothing. The wiring and how the display is
// seen are there on the next visit.
import {
    applyWiring, bitItem, expectEqual, invertBox, litSegments, openPage, openSection, readout,
    segcodeOutput, segment, step, testArguments, withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE.
const [segcode] = testArguments;

// The wiring as rows of "segment port-bits mask" and the warnings' sentences, from the page ...
async function report(page) {
    const rows = [];
    for (const row of await page.getByRole('table', { name: 'Wiring' }).getByRole('row').all())
        rows.push((await row.getByRole('cell').or(row.getByRole('rowheader')).allTextContents()).join(' '));
    const warnings = await page.getByRole('list', { name: 'Warnings' }).getByRole('listitem')
        .allTextContents();
    return { rows: rows.filter((row) => row !== ''), warnings };
}

// ... and from segcode's table.
function segcodeReport(wiring) {
    const lines = segcodeOutput(segcode, ['wiring', '--wiring', wiring]).trim().split('\n');
    const warnings = lines.filter((line) => line.startsWith('warning: '))
        .map((line) => line.slice('warning: '.length));
    return {
        rows: lines.slice(1, 9).map((line) => line.trim().split(/\s+/).join(' ')),
        warnings: warnings.length ? warnings : ['none'],
    };
}
const editField = (page) => page.getByRole('region', { name: 'Wiring' })
    .getByRole('textbox', { name: 'Masks or order:' });

// The editor shows the order: form where the wiring has one, else the masks.
function editorForm(wiring) {
    try {
        return segcodeOutput(segcode, ['wiring', '--wiring', wiring, '--format', 'order']).trim();
    } catch {
        return segcodeOutput(segcode, ['wiring', '--wiring', wiring, '--format', 'masks']).trim();
    }
}

const wirings = [
    { name: 'the default, as masks', wiring: '16,64,1,8,2,32,128,4', invert: false },
    { name: 'an order: string', wiring: 'order:abcdefgh', invert: true },
    { name: 'a shared bit, a bit for nothing, a segment on none', wiring: '1,1,0,8,2,32,128,4',
        invert: false },
    { name: 'port bit names and a segment on two bits', wiring: 'Q0,Q1,Q2,Q3,Q4,Q5,Q6,3',
        invert: true },
    { name: 'an order: string with an unused bit', wiring: 'order:-bcdefgh', invert: false },
];

await withBrowser(async (context) => {
    const page = await openPage(context);
    for (const { name, wiring, invert } of wirings) {
        step(name);
        await invertBox(page).setChecked(invert);
        await applyWiring(page, wiring);
        expectEqual(await report(page), segcodeReport(wiring), 'the report');
        expectEqual(await editField(page).inputValue(), editorForm(wiring), 'the editor');
    }

    step('a wiring segcode cannot read is refused with its reason, and nothing changes');
    const before = await report(page);
    for (const wrong of ['1,2,3', 'order:abcdefgz', 'order:aacdefgh', '1,2,4,8,16,32,64,256']) {
        await applyWiring(page, wrong);
        const alert = await page.getByRole('region', { name: 'Wiring' }).getByRole('alert').textContent();
        expectEqual(alert.length > 0, true, `a reason for ${wrong}`);
        expectEqual(await report(page), before, `the wiring after ${wrong}`);
    }

    step('a new wiring redraws the digit with the port byte kept');
    await invertBox(page).setChecked(false);
    await applyWiring(page, '16,64,1,8,2,32,128,4');
    await segment(page, 'a').click();
    await applyWiring(page, 'order:abcdefgh');
    expectEqual(await litSegments(page), 'e', 'segments lit: e is on Q4 now');
    expectEqual(await readout(page).textContent(), '16. ,   0x10', 'readout');

    step('a bit chosen in the Settings list shows in the report at once');
    await segment(page, 'b').click({ button: 'right' });
    await bitItem(page, 7).click();
    expectEqual(await report(page), segcodeReport('1,128,4,8,16,32,64,128'), 'the report');

    step('the wiring, flip and mirror are there on the next visit');
    const view = (p, name) => p.getByRole('region', { name: 'Wiring' })
        .getByRole('checkbox', { name: new RegExp(`^${name}`) });
    const views = async (p) => [await view(p, 'Flip').isChecked(), await view(p, 'Mirror').isChecked()];
    await view(page, 'Flip').check();
    await view(page, 'Mirror').check();
    await page.close();
    let next = await openPage(context);
    expectEqual(await report(next), segcodeReport('1,128,4,8,16,32,64,128'), 'the report');
    expectEqual(await views(next), [true, true], 'flip and mirror');
    await openSection(next, 'Export');
    const exported = next.getByRole('region', { name: 'Export' })
        .getByRole('textbox', { name: 'Exported text' });
    expectEqual((await exported.inputValue()).includes('display turned 180 degrees and seen in a ' +
        'mirror'), true, 'and the export is made for them');
    await view(next, 'Flip').uncheck();
    await next.close();
    next = await openPage(context);
    expectEqual(await views(next), [false, true], 'mirror alone');
});
