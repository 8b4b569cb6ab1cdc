// The suites read their folders from the environment (QUELM_BIN_DIR, QUELM_SOURCE_DIR), as
// ctest hands it to them: node's environment becomes the program's.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    Object.assign(ENV, process.env);
});
