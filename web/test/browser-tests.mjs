// The browser edition in Debian's headless Chromium, driven by puppeteer-core: quelm.cli against
// the native quelm-cli, a project through the page and back to the native program, a
// balancing, the German page, the report's print pages, the one-file page from file://, and
// the served page offline after a first visit. Screenshots of the pages go to
// build-web/screenshots/ for a person to look at.
//   node browser-tests.mjs SOURCE_DIR BUILD_WEB_DIR NATIVE_BIN_DIR
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve, launch, openPage} from './harness.mjs';

const [sourceDir, webDir, nativeBin] = process.argv.slice(2).map((p) => path.resolve(p));
const quelmCli = path.join(nativeBin, 'quelm-cli');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quelm-web-test-'));
const shots = path.join(webDir, 'screenshots');
fs.mkdirSync(shots, {recursive: true});

const results = [];
async function test(name, body) {
    const started = Date.now();
    try {
        await body();
        results.push([name, true]);
        console.log(`[ PASS ] ${name} (${Date.now() - started} ms)`);
    } catch (error) {
        results.push([name, false]);
        console.log(`[ FAIL ] ${name}\n${error.stack || error}`);
    }
}

// The native program, run in the test's folder.
function native(args) {
    const run = spawnSync(quelmCli, args, {cwd: work, env: {...process.env, LC_ALL: 'C.UTF-8'}});
    return {code: run.status, stdout: run.stdout, stderr: run.stderr.toString('utf8')};
}

// Two JSON values alike: the same texts and structure, numbers within 1e-12 relative.
function assertJsonClose(actual, expected, where = '$') {
    if (typeof expected === 'number' && typeof actual === 'number') {
        const scale = Math.max(Math.abs(expected), Math.abs(actual));
        assert.ok(Math.abs(actual - expected) <= 1e-12 * scale,
                  `${where}: ${actual} differs from ${expected}`);
        return;
    }
    if (Array.isArray(expected)) {
        assert.ok(Array.isArray(actual), `${where}: not an array`);
        assert.equal(actual.length, expected.length, `${where}: length`);
        expected.forEach((e, i) => assertJsonClose(actual[i], e, `${where}[${i}]`));
        return;
    }
    if (expected && typeof expected === 'object') {
        assert.deepEqual(Object.keys(actual), Object.keys(expected), `${where}: members`);
        for (const key of Object.keys(expected)) assertJsonClose(actual[key], expected[key], `${where}.${key}`);
        return;
    }
    assert.equal(actual, expected, where);
}

// The page's quelm.cli against the native program: exit code and stderr exactly; stdout
// exactly, or for json with numbers to 1e-12 relative.
async function compareCli(page, args, json) {
    const mine = await page.evaluate((a) => {
        const r = window.quelm.cli(a);
        return {code: r.code, stdout: Array.from(r.stdoutBytes), stderr: r.stderr};
    }, args);
    const theirs = native(args);
    const label = args.join(' ');
    assert.equal(mine.code, theirs.code, `${label}: exit code`);
    assert.equal(mine.stderr, theirs.stderr, `${label}: stderr`);
    const stdout = Buffer.from(mine.stdout);
    if (json && theirs.stdout.length) {
        assertJsonClose(JSON.parse(stdout.toString('utf8')), JSON.parse(theirs.stdout.toString('utf8')), label);
    } else {
        assert.equal(stdout.toString('latin1'), theirs.stdout.toString('latin1'), `${label}: stdout`);
    }
}

// Writes the same file into the test's folder and the page's working folder.
async function lay(page, name, bytes) {
    fs.writeFileSync(path.join(work, name), bytes);
    await page.evaluate((n, b) => window.quelm.writeFile('/home/web_user/' + n, new Uint8Array(b)),
                        name, Array.from(bytes));
}

const DUTIES = [
    [], ['--dp', '10kPa', '--flow', '1dm3/s'], ['--dp', '25kPa', '--flow', '3.5m3/h', '--series', 'control'],
    ['--kv', '40'], ['--kv', '25', '--series', 'control'], ['--cv', '12'], ['--kv', '0.05'], ['--kv', '1840'],
    ['--dp', '0.8bar', '--flow', '12m3/h', '--noise', '--p1', '6bar', '--temp', '80C'],
    ['--dp', '0.8bar', '--flow', '12m3/h', '--noise', '--p1', '6bar', '--temp', '353.15K'],
    ['--flow', '20gpm', '--dp', '5psi', '--noise', '--p1', '60psia', '--temp', '140F'],
    ['--dp', '1.5bar', '--flow', '2m3/h', '--noise', '--p1', '3barg', '--temp', '80C', '--noise-method', 'iec'],
    ['--dp', '2bar', '--flow', '0.5m3/h', '--noise', '--p1', '2.5bar', '--temp', '95C'],
    ['--dp', '3bar', '--flow', '40m3/h', '--noise', '--p1', '4bar', '--temp', '120C', '--noise-method', 'iec'],
    ['--dp', '150mbar', '--flow', '800l/h', '--noise'], ['--dp', '2mH2O', '--flow', '0.3l/s'],
    ['--dp', '8ft', '--flow', '15gpm', '--series', 'control'], ['--dp', '5kPa', '--flow', '500m3/h'],
    ['--dp', '0.2bar', '--flow', '0.01m3/h'], ['--dp', '10kPa', '--flow', '1dm3/s', '--explain'],
    // Refused inputs: the same words and exit codes.
    ['--dp=-10kPa'], ['--dp', 'abc'], ['--flow', '1parsec'], ['--kv', '5000'], ['--dp', '10kPa', '--kv', '3'],
    ['--p1', '2psi', '--noise'], ['--format', 'xml'], ['--dp', '1.00000000000000000000000000000e2'],
];

const CIRCUITS = 'circuit,flow,dp\nLoop 1,0.7gpm,1.13psi\nLoop 2,1.3 gpm,6.9 psi\nLoop 3,1.0gpm,4.32psi\n';

const server = await serve(path.join(webDir, 'site'));
const browser = await launch();
try {
    const page = await openPage(browser, server.url + '/index.html');

    await test('quelm.cli gives the native program\'s output for a table of duties', async () => {
        let compared = 0;
        for (const duty of DUTIES) {
            for (const format of ['table', 'csv', 'json']) {
                if (duty.includes('--explain') && format === 'csv') continue;
                await compareCli(page, ['size', ...duty, '--format', format], format === 'json');
                ++compared;
            }
        }
        for (const args of [['--version'], ['size', '--help'], ['export', '--help'], ['explain', '--help'],
                            ['balance', '--help']])
            await compareCli(page, args, false);
        // The page's overview names the four commands it has, and refuses the others.
        const overview = await page.evaluate(() => window.quelm.cli(['--help']).stdout);
        assert.match(overview, /^ {2}size {5}.*\n {2}export {3}.*\n {2}explain {2}.*\n {2}balance {2}/m);
        assert.doesNotMatch(overview, /^ {2}(report|chart) /m);
        const report = await page.evaluate(() => window.quelm.cli(['report', 'x.qvp']));
        assert.equal(report.code, 2);
        assert.match(report.stderr, /^quelm-cli: unknown command 'report'\n/);
        assert.ok(compared > 80);
    });

    await test('quelm.cli batch, export, explain and balance read the page\'s files as the native program reads its own', async () => {
        await lay(page, 'duties.csv', Buffer.from(
            'name,dp,flow,kv,noise,p1,temp,series\nA,10kPa,1dm3/s,,no,,,\nB,,,25,,,,control\n' +
            'C,0.8bar,12m3/h,,yes,6bar,80C,\nD,oops,1,,,,,\nE;x\n'));
        for (const format of ['table', 'csv', 'json'])
            await compareCli(page, ['size', '--batch', 'duties.csv', '--format', format], format === 'json');
        await compareCli(page, ['size', '--batch', 'missing.csv'], false);
        // A project made by the native program, with kept duties and one valve of texts only.
        for (const f of ['plant.qvp']) fs.rmSync(path.join(work, f), {force: true});
        native(['size', '--dp', '10kPa', '--flow', '1dm3/s', '--size', '32', '--add-to', 'plant.qvp']);
        native(['size', '--dp', '0.8bar', '--flow', '12m3/h', '--noise', '--p1', '6bar', '--temp', '80C',
                '--size', '65', '--add-to', 'plant.qvp']);
        await lay(page, 'plant.qvp', fs.readFileSync(path.join(work, 'plant.qvp')));
        await lay(page, 'old.qlm', Buffer.from(
            'Valve 1\r\n40\r\n6.8\r\n12.5 kPa\r\n2.5 m3/h\r\n7.1\r\n2.0 bar\r\n<28 dB(A)\r\n50.0 C\r\n0.12\r\nRoom \xe9\r\n', 'latin1'));
        for (const file of ['plant.qvp', 'old.qlm']) {
            for (const format of ['table', 'csv', 'json'])
                await compareCli(page, ['export', file, '--format', format], format === 'json');
            for (const format of ['text', 'json'])
                await compareCli(page, ['explain', file, '--valve', '1', '--format', format], format === 'json');
        }
        await compareCli(page, ['explain', 'plant.qvp', '--valve', '2'], false);
        await compareCli(page, ['explain', 'plant.qvp', '--valve', '9'], false);
        await compareCli(page, ['export', 'nothing.qvp'], false);
        await lay(page, 'circuits.csv', Buffer.from(CIRCUITS));
        for (const format of ['table', 'csv', 'json'])
            await compareCli(page, ['balance', 'circuits.csv', '--format', format], format === 'json');
        await compareCli(page, ['balance', 'circuits.csv', '--noise-check', '--explain', 'Loop 2'], false);
    });

    await test('a project opened, edited and saved in the page is read back by the native program', async () => {
        const original = fs.readFileSync(path.join(work, 'plant.qvp'));
        await page.evaluate(() => {
            window.quelm.writeFile('/home/web_user/plant.qvp', window.quelm.readFile('/home/web_user/plant.qvp'));
        });
        // Opened and saved unchanged: the same bytes.
        const same = await page.evaluate(() => {
            const q = window.quelm;
            q.call({op: 'open', path: '/home/web_user/plant.qvp'});
            const saved = q.call({op: 'save', path: '/home/web_user/again.qvp'});
            return {saved, bytes: Array.from(q.readFile('/home/web_user/again.qvp'))};
        });
        assert.equal(same.saved.saved, true);
        assert.deepEqual(Buffer.from(same.bytes), original);
        // Edited: a valve sized in the form, a note, project data, undo and redo; saved, and
        // the saved file opened again (files are written readable).
        const edited = await page.evaluate(() => {
            const q = window.quelm;
            const sized = q.call({op: 'calculate', mode: 'parameters', noise: true, series: 1, method: 'tables',
                                  fields: {pressureDrop: '15', flow: '0.5', kv: '1', inletPressure: '3', temperature: '70'},
                                  units: {pressureDrop: 1, flow: 1, inletPressure: 0, temperature: 0, kv: 0}});
            const recommended = sized.rows.findIndex((r) => r.recommended);
            let list = q.call({op: 'add', row: recommended});
            list = q.call({op: 'notes', row: 2, text: 'Riser 4'});
            list = q.call({op: 'projectData', fields: {name: 'Plant room', client: 'Quelm'}});
            list = q.call({op: 'remove', rows: [0]});
            list = q.call({op: 'undo'});
            const undone = list.rows.length;
            list = q.call({op: 'redo'});
            list = q.call({op: 'undo'});
            q.call({op: 'save', path: '/home/web_user/edited.qvp'});
            q.call({op: 'save', path: '/home/web_user/edited.qlm'});
            const reopened = q.call({op: 'open', path: '/home/web_user/edited.qvp'});
            return {undone, rows: list.rows.length, modified: list.modified, reopened: reopened.rows.length,
                    error: reopened.error || '', qvp: Array.from(q.readFile('/home/web_user/edited.qvp')),
                    qlm: Array.from(q.readFile('/home/web_user/edited.qlm'))};
        });
        assert.equal(edited.error, '');
        assert.equal(edited.undone, 3);
        assert.equal(edited.rows, 3);
        assert.equal(edited.reopened, 3);
        fs.writeFileSync(path.join(work, 'edited.qvp'), Buffer.from(edited.qvp));
        fs.writeFileSync(path.join(work, 'edited.qlm'), Buffer.from(edited.qlm));
        const json = JSON.parse(native(['export', 'edited.qvp', '--format', 'json']).stdout.toString('utf8'));
        const valves = json.valves || json;
        assert.equal(valves.length, 3);
        assert.equal(valves[2].notes, 'Riser 4');
        assert.match(native(['explain', 'edited.qvp', '--valve', '1']).stdout.toString('utf8'), /: Plant room\n/);
        // Byte for byte: the native program prints the page's files as the page does.
        for (const file of ['edited.qvp', 'edited.qlm'])
            for (const format of ['csv', 'json'])
                await compareCli(page, ['export', file, '--format', format], false);
        await compareCli(page, ['explain', 'edited.qvp', '--valve', '3'], false);
    });

    await test('the sizing form sizes, marks the recommended row and lists the valve', async () => {
        await page.evaluate(() => { localStorage.clear(); document.getElementById('new').click(); });
        await page.select('#pressureDrop-unit', '1');
        await page.$eval('#pressureDrop', (e) => { e.value = ''; });
        await page.type('#pressureDrop', '12');
        await page.click('#noise');
        await page.click('#calculate');
        const rows = await page.$$eval('#result-table tbody tr', (trs) => trs.map((tr) =>
            ({cells: Array.from(tr.cells, (c) => c.textContent), recommended: tr.classList.contains('recommended')})));
        assert.ok(rows.length > 0);
        assert.equal(rows.filter((r) => r.recommended).length, 1);
        assert.equal((await page.$$eval('#result-table thead th', (t) => t.length)), 4);
        assert.match(await page.$eval('#required-kv', (e) => e.textContent), /^Required Kv: /);
        await page.screenshot({path: path.join(shots, 'sizing.png'), fullPage: true});
        await page.click('#result-table tbody tr.recommended');
        await page.click('#add-valve');
        assert.equal(await page.$$eval('#valve-table tbody tr', (t) => t.length), 1);
        // A refused field is named, with the dialog's words, and gets the focus.
        await page.$eval('#flow', (e) => { e.value = '1.00000000000000000000000000000e2'; });
        await page.click('#calculate');
        assert.equal(await page.$eval('#refusal', (e) => e.textContent), 'Please enter no more than 31 characters.');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'flow');
        // Kept in the browser's storage: a new visit finds the project.
        await page.reload({waitUntil: 'load'});
        await page.waitForFunction(() => window.quelm && window.quelm.ready);
        assert.equal(await page.$$eval('#valve-table tbody tr', (t) => t.length), 1);
        await page.screenshot({path: path.join(shots, 'list.png'), fullPage: true});
    });

    await test('balancing with pasted cells gives the balance command\'s table', async () => {
        await page.click('#tab-balancing');
        const pasted = 'circuit\tflow\tdp\nLoop 1\t0.7gpm\t1.13psi\nLoop 2\t1.3 gpm\t6.9 psi\nLoop 3\t1.0gpm\t4.32psi\n';
        await page.$eval('#circuits-text', (e, t) => { e.value = t; }, pasted);
        await page.click('#balance');
        const table = await page.$eval('#balance-table', (e) => e.textContent);
        assert.equal(table, native(['balance', 'circuits.csv']).stdout.toString('utf8'));
        await page.screenshot({path: path.join(shots, 'balancing.png'), fullPage: true});
        await page.click('#tab-valves');
    });

    await test('the German page: texts from the Linguist file, decimal comma, "15.000" refused', async () => {
        await page.select('#language', 'de');
        assert.equal(await page.$eval('#calculate', (e) => e.textContent), 'Ventile berechnen');
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
        await page.$eval('#pressureDrop', (e) => { e.value = '15.000'; });
        await page.click('#calculate');
        assert.match(await page.$eval('#refusal', (e) => e.textContent), /^„15\.000“|^"15\.000"|15\.000/);
        assert.notEqual(await page.$eval('#refusal', (e) => e.textContent),
                        '"15.000" can be read two ways. Please type "15000" (without a thousands point) or "15,0" (with a decimal comma).');
        await page.$eval('#pressureDrop', (e) => { e.value = '12,5'; });
        await page.$eval('#flow', (e) => { e.value = '0,8'; });
        await page.click('#calculate');
        const cells = await page.$$eval('#result-table tbody td', (t) => t.map((c) => c.textContent));
        assert.ok(cells.some((c) => /^\d+,\d+/.test(c)), cells.join(' '));
        assert.match(await page.$eval('#required-kv', (e) => e.textContent), /^Kv erforderlich: \d+,\d/);
        assert.equal(await page.$eval('#valve-table thead th', (e) => e.textContent), 'Position');
        await page.screenshot({path: path.join(shots, 'sizing.de.png'), fullPage: true});
        await page.select('#language', 'en');
    });

    await test('the report prints 20 valves a page, read back from Chromium\'s PDF', async () => {
        await page.evaluate(() => {
            const q = window.quelm;
            q.call({op: 'new'});
            q.call({op: 'projectData', fields: {name: 'Tower B'}});
            q.call({op: 'calculate', mode: 'kv', noise: false, series: 1, method: 'tables',
                    fields: {pressureDrop: '10', flow: '1', kv: '12', inletPressure: '2', temperature: '50'},
                    units: {pressureDrop: 1, flow: 1, inletPressure: 0, temperature: 0, kv: 0}});
            for (let i = 0; i < 25; ++i) q.call({op: 'add', row: 0});
            document.getElementById('paper-size').value = 'A4';
        });
        await page.evaluate(() => { buildReport(); });
        await page.emulateMediaType('print');
        await page.screenshot({path: path.join(shots, 'report.png'), fullPage: true});
        await page.emulateMediaType(null);
        const pdf = path.join(webDir, 'screenshots', 'report.pdf');
        await page.pdf({path: pdf, preferCSSPageSize: true, printBackground: false});
        const text = spawnSync('pdftotext', ['-layout', pdf, '-'], {encoding: 'utf8'}).stdout;
        const pages = text.split('\f').filter((p) => p.trim());
        assert.equal(pages.length, 2);
        assert.match(pages[0], /Valve Information/);
        assert.match(pages[0], /Project: Tower B/);
        assert.match(pages[0], /Page 1 of 2/);
        assert.match(pages[1], /Page 2 of 2/);
        assert.equal((pages[0].match(/Valve \d+/g) || []).length, 20);
        assert.equal((pages[1].match(/Valve \d+/g) || []).length, 5);
        spawnSync('pdftoppm', ['-png', '-r', '60', '-f', '1', '-l', '1', pdf, path.join(shots, 'report-pdf')]);
    });
    await page.close();

    await test('the one-file page works opened from a folder (file://)', async () => {
        const onefile = await openPage(browser, 'file://' + path.join(webDir, 'onefile', 'index.html'));
        const sized = await onefile.evaluate(() => window.quelm.cli(['size', '--kv', '25', '--format', 'csv']).stdout);
        assert.equal(sized, native(['size', '--kv', '25', '--format', 'csv']).stdout.toString('utf8'));
        await onefile.screenshot({path: path.join(shots, 'onefile.png')});
        await onefile.close();
    });

    await test('the served page opens offline after a first visit', async () => {
        const context = await browser.createBrowserContext();
        const first = await context.newPage();
        await first.goto(server.url + '/index.html', {waitUntil: 'load'});
        await first.waitForFunction(() => window.quelm && window.quelm.ready);
        await first.evaluate(async () => {
            const registration = await navigator.serviceWorker.ready;
            // The worker keeps every file before it takes over.
            while (!registration.active || registration.active.state !== 'activated')
                await new Promise((r) => setTimeout(r, 50));
        });
        await first.setOfflineMode(true);
        await first.reload({waitUntil: 'load'});
        await first.waitForFunction(() => window.quelm && window.quelm.ready, {timeout: 15000});
        const out = await first.evaluate(() => window.quelm.cli(['size', '--kv', '40']).code);
        assert.equal(out, 0);
        await context.close();
    });
} finally {
    await browser.close();
    server.close();
    fs.rmSync(work, {recursive: true, force: true});
}

const failed = results.filter(([, ok]) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
