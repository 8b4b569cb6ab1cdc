// The page's script: it hands what the user does to the C++ and shows what comes back. Every
// text and number it shows comes from there; it formats no number and holds no rule.
'use strict';

var Module = {
    print: function () {},
    printErr: function () {},
    // After main(), which sets up the program's folders and file permissions.
    postRun: [function () { startPage(); }],
};

const FIELDS = ['pressureDrop', 'flow', 'kv', 'inletPressure', 'temperature'];
const STORAGE_KEY = 'quelm-valves-project';
const WORK = '/home/web_user';
const decoder = new TextDecoder('utf-8');

const page = {
    fileName: '',          // the name the project is saved under
    fileHandle: null,      // where Save writes back, with the File System Access API
    selectedRow: -1,       // the result row chosen
    selectedValves: [],    // the list rows chosen
    lastList: null,
};

function $(id) { return document.getElementById(id); }

// ---- the way into the C++ ----------------------------------------------------------------

window.quelm = {
    ready: false,
    // quelm-cli's commands (size, export, explain, balance) against the page's files; the
    // output exactly as the native program writes it.
    cli: function (args) {
        const code = Module.ccall('quelm_cli', 'number', ['string'], [JSON.stringify(args)]);
        const out = Module.FS.readFile('/quelm/run/stdout');
        const err = Module.FS.readFile('/quelm/run/stderr');
        return {code: code, stdout: decoder.decode(out), stderr: decoder.decode(err),
                stdoutBytes: out, stderrBytes: err};
    },
    // One request: {op: ..., ...} in, the C++ side's answer out.
    call: function (request) {
        return JSON.parse(Module.ccall('quelm_call', 'string', ['string'], [JSON.stringify(request)]));
    },
    // The page's file system, for scripts and the tests: write a file, read one back.
    writeFile: function (path, data) { Module.FS.writeFile(path, data); },
    readFile: function (path) { return Module.FS.readFile(path); },
};
const call = function (request) { return window.quelm.call(request); };

// ---- texts ---------------------------------------------------------------------------------

function pageLanguage() {
    const kept = localStorage.getItem('quelm-language');
    if (kept) return kept;
    return (navigator.language || 'en').toLowerCase().startsWith('de') ? 'de' : 'en';
}

// Every element marked data-tr="scope|text" gets the program's text in the page's language.
function translatePage() {
    const marked = Array.from(document.querySelectorAll('[data-tr], [data-tr-label]'));
    const items = [];
    marked.forEach(function (element) {
        const key = element.getAttribute('data-tr') || element.getAttribute('data-tr-label');
        const bar = key.indexOf('|');
        items.push([key.slice(0, bar), key.slice(bar + 1).replace(/\\t/g, '\t')]);
    });
    const menu = call({op: 'texts', items: items, menu: true}).texts;
    marked.forEach(function (element, i) {
        if (element.hasAttribute('data-tr')) element.textContent = menu[i];
        else element.setAttribute('aria-label', menu[i]);
    });
    document.documentElement.lang = call({op: 'language'}).language;
}

function setLanguage(language) {
    call({op: 'language', language: language});
    $('language').value = language;
    translatePage();
    fillForm(false);
    showList(call({op: 'list'}));
    clearResults();
}

// ---- the sizing form -----------------------------------------------------------------------

function fillSelect(select, items, chosen) {
    select.textContent = '';
    items.forEach(function (text, i) {
        const option = document.createElement('option');
        option.value = String(i);
        option.textContent = text;
        select.appendChild(option);
    });
    if (chosen !== undefined) select.value = String(chosen);
}

function units() {
    const chosen = {};
    FIELDS.forEach(function (f) { chosen[f] = Number($(f + '-unit').value); });
    return chosen;
}

// The form's lists in the page's language; with `fresh` also its start values.
function fillForm(fresh) {
    const form = call({op: 'form'});
    const kept = units();
    FIELDS.forEach(function (f) {
        const field = form.fields[f];
        fillSelect($(f + '-unit'), field.units, fresh ? field.unit : kept[f]);
        $(f + '-unit').dataset.shown = $(f + '-unit').value;
        if (fresh) $(f).value = field.text;
    });
    fillSelect($('method'), form.methods, fresh ? 0 : $('method').value);
    fillSelect($('system'), form.systems);
    $('series-1').textContent = form.series[0];
    $('series-2').textContent = form.series[1];
    showUnitSystem();
    showFieldStates();
}

function mode() { return document.querySelector('input[name=mode]:checked').value; }

function showFieldStates() {
    const states = call({op: 'fields', mode: mode(), noise: $('noise').checked}).enabled;
    FIELDS.forEach(function (f) {
        $(f).disabled = !states[f];
        $(f + '-unit').disabled = !states[f];
    });
    $('noise').disabled = !states.noise;
    $('method').disabled = !states.inletPressure;
}

function showUnitSystem() {
    const answer = call({op: 'units', units: units()});
    $('system').value = answer.system < 0 ? '' : String(answer.system);
}

// A changed unit shows the typed number in the new unit (15 kPa becomes 0.15 bar).
function unitChanged(field) {
    const select = $(field + '-unit');
    const answer = call({op: 'convert', field: field, text: $(field).value,
                         from: Number(select.dataset.shown), to: Number(select.value)});
    $(field).value = answer.text;
    select.dataset.shown = select.value;
    showUnitSystem();
}

function systemChosen() {
    if ($('system').value === '') return;
    const answer = call({op: 'units', units: units(), system: Number($('system').value)});
    FIELDS.forEach(function (f) {
        const select = $(f + '-unit');
        if (select.value !== String(answer.units[f])) {
            select.value = String(answer.units[f]);
            unitChanged(f);
        }
    });
}

function sizingRequest() {
    const fields = {};
    FIELDS.forEach(function (f) { fields[f] = $(f).value; });
    return {op: 'calculate', mode: mode(), noise: $('noise').checked,
            series: Number(document.querySelector('input[name=series]:checked').value),
            method: $('method').value === '1' ? 'iec' : 'tables', fields: fields, units: units()};
}

function clearResults() {
    $('result-table').querySelector('thead tr').textContent = '';
    $('result-table').querySelector('tbody').textContent = '';
    $('required-kv').textContent = '';
    $('no-size').hidden = true;
    $('run-messages').hidden = true;
    $('refusal').hidden = true;
    page.selectedRow = -1;
    $('add-valve').disabled = true;
    $('row-sheet').disabled = true;
}

function calculate(event) {
    event.preventDefault();
    clearResults();
    const answer = call(sizingRequest());
    if (answer.refused) {
        $('refusal').textContent = answer.refused.message;
        $('refusal').hidden = false;
        const field = answer.refused.field ? $(answer.refused.field) : null;
        if (field) { field.focus(); field.select(); }
        if (answer.requiredKv) $('required-kv').textContent = answer.requiredKv;
        return;
    }
    const head = $('result-table').querySelector('thead tr');
    answer.headings.forEach(function (text) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = text;
        head.appendChild(th);
    });
    const body = $('result-table').querySelector('tbody');
    answer.rows.forEach(function (row, i) {
        const tr = document.createElement('tr');
        tr.tabIndex = 0;
        tr.title = row.assessment;
        tr.setAttribute('aria-description', row.assessment);
        tr.setAttribute('aria-selected', 'false');
        if (row.recommended) tr.classList.add('recommended');
        row.cells.forEach(function (text) {
            const td = document.createElement('td');
            td.textContent = text;
            tr.appendChild(td);
        });
        tr.addEventListener('click', function () { selectResult(i); });
        tr.addEventListener('dblclick', function () { selectResult(i); addValve(); });
        tr.addEventListener('keydown', function (e) { rowKeys(e, i, selectResult, addValve); });
        body.appendChild(tr);
    });
    $('required-kv').textContent = answer.requiredKv;
    if (answer.noSize) { $('no-size').textContent = answer.noSize; $('no-size').hidden = false; }
    if (answer.messages.length) {
        $('run-messages').textContent = answer.messages.join('\n');
        $('run-messages').hidden = false;
    }
}

// Arrow keys move along a table's rows, Enter takes the row.
function rowKeys(event, i, select, take) {
    const rows = event.currentTarget.parentElement.children;
    if (event.key === 'ArrowDown' && i + 1 < rows.length) { rows[i + 1].focus(); select(i + 1, event); }
    else if (event.key === 'ArrowUp' && i > 0) { rows[i - 1].focus(); select(i - 1, event); }
    else if (event.key === 'Enter') { select(i, event); if (take) take(); }
    else if (event.key === ' ') { select(i, event); }
    else return;
    event.preventDefault();
}

function selectResult(i) {
    page.selectedRow = i;
    Array.from($('result-table').querySelector('tbody').children).forEach(function (tr, k) {
        tr.setAttribute('aria-selected', k === i ? 'true' : 'false');
    });
    $('add-valve').disabled = false;
    $('row-sheet').disabled = false;
}

function addValve() {
    if (page.selectedRow < 0) return;
    const answer = call({op: 'add', row: page.selectedRow});
    listChanged(answer);
    if (answer.message) status(answer.message);
}

function showSheet(answer) {
    if (answer.error) { status(answer.error); return; }
    $('sheet-title').textContent = answer.title;
    $('sheet-text').textContent = answer.text;
    $('sheet-dialog').showModal();
}

// ---- the list ------------------------------------------------------------------------------

function showList(list) {
    page.lastList = list;
    const head = $('valve-table').querySelector('thead tr');
    head.textContent = '';
    list.columns.forEach(function (text) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = text;
        head.appendChild(th);
    });
    const body = $('valve-table').querySelector('tbody');
    body.textContent = '';
    page.selectedValves = page.selectedValves.filter(function (i) { return i < list.rows.length; });
    list.rows.forEach(function (row, i) {
        const tr = document.createElement('tr');
        tr.tabIndex = 0;
        tr.setAttribute('aria-selected', page.selectedValves.indexOf(i) >= 0 ? 'true' : 'false');
        row.forEach(function (text) {
            const td = document.createElement('td');
            td.textContent = text;
            tr.appendChild(td);
        });
        tr.addEventListener('click', function (e) { selectValve(i, e); });
        tr.addEventListener('dblclick', function () { selectValve(i); editNotes(); });
        tr.addEventListener('keydown', function (e) {
            if (e.key === 'Delete') { selectValve(i); removeValves(); e.preventDefault(); return; }
            rowKeys(e, i, selectValve, editNotes);
        });
        body.appendChild(tr);
    });
    $('undo').textContent = list.undo.text;
    $('undo').disabled = !list.undo.enabled;
    $('redo').textContent = list.redo.text;
    $('redo').disabled = !list.redo.enabled;
    $('notes-text').maxLength = list.notesMax;
    showValveButtons();
    document.title = (page.fileName || 'Quelm Valves') + (list.modified ? ' *' : '');
}

function selectValve(i, event) {
    if (event && (event.ctrlKey || event.metaKey)) {
        const at = page.selectedValves.indexOf(i);
        if (at >= 0) page.selectedValves.splice(at, 1); else page.selectedValves.push(i);
    } else {
        page.selectedValves = [i];
    }
    Array.from($('valve-table').querySelector('tbody').children).forEach(function (tr, k) {
        tr.setAttribute('aria-selected', page.selectedValves.indexOf(k) >= 0 ? 'true' : 'false');
    });
    showValveButtons();
}

function showValveButtons() {
    const one = page.selectedValves.length === 1;
    $('remove').disabled = page.selectedValves.length === 0;
    $('notes').disabled = !one;
    $('listed-sheet').disabled = !one;
}

// Every change of the project is kept in the browser's storage at once.
function listChanged(list) {
    showList(list);
    keepProject();
}

function removeValves() {
    if (!page.selectedValves.length) return;
    const list = call({op: 'remove', rows: page.selectedValves});
    page.selectedValves = [];
    listChanged(list);
}

function editNotes() {
    if (page.selectedValves.length !== 1) return;
    const row = page.selectedValves[0];
    $('notes-text').value = '';
    const dialog = $('notes-dialog');
    dialog.returnValue = '';
    dialog.onclose = function () {
        if (dialog.returnValue === 'ok') listChanged(call({op: 'notes', row: row, text: $('notes-text').value}));
    };
    dialog.showModal();
}

function editProjectData() {
    const fields = page.lastList.project;
    const box = $('project-fields');
    box.textContent = '';
    fields.forEach(function (field) {
        const label = document.createElement('label');
        label.htmlFor = 'project-' + field.key;
        label.textContent = field.label;
        const input = document.createElement('input');
        input.id = 'project-' + field.key;
        input.value = field.text;
        input.autocomplete = 'off';
        box.appendChild(label);
        box.appendChild(input);
    });
    const dialog = $('project-dialog');
    dialog.returnValue = '';
    dialog.onclose = function () {
        if (dialog.returnValue !== 'ok') return;
        const typed = {};
        fields.forEach(function (field) { typed[field.key] = $('project-' + field.key).value; });
        listChanged(call({op: 'projectData', fields: typed}));
    };
    dialog.showModal();
}

// ---- files ---------------------------------------------------------------------------------

function status(text) { $('status').textContent = text; }

function keepProject() {
    const path = '/quelm/run/kept.qvp';
    const answer = call({op: 'save', path: path, keep: false});
    if (answer.error) return;
    const bytes = Module.FS.readFile(path);
    let binary = '';
    bytes.forEach(function (b) { binary += String.fromCharCode(b); });
    try {
        localStorage.setItem(STORAGE_KEY, JSON.stringify({name: page.fileName, bytes: btoa(binary)}));
    } catch (e) { /* storage full or refused: the project stays open all the same */ }
}

function restoreProject() {
    const kept = localStorage.getItem(STORAGE_KEY);
    if (!kept) return;
    try {
        const data = JSON.parse(kept);
        const binary = atob(data.bytes);
        const bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
        Module.FS.writeFile('/quelm/run/kept.qvp', bytes);
        const answer = call({op: 'open', path: '/quelm/run/kept.qvp'});
        if (!answer.error) { page.fileName = data.name || ''; showList(answer); }
    } catch (e) { /* a damaged store is left alone */ }
}

function openBytes(name, bytes, handle) {
    const path = WORK + '/' + name.replace(/[\/\\]/g, '_');
    Module.FS.writeFile(path, bytes);
    const answer = call({op: 'open', path: path});
    if (answer.error) { status(answer.error); return; }
    page.fileName = name;
    page.fileHandle = handle || null;
    page.selectedValves = [];
    listChanged(answer);
}

async function openFile() {
    if (window.showOpenFilePicker) {
        try {
            const [handle] = await window.showOpenFilePicker({types: [{description: 'Quelm',
                accept: {'application/octet-stream': ['.qvp', '.qlm']}}]});
            const file = await handle.getFile();
            openBytes(file.name, new Uint8Array(await file.arrayBuffer()), handle);
        } catch (e) { /* cancelled */ }
        return;
    }
    $('open-file').click();
}

// The project's bytes in the form the name asks for (.qvp a project, .qlm a valve list).
function projectBytes(name) {
    const path = WORK + '/' + name.replace(/[\/\\]/g, '_');
    const answer = call({op: 'save', path: path});
    if (answer.error) { status(answer.error); return null; }
    return Module.FS.readFile(path);
}

function download(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: type}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
}

async function save(asNew, extension) {
    let name = page.fileName || 'project.qvp';
    if (extension) name = name.replace(/\.(qvp|qlm)$/i, '') + '.' + extension;
    if (window.showSaveFilePicker && (asNew || !page.fileHandle)) {
        try {
            page.fileHandle = await window.showSaveFilePicker({suggestedName: name, types: [
                {description: 'Quelm', accept: {'application/octet-stream': ['.qvp', '.qlm']}}]});
            name = page.fileHandle.name;
        } catch (e) { return; }
    }
    const bytes = projectBytes(name);
    if (!bytes) return;
    if (page.fileHandle) {
        const writable = await page.fileHandle.createWritable();
        await writable.write(bytes);
        await writable.close();
    } else {
        download(name, bytes, 'application/octet-stream');
    }
    page.fileName = name;
    listChanged(call({op: 'list'}));
}

function exportList(kind) {
    if (kind === 'csv') {
        const base = (page.fileName || 'project').replace(/\.(qvp|qlm)$/i, '');
        if (!projectBytes('export.qvp')) return;
        const result = window.quelm.cli(['export', WORK + '/export.qvp', '--format', 'csv']);
        if (result.code !== 0) { status(result.stderr); return; }
        download(base + '.csv', result.stdoutBytes, 'text/csv');
        listChanged(call({op: 'list'}));
    } else if (kind === 'qvp' || kind === 'qlm') {
        save(true, kind);
    }
}

// ---- the report ----------------------------------------------------------------------------

function buildReport() {
    const report = call({op: 'report'});
    const root = $('report');
    root.textContent = '';
    report.pages.forEach(function (pageData, index) {
        const sheet = document.createElement('section');
        sheet.className = 'report-page';
        if (index === 0 && report.project.length) {
            const block = document.createElement('div');
            block.className = 'report-project';
            report.project.forEach(function (line) {
                const p = document.createElement('p');
                p.textContent = line;
                block.appendChild(p);
            });
            sheet.appendChild(block);
        }
        const title = document.createElement('h1');
        title.textContent = report.title;
        sheet.appendChild(title);
        const table = document.createElement('table');
        const head = table.createTHead().insertRow();
        report.columns.forEach(function (text) {
            const th = document.createElement('th');
            th.textContent = text;
            head.appendChild(th);
        });
        const body = table.createTBody();
        pageData.rows.forEach(function (row) {
            const tr = body.insertRow();
            row.forEach(function (text) { tr.insertCell().textContent = text; });
        });
        sheet.appendChild(table);
        const footer = document.createElement('footer');
        const left = document.createElement('span');
        left.textContent = report.projectName;
        const right = document.createElement('span');
        right.textContent = pageData.footer;
        footer.appendChild(left);
        footer.appendChild(right);
        sheet.appendChild(footer);
        root.appendChild(sheet);
    });
}

function setPaper(size) {
    $('paper').textContent = '@page { size: ' + (size === 'letter' ? 'letter' : 'A4') + ' landscape; margin: 12mm; }';
    document.body.dataset.paper = size;
    localStorage.setItem('quelm-paper', size);
}

// ---- balancing -----------------------------------------------------------------------------

function balance(event) {
    event.preventDefault();
    $('balance-refusal').hidden = true;
    const answer = call({op: 'balance', text: $('circuits-text').value, noiseCheck: $('noiseCheck').checked,
                         system: {supplyTemperature: $('supplyTemperature').value,
                                  returnTemperature: $('returnTemperature').value,
                                  inletPressure: $('inletPressureAtValves').value,
                                  pumpHead: $('pumpHead').value}});
    $('balance-warnings').textContent = '';
    $('balance-table').textContent = '';
    if (answer.refused) {
        $('balance-refusal').textContent = answer.refused.message;
        $('balance-refusal').hidden = false;
        return;
    }
    answer.warnings.forEach(function (warning) {
        const li = document.createElement('li');
        li.textContent = warning.text;
        if (warning.error) li.className = 'error';
        $('balance-warnings').appendChild(li);
    });
    $('balance-table').textContent = answer.table;
}

// ---- start ---------------------------------------------------------------------------------

function showTab(name) {
    ['valves', 'balancing'].forEach(function (tab) {
        const on = tab === name;
        $(tab).hidden = !on;
        $('tab-' + tab).setAttribute('aria-selected', on ? 'true' : 'false');
        $('tab-' + tab).tabIndex = on ? 0 : -1;
    });
}

function wire() {
    $('sizing').addEventListener('submit', calculate);
    document.querySelectorAll('input[name=mode]').forEach(function (radio) {
        radio.addEventListener('change', showFieldStates);
    });
    $('noise').addEventListener('change', showFieldStates);
    FIELDS.forEach(function (f) {
        $(f + '-unit').addEventListener('change', function () { unitChanged(f); });
    });
    $('system').addEventListener('change', systemChosen);
    $('add-valve').addEventListener('click', addValve);
    $('row-sheet').addEventListener('click', function () { showSheet(call({op: 'rowSheet', row: page.selectedRow})); });
    $('remove').addEventListener('click', removeValves);
    $('notes').addEventListener('click', editNotes);
    $('listed-sheet').addEventListener('click', function () {
        showSheet(call({op: 'listedSheet', row: page.selectedValves[0]}));
    });
    $('undo').addEventListener('click', function () { listChanged(call({op: 'undo'})); });
    $('redo').addEventListener('click', function () { listChanged(call({op: 'redo'})); });
    $('new').addEventListener('click', function () {
        page.fileName = ''; page.fileHandle = null; page.selectedValves = [];
        listChanged(call({op: 'new'}));
    });
    $('open').addEventListener('click', openFile);
    $('open-file').addEventListener('change', async function () {
        const file = this.files[0];
        if (file) openBytes(file.name, new Uint8Array(await file.arrayBuffer()));
        this.value = '';
    });
    $('save').addEventListener('click', function () { save(false); });
    $('save-as').addEventListener('click', function () { save(true); });
    $('export').addEventListener('click', function () {
        const dialog = $('export-dialog');
        dialog.returnValue = '';
        dialog.onclose = function () { exportList(dialog.returnValue); };
        dialog.showModal();
    });
    $('project-data').addEventListener('click', editProjectData);
    $('print').addEventListener('click', function () { buildReport(); window.print(); });
    window.addEventListener('beforeprint', buildReport);
    $('paper-size').addEventListener('change', function () { setPaper(this.value); });
    $('language').addEventListener('change', function () {
        localStorage.setItem('quelm-language', this.value);
        setLanguage(this.value);
    });
    document.querySelectorAll('dialog .close').forEach(function (button) {
        button.addEventListener('click', function () { button.closest('dialog').close(); });
    });
    $('tab-valves').addEventListener('click', function () { showTab('valves'); });
    $('tab-balancing').addEventListener('click', function () { showTab('balancing'); });
    $('balance-form').addEventListener('submit', balance);
    // A project file dropped anywhere on the page opens.
    document.addEventListener('dragover', function (e) { e.preventDefault(); });
    document.addEventListener('drop', async function (e) {
        e.preventDefault();
        const file = e.dataTransfer.files[0];
        if (file) openBytes(file.name, new Uint8Array(await file.arrayBuffer()));
    });
    document.addEventListener('keydown', function (e) {
        if (!(e.ctrlKey || e.metaKey)) return;
        const key = e.key.toLowerCase();
        const act = {z: 'undo', y: 'redo', s: 'save', o: 'open', p: 'print'}[key];
        if (!act || document.querySelector('dialog[open]')) return;
        e.preventDefault();
        $(act).click();
    });
}

function startPage() {
    wire();
    call({op: 'language', language: pageLanguage()});
    $('language').value = pageLanguage();
    const paper = localStorage.getItem('quelm-paper') || 'A4';
    $('paper-size').value = paper;
    setPaper(paper);
    translatePage();
    fillForm(true);
    showList(call({op: 'list'}));
    restoreProject();
    window.quelm.readyAt = performance.now();
    window.quelm.ready = true;
    document.body.dataset.ready = 'true';
    document.dispatchEvent(new Event('quelm-ready'));
    // Served from a web server, the page keeps itself for offline use.
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
        navigator.serviceWorker.register('sw.js').catch(function () {});
    }
}
