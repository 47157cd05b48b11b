// Makes the README's picture of the browser page, docs/web-page.png: its top, with a 2 composed,
// the Settings list open for segment b, and the wiring below.
// Usage: node tools/web_screenshot.mjs PAGE DRIVER_DIR OUTPUT.png
//   (PAGE: build-web/segmentor.html; DRIVER_DIR: build/tests/web/browser-driver after make test)
import {
    openPage, segment, testArguments, withBrowser,
} from '../tests/web/browser.mjs';

const [output] = testArguments;

await withBrowser(async (context) => {
    const page = await openPage(context);
    for (const letter of 'abdeg')
        await segment(page, letter).click();
    await segment(page, 'b').click({ button: 'right' });
    await page.mouse.move(0, 0);
    await page.screenshot({ path: output });
}, { viewport: { width: 720, height: 1000 } });
