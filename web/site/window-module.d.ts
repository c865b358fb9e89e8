// SPDX-License-Identifier: GPL-3.0-or-later
// The window's module (web/window_core.cpp, built as window-module.js) as page.js loads it;
// window-state.js declares its functions. The site does not carry this file.
import type { WindowModule } from './window-state.js';

export default function loadWindowModule(options?: { wasmBinary?: Uint8Array }): Promise<WindowModule>;
