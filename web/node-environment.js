// SPDX-License-Identifier: GPL-3.0-or-later
// szinkod under node reads the user's locale variables as the native program does: the
// process's environment, and none of the defaults the runtime makes up (its LANG).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    ENV['LANG'] = undefined;
    Object.assign(ENV, process.env);
});
