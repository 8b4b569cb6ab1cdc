// The page's script: it hands what the user does to the C++ and shows what comes back. It
// formats no number and holds no rule of its own.
'use strict';

var Module = {
    noInitialRun: false,
    print: function () {},
    printErr: function () {},
    onRuntimeInitialized: function () { quelmReady(); },
};

(function () {
    const decoder = new TextDecoder('utf-8');

    function readOutput(path) {
        return Module.FS.readFile(path);
    }

    window.quelm = {
        ready: false,
        // quelm-cli's commands (size, export, explain, balance) against the page's files.
        cli: function (args) {
            const code = Module.ccall('quelm_cli', 'number', ['string'], [JSON.stringify(args)]);
            const stdoutBytes = readOutput('/quelm/run/stdout');
            const stderrBytes = readOutput('/quelm/run/stderr');
            return {code: code, stdout: decoder.decode(stdoutBytes), stderr: decoder.decode(stderrBytes),
                    stdoutBytes: stdoutBytes, stderrBytes: stderrBytes};
        },
        // One request to the C++ side: {op: ..., ...} in, its answer out.
        call: function (request) {
            return JSON.parse(Module.ccall('quelm_call', 'string', ['string'], [JSON.stringify(request)]));
        },
        fs: null,
    };
})();

function quelmReady() {
    window.quelm.fs = Module.FS;
    window.quelm.ready = true;
    document.getElementById('app').setAttribute('aria-busy', 'false');
    document.dispatchEvent(new Event('quelm-ready'));
}
