// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the page answers: the time from a navigation's start to the first pick shown, in
// headless Chromium on a local server, each run in a fresh browser profile (nothing cached),
// then again with the service worker holding the site (a later visit); then both the page and a
// minimal page with one button (minimal-page/, served by the same server) with the CPU slowed
// four times, as a slow phone's is, and the page's time as a multiple of the minimal page's;
// beside it, the window's process start to its first paint (bench_start program, timed from
// outside). Medians; the figures are printed, never held to a limit. scripts/bench-web.sh runs it.
//
// Usage: node web-bench.mjs SITE_DIR [BENCH_START]
// CHROMIUM names the browser; else chromium on PATH. RUNS sets the runs of each line (9, and 21
// for the CPU x4 pair, whose medians move most with the machine's load);
// ONLY_SLOW=1 takes the CPU x4 lines alone, to compare changes to the page's start sooner.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchBrowser, startServer } from '../scripts/lib/site-browser.mjs';

const [siteDir, benchStart] = process.argv.slice(2);
if (!siteDir) {
    console.error('usage: node web-bench.mjs SITE_DIR [BENCH_START]');
    process.exit(2);
}
const runs = Number(process.env.RUNS ?? 9);
const slowRuns = Number(process.env.RUNS ?? 21);
const onlySlow = process.env.ONLY_SLOW === '1';
// Chromium's CPU throttling for the slow runs (CDP Emulation.setCPUThrottlingRate).
const slowdown = 4;

// What a visit waits for and clicks, by id: the element whose data attribute `says` is "true"
// once the page answers a pick, the button clicked and the element it writes. On the page, the
// window view, whose data-picks window-start.js sets (its data-ready, set when its module has
// arrived, is for "OK"), the colour cell of the first band (Sárga) and the box it writes, by the
// window's names.
const page = { folder: 'site', ready: 'Form1', says: 'picks', cell: 'Button7', box: 'Edit1' };
const minimal = { folder: 'minimal', ready: 'button', says: 'ready', cell: 'button', box: 'text' };

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// In the page, before its own scripts, times on its clock (0 is the navigation's start): when the
// view is ready (benchReady then gives the cell's centre), when its text is first drawn (the
// first contentful paint), when the click comes in and the frame after its handler filled the
// box (an input's value, or another element's text).
function recordTimes({ ready, says, cell, box }) {
    const times = {};
    window.benchTimes = times;
    window.benchReady = new Promise((resolve) => {
        new MutationObserver((_changes, observer) => {
            if (document.getElementById(ready)?.dataset[says] !== 'true') return;
            times.ready = performance.now();
            observer.disconnect();
            const rect = document.getElementById(cell).getBoundingClientRect();
            resolve({ x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 });
        }).observe(document, { subtree: true, attributes: true, attributeFilter: [`data-${says}`] });
    });
    new PerformanceObserver((entries) => {
        for (const entry of entries.getEntriesByName('first-contentful-paint')) times.drawn = entry.startTime;
    }).observe({ type: 'paint', buffered: true });
    window.addEventListener('click', (event) => {
        const written = document.getElementById(box);
        const text = written instanceof HTMLInputElement ? written.value : written?.textContent;
        if (times.answered !== undefined || !text) return;
        times.clicked = event.timeStamp;
        requestAnimationFrame(() => {
            times.answered = performance.now();
        });
    });
}

// One visit to `target` (page or minimal) at CPU `rate` (1: unthrottled): the click sent as soon
// as the view is ready, at the cell's centre, as the browser's own input (press and release at
// once, without the driver's waits between them).
async function visit(context, target, rate = 1) {
    const tab = await context.newPage();
    const session = await context.newCDPSession(tab);
    if (rate !== 1) await session.send('Emulation.setCPUThrottlingRate', { rate });
    await tab.addInitScript(recordTimes, target);
    await tab.goto(`${origin}/${target.folder}/index.html`, { waitUntil: 'commit' });
    const { x, y } = await tab.evaluate(() => window.benchReady);
    await Promise.all(
        ['mousePressed', 'mouseReleased'].map((type) =>
            session.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 }),
        ),
    );
    await tab.waitForFunction(() => window.benchTimes.answered !== undefined && window.benchTimes.drawn !== undefined);
    const times = await tab.evaluate(() => window.benchTimes);
    await tab.close();
    // A pick answered before the page was first drawn is seen only then.
    return { ...times, shown: Math.max(times.answered, times.drawn) };
}

// A visit in a fresh browser profile: nothing cached, no service worker.
async function firstVisit(target, rate = 1) {
    const context = await browser.newContext();
    try {
        return await visit(context, target, rate);
    } finally {
        await context.close();
    }
}

// Milliseconds from the navigation's start, each a median of its own: the view ready, drawn, the
// click come in (the driver's round trip after ready), the pick shown.
// Returns the median time to the first pick shown. The runs' fastest and slowest first pick
// shown beside it tell how noisy the machine was.
function report(label, visits) {
    const figure = (key) =>
        median(visits.map((times) => times[key]))
            .toFixed(0)
            .padStart(4);
    const shown = visits.map((times) => times.shown);
    const spread = `${Math.min(...shown).toFixed(0)} to ${Math.max(...shown).toFixed(0)}`;
    console.log(
        `${label.padEnd(44)} ready ${figure('ready')}  drawn ${figure('drawn')}  click in ` +
            `${figure('clicked')}  first pick shown ${figure('shown')} ms  (${visits.length} runs, ${spread})`,
    );
    return median(visits.map((times) => times.shown));
}

// One server for both pages: a folder of links to the site and to the minimal page.
const served = fs.mkdtempSync(path.join(os.tmpdir(), 'web-bench-'));
fs.symlinkSync(path.resolve(siteDir), path.join(served, page.folder));
fs.symlinkSync(
    path.join(path.dirname(fileURLToPath(import.meta.url)), 'minimal-page'),
    path.join(served, minimal.folder),
);
const { server, origin } = await startServer(served);
const browser = await launchBrowser();

// The unthrottled lines: a first visit each run, then later visits from the service worker.
async function fastRuns() {
    const cold = [];
    for (let run = 0; run < runs; ++run) cold.push(await firstVisit(page));
    report('page, first visit (fresh profile)', cold);

    const context = await browser.newContext();
    const first = await context.newPage();
    await first.goto(`${origin}/${page.folder}/index.html`);
    await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await first.close();
    const warm = [];
    for (let run = 0; run < runs; ++run) warm.push(await visit(context, page));
    await context.close();
    report('page, later visit (from the service worker)', warm);
}

try {
    if (!onlySlow) await fastRuns();

    // Taken in turns, so that the machine's drift weighs on both alike.
    const slowPage = [];
    const slowMinimal = [];
    for (let run = 0; run < slowRuns; ++run) {
        slowPage.push(await firstVisit(page, slowdown));
        slowMinimal.push(await firstVisit(minimal, slowdown));
    }
    const pageShown = report(`page, first visit, CPU x${slowdown}`, slowPage);
    const minimalShown = report(`minimal page (one button), CPU x${slowdown}`, slowMinimal);
    console.log(
        `${`page / minimal page, CPU x${slowdown}`.padEnd(44)} ${(pageShown / minimalShown).toFixed(2)} x` +
            '  (first pick shown, medians)',
    );
} finally {
    await browser.close();
    server.close();
    fs.rmSync(served, { recursive: true });
}

if (benchStart) {
    const starts = [];
    for (let run = 0; run < runs; ++run) {
        const started = process.hrtime.bigint();
        const result = spawnSync(benchStart, ['program'], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
        if (result.status !== 0) throw new Error(`${benchStart} program failed: ${result.stderr}`);
        starts.push(Number(process.hrtime.bigint() - started) / 1e6);
    }
    console.log(
        `${'window, process start to first paint'.padEnd(44)} ` +
            `${median(starts).toFixed(0).padStart(4)} ms  (bench_start program, offscreen, ${runs} runs)`,
    );
}
