// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Debian's Chromium or Firefox ESR, headless, and a static web server on
// 127.0.0.1 for the site folder: what the page's tests and its benchmark share.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';
import { gunzipSync, gzipSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

// The types a web server gives the site's files.
export const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
  '.txt': 'text/plain; charset=utf-8',
};

// The TCP ports of a run on 127.0.0.1: ORMEL_TEST_RANGE=k gives 20000 +
// 1000k to 20999 + 1000k, beside its X displays (tests/x-server); each test
// looks from ten ports of its own on (its place in the run, ORMEL_TEST_SLOT),
// so that tests beside each other never reach for the same one.
const range = Number(process.env.ORMEL_TEST_RANGE || 0);
const firstPort = 20000 + 1000 * range;
const ownPorts = 10 * Number(process.env.ORMEL_TEST_SLOT || 0);

// Listens with server on the first port of the range that is free, from
// the test's own on, and gives the port.
export async function listenInRange(server) {
  for (let i = 0; i < 1000; ++i) {
    const port = firstPort + (ownPorts + i) % 1000;
    try {
      await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
          server.off('error', reject);
          resolve();
        });
      });
      return port;
    } catch (error) {
      if (error.code !== 'EADDRINUSE') throw error;
    }
  }
  throw new Error(`no free TCP port on 127.0.0.1 from ${firstPort} to ${firstPort + 999} (ORMEL_TEST_RANGE=${range})`);
}

// Serves the files of root as any static server does, compressed with gzip
// when the browser asks for it and the type is text (fonts and pictures are
// compressed already): the site's own copy compressed ahead of time
// (name.gz, as nginx's gzip_static sends it) while it holds the file's
// present content, else the file compressed once here, as a server's cache
// does. A test that changes a file in its copy of a site is served the
// change. Headers given are sent with every file besides the server's own.
function aheadOfTime(file, body) {
  try {
    const copy = readFileSync(`${file}.gz`);
    return gunzipSync(copy).equals(body) ? copy : null;
  } catch {
    return null;
  }
}

export async function serve(root, { headers: extra = {} } = {}) {
  const compressed = new Map();
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    let file = join(root, path);
    if (!file.startsWith(root + sep) && file !== root) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      let body = readFileSync(file);
      const type = types[extname(file)] || 'application/octet-stream';
      const headers = { 'content-type': type, 'cache-control': 'no-cache', ...extra };
      const compressible = /^text|javascript|wasm|json|svg/.test(type);
      if (compressible && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        const key = `${file} ${statSync(file).mtimeMs}`;
        if (!compressed.has(key)) compressed.set(key, aheadOfTime(file, body) || gzipSync(body, { level: 9 }));
        body = compressed.get(key);
        headers['content-encoding'] = 'gzip';
      }
      headers['content-length'] = body.length;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
    }
  });
  const port = await listenInRange(server);
  const close = () => {
    server.close();
    // The browser keeps its connections open: they go too.
    server.closeAllConnections();
  };
  return { server, url: `http://127.0.0.1:${port}/`, close };
}

// The browser the tests drive: Debian's Chromium, or its Firefox ESR, which
// puppeteer reaches over WebDriver BiDi.
export const engine = process.env.ORMEL_BROWSER || 'chromium';

// A key by its place on the keyboard, as Chromium names it: puppeteer takes
// "Enter" to Firefox as the number pad's, and does not know "NumpadEnter";
// WebDriver's own codes say which Enter.
export const key = (name) => (engine === 'firefox' && { Enter: '\uE006', NumpadEnter: '\uE007' }[name]) || name;

// Firefox's preferences that keep it off the network, as Chromium's switches
// do: no captive portal or connectivity probe, no push service, telemetry,
// region lookup, accounts, sync, safe browsing lists, DNS over HTTPS,
// prefetching or HTTP/3; puppeteer's own already stop the updates.
const quietFirefox = {
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
  'dom.push.connection.enabled': false,
  'toolkit.telemetry.enabled': false,
  'toolkit.telemetry.server': '',
  'datareporting.usage.uploadEnabled': false,
  'app.normandy.enabled': false,
  'browser.region.network.url': '',
  'browser.region.update.enabled': false,
  'identity.fxaccounts.enabled': false,
  'services.sync.engine.addons': false,
  'browser.safebrowsing.provider.mozilla.updateURL': '',
  'browser.safebrowsing.provider.google4.updateURL': '',
  'extensions.blocklist.enabled': false,
  'network.trr.mode': 5,
  'network.dns.disablePrefetch': true,
  'network.prefetch-next': false,
  'network.predictor.enabled': false,
  'network.http.http3.enable': false,
  // Puppeteer lets pages from the disk read each other; a pupil's Firefox
  // does not, and the one-file page must play all the same.
  'security.fileuri.strict_origin_policy': true,
  // The tests fill the clipboard from the page, which Firefox allows only in
  // answer to a click or a key; the pupil's Ctrl+V then pastes as usual.
  'dom.events.testing.asyncClipboard': true,
};

// A free TCP port of the range, for a server that is told its port (a web
// server of the machine's, WebKit's driver).
export async function freePort() {
  const server = createServer();
  const port = await listenInRange(server);
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// Puppeteer sets the screen's orientation with each viewport, a command that
// an older Firefox ESR does not know (Debian 12's 140, before its security
// updates): the tests need no orientation, so such a Firefox goes without, as
// puppeteer itself lets it go without touch.
async function withoutOrientation(browser) {
  const [page] = await browser.pages();
  const context = Object.getPrototypeOf(page.mainFrame().browsingContext);
  const setOrientation = context.setScreenOrientationOverride;
  if (setOrientation.tolerant) return;
  context.setScreenOrientationOverride = async function tolerant(...args) {
    try {
      return await setOrientation.apply(this, args);
    } catch (error) {
      if (!error.message.includes('unknown command')) throw error;
    }
  };
  context.setScreenOrientationOverride.tolerant = true;
}

// Waiting for the page's state by asking the page itself, at each frame:
// an expression that runs fn(...args) (which may be async) until it gives a
// true value, for at most a second, and then gives whether it did. It builds
// nothing in the page with Function(), which puppeteer's waitForFunction
// does and a strict Content-Security-Policy forbids in Firefox ESR 140
// (WebDriver's own evaluation is not held to it); WebKit's driver waits the
// same way (webdriver.mjs).
export function pollingExpression(fn, args) {
  const check = typeof fn === 'function' ? `(${fn}).apply(null, args)` : `(${fn})`;
  return `new Promise((resolve, reject) => {
    const args = ${JSON.stringify(args)};
    const end = performance.now() + 1000;
    const test = async () => {
      const value = await ${check};
      if (value || performance.now() > end) resolve(Boolean(value));
      else requestAnimationFrame(() => test().catch(reject));
    };
    test().catch(reject);
  })`;
}

// Runs the polling expression through evaluate until the state is there or
// timeout milliseconds have gone (0: as long as the test lasts); a page that
// navigates meanwhile is asked again once it is there.
export async function waitByPolling(evaluate, fn, timeout, args) {
  const deadline = timeout > 0 ? Date.now() + timeout : Infinity;
  const poll = pollingExpression(fn, args);
  for (;;) {
    try {
      if (await evaluate(poll)) return true;
    } catch (error) {
      if (!/context|navigat|Discarded|detached|destroyed/i.test(error.message)) throw error;
    }
    if (Date.now() > deadline) throw new Error(`waiting for ${fn} failed: ${timeout} ms exceeded`);
  }
}

// Firefox's pages wait that way, in every version alike.
function waitingUnderAnyPolicy(browser) {
  return browser.pages().then(([page]) => {
    const prototype = Object.getPrototypeOf(page);
    if (prototype.waitForFunction.polling) return;
    prototype.waitForFunction = async function waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
      return waitByPolling((poll) => this.evaluate(poll), fn, timeout, args);
    };
    prototype.waitForFunction.polling = true;
  });
}

// A fresh headless browser with its own empty profile, kept off the network.
// args: Chromium's switches besides; prefs: Firefox's preferences besides.
export async function launch({ args = [], prefs = {} } = {}) {
  const profile = mkdtempSync(join(tmpdir(), `ormel-${engine}-`));
  const browser = engine === 'firefox'
    ? await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: { ...quietFirefox, ...prefs },
    })
    : await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      // Talks to Chromium over a pipe rather than a TCP port.
      pipe: true,
      args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--no-first-run', '--disable-sync', '--disable-quic',
        // A clean root for CI may have a small /dev/shm, or none.
        '--disable-dev-shm-usage',
        `--user-data-dir=${profile}`, ...args],
    });
  if (engine === 'firefox') {
    await withoutOrientation(browser);
    await waitingUnderAnyPolicy(browser);
  }
  const close = browser.close.bind(browser);
  // The browser's own close returns once its main process has gone; its
  // last child processes may still be writing into the profile then, and
  // the profile is removed again until they have let it go.
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 50 });
  };
  return browser;
}

// Every message of the page's console at level error, and every uncaught
// error, gathered so that a test can fail on them.
export function watchConsole(page) {
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  return errors;
}

export { gzipSync };
