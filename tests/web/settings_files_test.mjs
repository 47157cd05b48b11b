// Opening hand-edited settings files gives the wiring and Invert choice the window reads from
// them, and says what the reader repaired: the page's Download after Open must equal what
// segcode, which reads with the window's own reader, writes back in the window's form for the same
// file, and the page's repairs must be segcode's warnings for it. Among the files are the hostile
// ones: empty, binary, with a byte-order mark, with a 0x1A in the middle, one short line. The
// Default wiring button brings the window's first start back, and what is kept in the browser is
// read with its repairs told.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
    downloadSav, expectEqual, fail, invertBox, openPage, openSav, readout, step, testArguments,
    withBrowser,
} from './browser.mjs';

// Arguments after the common ones: SEGCODE SEEDS_FOLDER.
const [segcode, seedsFolder] = testArguments;
const seeds = fs.readdirSync(seedsFolder).filter((name) => name.endsWith('.sav')).sort();
if (seeds.length === 0)
    fail(`no .sav files in ${seedsFolder}`);

// segcode's settings file and its warnings about the file, each without the words that name it.
function segcodeReading(file) {
    const run = spawnSync(segcode, ['wiring', '--sav', file, '--format', 'sav'], { encoding: 'latin1' });
    if (run.status !== 0)
        fail(`segcode wiring --sav ${file}: ${run.stderr}`);
    const prefix = `segcode: warning: the settings file '${file}': `;
    const warnings = run.stderr.split('\n').filter((line) => line)
        .map((line) => (line.startsWith(prefix) ? line.slice(prefix.length) : `unexpected: ${line}`));
    return { sav: run.stdout, warnings };
}

const report = (page) => page.getByRole('region', { name: 'Settings file' }).getByRole('status');
const repairs = async (page) =>
    Buffer.from((await report(page).getByRole('listitem').allTextContents()).join('\n'), 'utf8')
        .toString('latin1').split('\n').filter((line) => line);

await withBrowser(async (context) => {
    const page = await openPage(context);
    for (const name of seeds) {
        step(name);
        const file = path.join(seedsFolder, name);
        const expected = segcodeReading(file);
        await openSav(page, file);
        expectEqual(await downloadSav(page), expected.sav, 'the wiring and Invert read');
        expectEqual(await repairs(page), expected.warnings, 'the repairs, as segcode warns of them');
        const invert = expected.sav.includes('TRUE');
        expectEqual(await invertBox(page).isChecked(), invert, 'the Invert box');
        expectEqual(await readout(page).textContent(), invert ? '255. ,   0xFF' : '0. ,   0x00',
            'the readout after opening');
    }

    step('a stored wiring that needed repairs is told of on the next visit');
    await openSav(page, path.join(seedsFolder, 'byte-order-mark.sav'));
    const kept = await downloadSav(page);
    await page.close();
    let next = await openPage(context);
    expectEqual(await downloadSav(next), kept, 'the wiring kept');
    expectEqual(await report(next).getByRole('paragraph').textContent(), '', 'nothing said of it');
    await next.evaluate(() => localStorage.setItem('segmentor.sav', '\u00ef\u00bb\u00bf  16  64 junk'));
    await next.close();
    next = await openPage(context);
    expectEqual(await report(next).getByRole('paragraph').textContent(),
        'The wiring kept in this browser is read with these repairs:', 'what is said');
    expectEqual((await report(next).getByRole('listitem').allTextContents()).length, 3,
        'the mark, the field that is no number, and the end of data');

    step('Default wiring brings back the first start');
    await invertBox(next).check();
    await next.getByRole('button', { name: 'Default wiring' }).click();
    expectEqual(await downloadSav(next), '  16  64   1   8   2  32 128   4\r\nFALSE\r\n',
        'the default wiring, Invert off');
    expectEqual(await invertBox(next).isChecked(), false, 'the Invert box');
    await next.close();
    next = await openPage(context);
    expectEqual(await downloadSav(next), '  16  64   1   8   2  32 128   4\r\nFALSE\r\n',
        'and it is kept');

    step('a file too large to be a settings file is not read');
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'segmentor-sav-'));
    try {
        const large = path.join(folder, 'large.sav');
        fs.writeFileSync(large, Buffer.alloc(50 * 1024 * 1024, ' '));
        await openSav(next, large);
        expectEqual(await report(next).getByRole('paragraph').textContent(),
            '\'large.sav\' is not opened: the file has 52428800 bytes, more than the 65536 any ' +
            'settings file may have.', 'what is said');
        expectEqual(await downloadSav(next), '  16  64   1   8   2  32 128   4\r\nFALSE\r\n',
            'the wiring unchanged');
    } finally {
        fs.rmSync(folder, { recursive: true, force: true });
    }
});
