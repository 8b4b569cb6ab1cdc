// What the browser tests and the measurements share: a static server on the loopback
// address for the served page, Debian's Chromium started headless, and a page opened until
// its C++ is ready.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// Serves `root` on 127.0.0.1 at a free port; {url, close()}.
export function serve(root) {
    const server = http.createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        const file = path.join(root, name === '/' ? 'index.html' : path.normalize(name));
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            response.writeHead(404);
            response.end();
            return;
        }
        response.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                                 'Cache-Control': 'no-cache'});
        fs.createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => resolve({
            url: `http://127.0.0.1:${server.address().port}`,
            close: () => server.close(),
        }));
    });
}

// Debian's Chromium, headless; never a browser of puppeteer's own.
export function launch() {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--lang=en-US'],
    });
}

// A page at 1280 x 800 whose C++ is ready.
export async function openPage(browserOrContext, url, viewport = {width: 1280, height: 800}) {
    const page = await browserOrContext.newPage();
    await page.setViewport(viewport);
    page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.quelm && window.quelm.ready, {timeout: 30000});
    return page;
}
