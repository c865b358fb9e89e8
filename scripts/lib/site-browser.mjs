// SPDX-License-Identifier: GPL-3.0-or-later
// The site served from a local server of its own, on 127.0.0.1 (a secure context, as an HTTPS
// host is), and headless Chromium: what the web tests (tests/web/browser.mjs) and the page's
// benchmark (bench/web-bench.mjs) both start. CHROMIUM names the browser; else chromium on PATH.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { chromium } from 'playwright-core';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css',
    '.js': 'text/javascript',
    '.mjs': 'text/javascript',
    '.wasm': 'application/wasm',
    '.woff': 'font/woff',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
};

// A static server of the folder `root`, as any plain host serves it.
export function serve(root) {
    const base = path.resolve(root);
    return http.createServer((request, response) => {
        const local = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        const file = path.join(base, local.endsWith('/') ? `${local}index.html` : local);
        if (!file.startsWith(base) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
        response.end(fs.readFileSync(file));
    });
}

// Serves `root` on a free port: the server and its origin.
export async function startServer(root) {
    const server = serve(root);
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Headless Chromium that reaches out to nothing of its own accord.
export function launchBrowser() {
    return chromium.launch({
        executablePath: chromiumPath(),
        headless: true,
        args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
    });
}
