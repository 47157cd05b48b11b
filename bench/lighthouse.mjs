// Audits the browser page with Lighthouse's mobile settings, its default: a mid-range phone's
// screen, its processor simulated four times slower than this machine's and a slow 4G network.
// The page is served from this machine's loopback address alone, as a web server would serve the
// file, uncompressed; Debian's chromium runs with everything that would reach another host off and
// a new profile for each run. Prints "name value" lines for run.sh: the median of each figure over
// the runs.
// Usage: node lighthouse.mjs PAGE NODE_MODULES_FOLDER RUNS
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

const [pagePath, modulesFolder, runsText] = process.argv.slice(2);
const runs = Number(runsText);
const require = createRequire(path.join(path.resolve(modulesFolder), 'package.json'));
const { default: lighthouse } = await import(pathToFileURL(require.resolve('lighthouse')).href);
const chromeLauncher = await import(pathToFileURL(require.resolve('chrome-launcher')).href);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const page = fs.readFileSync(pagePath);
const server = http.createServer((request, response) => {
    if (request.url !== '/segmentor.html') {
        response.writeHead(404).end();
        return;
    }
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(page);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/segmentor.html`;

const figures = {
    performance: [], accessibility: [], best_practices: [], fcp_ms: [], lcp_ms: [], tbt_ms: [],
    cls: [], speed_index_ms: [], dom_elements: [],
};
for (let run = 0; run < runs; ++run) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'segmentor-lighthouse-'));
    const chrome = await chromeLauncher.launch({
        chromePath: '/usr/bin/chromium',
        userDataDir: profile,
        chromeFlags: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
            '--no-first-run', '--disable-background-networking', '--disable-component-update',
            '--disable-sync'],
    });
    try {
        const { lhr } = await lighthouse(url, {
            port: chrome.port, output: 'json', logLevel: 'error',
            onlyCategories: ['performance', 'accessibility', 'best-practices'],
        });
        const audit = (id) => lhr.audits[id].numericValue;
        figures.performance.push(lhr.categories.performance.score);
        figures.accessibility.push(lhr.categories.accessibility.score);
        figures.best_practices.push(lhr.categories['best-practices'].score);
        figures.fcp_ms.push(audit('first-contentful-paint'));
        figures.lcp_ms.push(audit('largest-contentful-paint'));
        figures.tbt_ms.push(audit('total-blocking-time'));
        figures.cls.push(audit('cumulative-layout-shift'));
        figures.speed_index_ms.push(audit('speed-index'));
        figures.dom_elements.push(audit('dom-size'));
    } finally {
        await chrome.kill();
        fs.rmSync(profile, { recursive: true, force: true });
    }
}
server.close();
for (const [name, values] of Object.entries(figures))
    console.log(`${name} ${median(values)}`);
