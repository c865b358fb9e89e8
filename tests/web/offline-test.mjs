// SPDX-License-Identifier: GPL-3.0-or-later
// The site (build/web/site) as an installable page that works without a network, in headless
// Chromium: the manifest and its icons, the service worker's cache of the site's files
// (site-files.txt), a reload and a search with the server stopped, and a new release that
// replaces the cache on a later visit. One origin throughout, on a local server that stops
// and comes back on its port (browser.mjs serves the folder).
//
// Usage: node offline-test.mjs SITE_DIR SITE_FILES_LIST IDENTITY_TXT
// CHROMIUM names the browser; else chromium on PATH.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { boxTexts, keepErrors, launchBrowser, serve, workedExampleBoxes, workedExampleTaps } from './browser.mjs';

// The identity comes from the build (cmake/Identity.cmake), as arguments.
const [siteDir, siteFilesList, command, title, version] = process.argv.slice(2);
if (!version) {
    console.error('usage: node offline-test.mjs SITE_DIR SITE_FILES_LIST COMMAND TITLE VERSION');
    process.exit(2);
}
const siteFiles = fs
    .readFileSync(siteFilesList, 'utf8')
    .split('\n')
    .filter((line) => line !== '');
const identity = { command, title, version };

// The site's host: a folder served on one port, stopped (the network gone) and started again,
// perhaps with another folder, on the same port, so that the origin and its worker stay.
const host = {
    server: null,
    port: 0,
    async start(root) {
        this.server = serve(root);
        await new Promise((resolve, reject) => {
            this.server.once('error', reject);
            this.server.listen(this.port, '127.0.0.1', resolve);
        });
        this.port = this.server.address().port;
        return `http://127.0.0.1:${this.port}`;
    },
    async stop() {
        const { server } = this;
        this.server = null;
        server.closeAllConnections();
        await new Promise((resolve) => server.close(resolve));
    },
};

let origin;
let browser;
let context;
const requests = [];
const pageErrors = [];
let scratch;
// The first release's cache, as the first visit left it.
let firstCache;
before(async () => {
    origin = await host.start(path.resolve(siteDir));
    browser = await launchBrowser();
    // One browser profile for the whole run: the worker and its cache outlive each page.
    context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    context.on('request', (request) => requests.push(request.url()));
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'offline-test-'));
});
after(async () => {
    await browser?.close();
    if (host.server) await host.stop();
    if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
});

async function openWindow(url) {
    const page = await context.newPage();
    keepErrors(page, pageErrors);
    await page.goto(url);
    await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
    return page;
}

// The window's worked example, then OK.
async function assertReads(page) {
    for (const [name, caption] of workedExampleTaps) {
        assert.equal(await page.textContent(`#${name}`), caption);
        await page.click(`#${name}`);
    }
    await page.click('#Button1');
    assert.deepEqual(await boxTexts(page), workedExampleBoxes);
}

function cacheNames(page) {
    return page.evaluate(() => caches.keys());
}

function cachedFiles(page, name) {
    return page.evaluate(async (cacheName) => {
        const cache = await caches.open(cacheName);
        return (await cache.keys()).map((request) => request.url);
    }, name);
}

// Polls until the site's caches are exactly one, named for this version: a worker's install
// and activation run on their own after the page asked for them.
async function waitForOneCache(page, version) {
    for (let tries = 0; tries < 200; ++tries) {
        const names = await cacheNames(page);
        if (names.length === 1 && names[0].startsWith(`${identity.command}-web-${version} `)) return names[0];
        await page.waitForTimeout(100);
    }
    assert.fail(`the caches are ${JSON.stringify(await cacheNames(page))}, not one of ${version}`);
}

const workerFile = 'sw.js';
const cachedSiteFiles = siteFiles.filter((file) => file !== workerFile).sort();

describe('the page installed and without a network', () => {
    test('the manifest is linked and valid, named as the window, its icons at their sizes: installable', async () => {
        const page = await openWindow(`${origin}/index.html`);
        const session = await context.newCDPSession(page);
        const { url, errors } = await session.send('Page.getAppManifest');
        assert.equal(url, `${origin}/manifest.webmanifest`);
        assert.deepEqual(errors, [], "the browser's reading of the manifest");
        const manifest = JSON.parse(fs.readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.name, await page.title());
        assert.equal(manifest.name, identity.title);
        assert.ok(
            typeof manifest.short_name === 'string' &&
                manifest.short_name.length > 0 &&
                manifest.short_name.length <= 12,
            `short_name ${manifest.short_name}`,
        );
        assert.deepEqual(
            [manifest.lang, manifest.display, manifest.start_url, manifest.scope],
            ['hu', 'standalone', './', './'],
        );
        const sizes = await page.evaluate(
            async (icons) =>
                Promise.all(
                    icons.map(async (icon) => {
                        const image = new Image();
                        image.src = new URL(icon.src, document.querySelector('link[rel="manifest"]').href).href;
                        await image.decode();
                        return [icon.sizes, icon.type, `${image.naturalWidth}x${image.naturalHeight}`];
                    }),
                ),
            manifest.icons,
        );
        assert.deepEqual(sizes.map(([declared]) => declared).sort(), ['192x192', '512x512']);
        for (const [declared, type, loaded] of sizes)
            assert.deepEqual([type, loaded], ['image/png', declared], `the icon of ${declared}`);
        // A test's profile is off the record, where nothing installs; any other reason is the page's.
        const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
        assert.deepEqual(
            installabilityErrors.map((error) => error.errorId).filter((id) => id !== 'in-incognito'),
            [],
            'Chromium would install it',
        );
        const { appId } = await session.send('Page.getAppId');
        assert.equal(appId, `${origin}/`, 'the app is its folder, whatever page was opened');
        await page.close();
    });

    test('after one visit the worker controls the page and holds every file of the site', async () => {
        const page = await openWindow(`${origin}/index.html`);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        firstCache = await waitForOneCache(page, identity.version);
        assert.ok(firstCache.endsWith(` ${origin}/`), `${firstCache}: named for its scope`);
        assert.deepEqual(
            (await cachedFiles(page, firstCache)).sort(),
            cachedSiteFiles.map((file) => `${origin}/${file}`),
        );
        await assertReads(page);
        await page.close();
    });

    test('with the server stopped, a reload and a search give a working window from the cache', async () => {
        const page = await openWindow(`${origin}/index.html`);
        await host.stop();
        // Every request the page makes must be answered by the worker: one that went past it
        // fails with no server, and one answered otherwise is not the worker's.
        const fromNetwork = [];
        // A request cut off by the next navigation (the reading worker's module, still loading
        // as the test moves on) is aborted, neither answered nor refused.
        page.on('requestfailed', (request) => {
            if (request.failure()?.errorText !== 'net::ERR_ABORTED')
                fromNetwork.push(`${request.url()} failed: ${request.failure()?.errorText}`);
        });
        page.on('response', (response) => {
            if (!response.fromServiceWorker()) fromNetwork.push(response.url());
        });
        await page.reload();
        await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
        await assertReads(page);
        // The browser told that it is offline, too, and a page of the site with a query.
        await context.setOffline(true);
        await page.goto(`${origin}/index.html?q=472`);
        await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
        assert.equal(page.url(), `${origin}/index.html?q=472`);
        await assertReads(page);
        await page.goto(`${origin}/`);
        await page.waitForSelector('#Form1[data-ready="true"]', { state: 'attached', timeout: 10000 });
        assert.deepEqual(fromNetwork, []);
        await context.setOffline(false);
        await page.close();
    });

    test('a new release replaces the cache: a later visit gets its files, the old cache goes', async () => {
        // The next release: the same site with another version in its worker and a mark on its page.
        const next = path.join(scratch, 'next');
        fs.cpSync(siteDir, next, { recursive: true });
        const nextVersion = `${identity.version}.1`;
        const worker = fs.readFileSync(path.join(next, workerFile), 'utf8');
        const versionLine = `const version = '${identity.version}';`;
        assert.ok(worker.includes(versionLine), `${workerFile} names the version`);
        fs.writeFileSync(path.join(next, workerFile), worker.replace(versionLine, `const version = '${nextVersion}';`));
        const index = fs.readFileSync(path.join(next, 'index.html'), 'utf8');
        assert.ok(index.includes('<main>'));
        fs.writeFileSync(
            path.join(next, 'index.html'),
            index.replace('<main>', '<main>\n<p id="releaseMark">A következő kiadás.</p>'),
        );
        assert.equal(await host.start(next), origin, 'the same origin');

        // This visit is still served the release in the cache, while the browser fetches the
        // new worker, which installs the new release and takes over.
        const page = await openWindow(`${origin}/index.html`);
        assert.equal(await page.locator('#releaseMark').count(), 0, 'the cached release first');
        const newName = await waitForOneCache(page, nextVersion);
        assert.notEqual(newName, firstCache);
        await page.close();

        const later = await openWindow(`${origin}/index.html?q=472`);
        assert.equal(await later.textContent('#releaseMark'), 'A következő kiadás.');
        assert.deepEqual(await cacheNames(later), [newName], "the old release's cache is gone");
        assert.deepEqual(
            (await cachedFiles(later, newName)).sort(),
            cachedSiteFiles.map((file) => `${origin}/${file}`),
        );
        await assertReads(later);
        await later.close();
    });

    test('nothing was requested off the site and no script failed', () => {
        assert.ok(requests.length > 0);
        assert.deepEqual(
            requests.filter((url) => !url.startsWith(`${origin}/`)),
            [],
        );
        assert.deepEqual(pageErrors, []);
    });
});
