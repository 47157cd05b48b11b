// Opening hand-edited settings files gives the wiring and Invert choice the window reads from
// them: the page's Download after Open must equal what segcode, which reads with the window's own
// reader, writes back in the window's form for the same file.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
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

await withBrowser(async (context) => {
    const page = await openPage(context);
    for (const name of seeds) {
        step(name);
        const file = path.join(seedsFolder, name);
        const expected = execFileSync(segcode, ['wiring', '--sav', file, '--format', 'sav'])
            .toString('latin1');
        await openSav(page, file);
        expectEqual(await downloadSav(page), expected, 'the wiring and Invert read');
        const invert = expected.includes('TRUE');
        expectEqual(await invertBox(page).isChecked(), invert, 'the Invert box');
        expectEqual(await readout(page).textContent(), invert ? '255. ,   0xFF' : '0. ,   0x00',
            'the readout after opening');
    }
});
