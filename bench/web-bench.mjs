// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the page answers: the time from a navigation's start to the first pick shown, in
// headless Chromium on a local server, each run in a fresh browser profile (nothing cached),
// then again with the service worker holding the site (a later visit); beside it, the window's
// process start to its first paint (bench_start program, timed from outside). Medians; the
// figures are printed, never held to a limit. scripts/bench-web.sh runs it.
//
// Usage: node web-bench.mjs SITE_DIR [BENCH_START]
// CHROMIUM names the browser; else chromium on PATH.
import { spawnSync } from 'node:child_process';
import path from 'node:path';
import { launchBrowser, startServer } from '../web/test-browser.mjs';

const [siteDir, benchStart] = process.argv.slice(2);
if (!siteDir) {
    console.error('usage: node web-bench.mjs SITE_DIR [BENCH_START]');
    process.exit(2);
}
const runs = 9;

// A colour cell of the first band (Sárga) and the box it writes, by the window's names.
const cell = 'Button7';
const box = 'Edit1';

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// In the page, before its own scripts, times on its clock (0 is the navigation's start): when the
// window view is ready (benchReady then gives the cell's centre), when its text is first drawn
// (the first contentful paint), when the click comes in and the frame after its handler filled
// the box.
function recordTimes({ cell, box }) {
    const times = {};
    window.benchTimes = times;
    window.benchReady = new Promise((resolve) => {
        new MutationObserver((changes, observer) => {
            if (document.getElementById('Form1')?.dataset.ready !== 'true')
                return;
            times.ready = performance.now();
            observer.disconnect();
            const rect = document.getElementById(cell).getBoundingClientRect();
            resolve({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
    });
    new PerformanceObserver((entries) => {
        for (const entry of entries.getEntriesByName('first-contentful-paint'))
            times.drawn = entry.startTime;
    }).observe({ type: 'paint', buffered: true });
    window.addEventListener('click', (event) => {
        if (times.answered !== undefined || !document.getElementById(box)?.value)
            return;
        times.clicked = event.timeStamp;
        requestAnimationFrame(() => { times.answered = performance.now(); });
    });
}

// One visit: the click sent as soon as the view is ready, at the cell's centre, as the browser's
// own input (press and release at once, without the driver's waits between them).
async function visit(context, url) {
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await page.addInitScript(recordTimes, { cell, box });
    await page.goto(url, { waitUntil: 'commit' });
    const { x, y } = await page.evaluate(() => window.benchReady);
    await Promise.all(['mousePressed', 'mouseReleased'].map((type) =>
        session.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 })));
    await page.waitForFunction(() => window.benchTimes.answered !== undefined && window.benchTimes.drawn !== undefined);
    const times = await page.evaluate(() => window.benchTimes);
    await page.close();
    // A pick answered before the page was first drawn is seen only then.
    return { ...times, shown: Math.max(times.answered, times.drawn) };
}

// Milliseconds from the navigation's start, each a median of its own: the view ready, drawn, the
// click come in (the driver's round trip after ready), the pick shown.
function report(label, visits) {
    const figure = (key) => median(visits.map((times) => times[key])).toFixed(0).padStart(4);
    console.log(`${label.padEnd(44)} ready ${figure('ready')}  drawn ${figure('drawn')}  click in `
        + `${figure('clicked')}  first pick shown ${figure('shown')} ms  (${visits.length} runs)`);
}

const { server, origin } = await startServer(path.resolve(siteDir));
const browser = await launchBrowser();
try {
    const url = `${origin}/index.html`;
    const cold = [];
    for (let run = 0; run < runs; ++run) {
        const context = await browser.newContext();
        cold.push(await visit(context, url));
        await context.close();
    }
    report('page, first visit (fresh profile)', cold);

    const context = await browser.newContext();
    const first = await context.newPage();
    await first.goto(url);
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await first.close();
    const warm = [];
    for (let run = 0; run < runs; ++run)
        warm.push(await visit(context, url));
    await context.close();
    report('page, later visit (from the service worker)', warm);
} finally {
    await browser.close();
    server.close();
}

if (benchStart) {
    const starts = [];
    for (let run = 0; run < runs; ++run) {
        const started = process.hrtime.bigint();
        const result = spawnSync(benchStart, ['program'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
        if (result.status !== 0)
            throw new Error(`${benchStart} program failed: ${result.stderr}`);
        starts.push(Number(process.hrtime.bigint() - started) / 1e6);
    }
    console.log(`${'window, process start to first paint'.padEnd(44)} `
        + `${median(starts).toFixed(0).padStart(4)} ms  (bench_start program, offscreen, ${runs} runs)`);
}
