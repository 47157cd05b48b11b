// The page is one file: loading and using it makes exactly one request, for the file itself, and
// with the network blocked it works all the same. Its content policy forbids everything else and
// lets no script evaluate text; any violation would show as a console error, which fails the test.
import {
    expectEqual, openPage, pageUrl, readout, segment, settingsList, step, withBrowser,
} from './browser.mjs';

async function useThePage(page) {
    await segment(page, 'a').click();
    await segment(page, 'b').click({ button: 'right' });
    await page.getByRole('radio', { name: 'Q0' }).click();
    await page.getByRole('button', { name: 'Справка' }).click();
    await page.keyboard.press('Escape');
    await segment(page, 'c').click();
    expectEqual(await readout(page).textContent(), '17. ,   0x11', 'the readout after a and c');
    expectEqual(await settingsList(page).isVisible(), false, 'the list hidden');
}

step('one request, for the file itself');
await withBrowser(async (context) => {
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    const page = await openPage(context);
    await useThePage(page);
    expectEqual(requests, [pageUrl], 'requests made');

    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]')
        .getAttribute('content');
    const directives = Object.fromEntries(policy.split(';').map((directive) => {
        const [name, ...values] = directive.trim().split(/\s+/);
        return [name, values];
    }));
    expectEqual(directives['default-src'], ["'none'"], 'default-src');
    expectEqual(directives['script-src'].filter((v) => !v.startsWith("'sha256-")),
        ["'wasm-unsafe-eval'"], 'script-src: hashes and WebAssembly only');
    expectEqual(directives['style-src'].every((v) => v.startsWith("'sha256-")), true,
        'style-src: hashes only');
    expectEqual(policy.includes('unsafe-inline') || policy.includes("'unsafe-eval'"), false,
        'neither unsafe-inline nor unsafe-eval');
});

step('with the network blocked');
await withBrowser(async (context) => {
    await context.setOffline(true);
    const blocked = [];
    await context.route('**/*', (route) => {
        if (route.request().url() === pageUrl)
            return route.continue();
        blocked.push(route.request().url());
        return route.abort();
    });
    const page = await openPage(context);
    await useThePage(page);
    expectEqual(blocked, [], 'requests blocked');
});
