// Makes the README's pictures of the browser page: docs/web-page.png, its top on a desktop screen
// with a 2 composed, the Settings list open for segment b and the wiring below; and
// docs/web-phone.png, the same on a phone held upright, where the list opens as a sheet along the
// bottom of the screen.
// Usage: node tools/web_screenshot.mjs PAGE DRIVER_DIR OUTPUT.png PHONE_OUTPUT.png
//   (PAGE: build-web/segmentor.html; DRIVER_DIR: build/tests/web/browser-driver after make test)
import {
    openPage, segment, testArguments, withBrowser,
} from '../tests/web/browser.mjs';

const [output, phoneOutput] = testArguments;

async function picture(context, file) {
    const page = await openPage(context);
    for (const letter of 'abdeg')
        await segment(page, letter).click();
    await segment(page, 'b').click({ button: 'right' });
    await page.mouse.move(0, 0);
    await page.screenshot({ path: file });
}

await withBrowser((context) => picture(context, output), { viewport: { width: 720, height: 1000 } });
await withBrowser((context) => picture(context, phoneOutput),
    { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, hasTouch: true });
