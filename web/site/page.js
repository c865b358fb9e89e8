// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script: the core's module, loaded once, and the views on it.
import loadBindings from './bindings.js';
import { startMarkingsView } from './markings.js';
import { startWindowView } from './window.js';

const core = await loadBindings();
startWindowView(core);
startMarkingsView(core);
