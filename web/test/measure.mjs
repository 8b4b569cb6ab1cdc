// The browser edition's size and speed beside the native program's, printed as a table:
// WebAssembly and script gzipped, the page ready to size on a cold load (median of five fresh
// browser contexts), and the same batch of sizing runs with noise and the same balancing of
// 1 000 circuits, in the page and natively (median of five runs each).
//   node measure.mjs BUILD_WEB_DIR NATIVE_BIN_DIR
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {serve, launch, openPage} from './harness.mjs';

const [webDir, nativeBin] = process.argv.slice(2).map((p) => path.resolve(p));
const site = path.join(webDir, 'site');
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gz = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), {level: 9}).length;

const sizes = {};
for (const file of ['quelm.wasm', 'quelm.js', 'page.js', 'page.css', 'index.html']) sizes[file] = gz(file);
console.log('gzipped bytes:', JSON.stringify(sizes));
console.log(`WebAssembly + scripts gzipped: ${sizes['quelm.wasm'] + sizes['quelm.js'] + sizes['page.js']} bytes`);

// The workloads: 200 duties with noise, and 1 000 circuits.
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quelm-measure-'));
let duties = 'name,dp,flow,noise,p1,temp\n';
for (let i = 0; i < 200; ++i)
    duties += `D${i},${(5 + (i % 40) * 2.5).toFixed(1)}kPa,${(0.2 + (i % 23) * 0.35).toFixed(2)}m3/h,yes,${2 + (i % 5)}bar,${40 + (i % 9) * 7}C\n`;
let circuits = 'circuit,flow,dp\n';
for (let i = 0; i < 1000; ++i)
    circuits += `C${i},${(0.3 + (i % 37) * 0.11).toFixed(2)}m3/h,${(8 + (i % 53) * 0.9).toFixed(1)}kPa\n`;
fs.writeFileSync(path.join(work, 'duties.csv'), duties);
fs.writeFileSync(path.join(work, 'circuits.csv'), circuits);
const runs = {
    sizing: ['size', '--batch', 'duties.csv', '--format', 'json'],
    balancing: ['balance', 'circuits.csv', '--noise-check', '--format', 'json'],
};
function nativeMs(args) {
    const times = [];
    for (let i = 0; i < 5; ++i) {
        const start = process.hrtime.bigint();
        spawnSync(path.join(nativeBin, 'quelm-cli'), args, {cwd: work});
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return median(times);
}

const server = await serve(site);
const browser = await launch();
try {
    const loads = [];
    for (let i = 0; i < 5; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({width: 1280, height: 800});
        await page.goto(server.url + '/index.html', {waitUntil: 'load'});
        await page.waitForFunction(() => window.quelm && window.quelm.ready, {timeout: 30000});
        loads.push(await page.evaluate(() => window.quelm.readyAt));
        await context.close();
    }
    console.log(`ready to size, cold: median ${median(loads).toFixed(0)} ms of ${loads.map((t) => t.toFixed(0)).join(', ')}`);

    const page = await openPage(browser, server.url + '/index.html');
    await page.evaluate((d, c) => {
        window.quelm.writeFile('/home/web_user/duties.csv', new TextEncoder().encode(d));
        window.quelm.writeFile('/home/web_user/circuits.csv', new TextEncoder().encode(c));
    }, duties, circuits);
    const startup = nativeMs(['--version']);
    console.log(`native quelm-cli start-up (--version): ${startup.toFixed(1)} ms, not taken off below`);
    for (const [name, args] of Object.entries(runs)) {
        const inPage = await page.evaluate((a) => {
            const times = [];
            for (let i = 0; i < 5; ++i) {
                const start = performance.now();
                const result = window.quelm.cli(a);
                if (result.code !== 0) throw new Error(result.stderr);
                times.push(performance.now() - start);
            }
            return times.sort((x, y) => x - y)[2];
        }, args);
        const native = nativeMs(args);
        console.log(`${name}: page ${inPage.toFixed(1)} ms, native ${native.toFixed(1)} ms, ` +
                    `ratio ${(inPage / native).toFixed(2)} (${args.join(' ')})`);
    }
} finally {
    await browser.close();
    server.close();
}
