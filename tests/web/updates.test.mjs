// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A new version of the site reaches the pupil whatever the school's server
// says of caching, never mixed with the old one, never from a damaged or
// foreign file; a start that fails under the service worker mends itself,
// and a page left open takes the new version at its next « Nouvelle série ».
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { school as schoolOf, useBuilds, workerList } from './deploy.mjs';
import { programStarted } from './page.mjs';
import { clickAndRead } from './pupil.mjs';
import { messages } from './quiz.mjs';

const shared = useBuilds();

// A pupil and the school's server (deploy.mjs). open() opens the quiz as the
// pupil does, in a new tab, and gives the tab once the program has started.
async function school(t, caching) {
  const pupil = await schoolOf(shared, t, caching);
  return {
    ...pupil,
    async open(path = '') {
      const page = await pupil.tab();
      await page.goto(pupil.server.url + path, { waitUntil: 'load' });
      await page.waitForFunction(programStarted, { timeout: stateBound });
      return page;
    },
  };
}

const buildOf = (page) => page.evaluate(() => document.querySelector('meta[name="ormel-build"]').content);

// The page answers as the quiz does.
async function plays(page) {
  assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpWaiting]);
  assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
  assert.equal(await page.evaluate(() => !document.getElementById('valid').hidden), true);
}

// Waits until the service worker of build (a or b) is the one at work and
// has nothing else under way, then checks that it keeps that build's files,
// byte for byte, and nothing else.
async function keeps(page, build) {
  const { version, files } = workerList(shared.builds[build]);
  // The kept files are looked at only while the service worker is at rest.
  // The wait has no limit of its own: a new version takes over once the old
  // one has stopped. Chromium asks the old one to stop as soon as it has
  // nothing under way, but a tab's request that comes meanwhile (a tab still
  // loading from it as the new version ends its installation) starts it
  // again, and then it stops only after its whole idle delay, 30 s.
  await page.waitForFunction(async (wanted) => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (registration?.active?.state !== 'activated' || registration.installing || registration.waiting
      || navigator.serviceWorker.controller === null) return false;
    const names = (await caches.keys()).filter((name) => name.startsWith('ormel-'));
    return names.length === 1 && names[0] === wanted;
  }, { timeout: 0, polling: 200 }, version);
  const kept = await page.evaluate(async () => {
    const hashes = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const digest = await crypto.subtle.digest('SHA-256', await (await cache.match(request)).arrayBuffer());
        hashes[`${name} ${new URL(request.url).pathname}`] = Array.from(new Uint8Array(digest),
          (byte) => byte.toString(16).padStart(2, '0')).join('');
      }
    }
    return hashes;
  });
  const expected = { [`${version} /`]: files['index.html'] };
  for (const [file, hash] of Object.entries(files)) expected[`${version} /${file}`] = hash;
  assert.deepEqual(kept, expected, `the files of build ${build} kept`);
}

// Whether the service worker keeps build's version, and only that one.
const keptVersion = (page, build) => page.evaluate(async (wanted) => (await caches.keys())
  .filter((name) => name.startsWith('ormel-')).join() === wanted, workerList(shared.builds[build]).version);

// Asks the server for a new version at once, as the browser does at each
// opening, and waits until that attempt has ended, well or not.
async function lookForUpdate(page) {
  await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update().catch(() => {});
    const worker = registration.installing;
    if (!worker) return;
    await new Promise((resolve) => {
      const ended = () => ['installed', 'activated', 'redundant'].includes(worker.state) && resolve();
      worker.addEventListener('statechange', ended);
      ended();
    });
  });
  await page.waitForFunction(async () => !(await navigator.serviceWorker.getRegistration()).installing,
    { timeout: stateBound, polling: 100 });
}

for (const caching of ['last-modified', 'no-cache', 'html-no-cache']) {
  test(`${caching}: a new version reaches the pupil by the second opening, whole`, async (t) => {
    const pupil = await school(t, caching);
    let page = await pupil.open();
    assert.equal(await buildOf(page), 'A');
    await keeps(page, 'a');
    await page.close();

    pupil.server.deploy('b');
    // The first opening after the deploy may show either version, whole.
    page = await pupil.open();
    assert.match(await buildOf(page), /^[AB]$/);
    await keeps(page, 'b');
    await page.close();

    page = await pupil.open();
    assert.equal(await buildOf(page), 'B');
    await plays(page);
    assert.deepEqual(pupil.errors(), [], 'errors in the console');
  });
}

// A deploy that went wrong: what the server has of the new version.
const faults = [
  ['the new program file cut short', (state) => Object.assign(state, { build: 'b', faults: { 'ormel.wasm': 'truncated' } })],
  ["a filter's page answered for the program file", (state) => Object.assign(state, { build: 'b', faults: { 'ormel.wasm': 'html' } })],
  ['a deploy half copied, the service worker first', (state) => Object.assign(state, { build: 'a', files: { 'sw.js': 'b' } })],
  ['a deploy half copied, the service worker last', (state) => Object.assign(state, { build: 'b', files: { 'sw.js': 'a' } })],
  ['a deploy half copied, the program file last', (state) => Object.assign(state, { build: 'b', files: { 'ormel.wasm': 'a' } })],
];

for (const [name, breakIt] of faults) {
  test(`${name}: the old version stays whole until the new one is all there`, async (t) => {
    const pupil = await school(t, 'last-modified');
    let page = await pupil.open();
    await keeps(page, 'a');
    await page.close();

    breakIt(pupil.server.state);
    page = await pupil.open();
    assert.equal(await buildOf(page), 'A');
    await lookForUpdate(page);
    await keeps(page, 'a');
    await page.close();
    page = await pupil.open();
    assert.equal(await buildOf(page), 'A');
    await plays(page);
    await page.close();

    // A failed attempt still under way when the deploy is mended takes in
    // the page's ask for a new version (the browser runs one at a time):
    // the ask after it brings the new version.
    pupil.server.deploy('b');
    page = await pupil.open();
    for (let ask = 1; ask <= 3 && !(await keptVersion(page, 'b')); ++ask) await lookForUpdate(page);
    await keeps(page, 'b');
    await page.close();
    page = await pupil.open();
    assert.equal(await buildOf(page), 'B');
    await plays(page);
  });
}

test('a server that sends /index.html to / : both addresses open, online and offline', async (t) => {
  const pupil = await school(t, 'no-cache');
  pupil.server.state.redirect = true;
  let page = await pupil.open('index.html');
  await keeps(page, 'a');
  await page.close();
  for (const down of [false, true]) {
    pupil.server.state.down = down;
    for (const path of ['index.html', '']) {
      page = await pupil.open(path);
      await plays(page);
      await page.close();
    }
  }
  assert.deepEqual(pupil.errors(), [], 'errors in the console');
});

test('a start that fails on the kept files reloads once from the server, and says so', async (t) => {
  const pupil = await school(t, 'no-cache');
  let page = await pupil.open();
  await keeps(page, 'a');
  // The kept program file damaged on the pupil's device.
  await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys()).find((name) => name.startsWith('ormel-')));
    const code = (await cache.keys()).find((request) => /\/ormel\.[0-9a-f]{12}\.wasm$/.test(request.url));
    await cache.put(code, new Response('pas du code', { headers: { 'content-type': 'application/wasm' } }));
  });
  await page.close();

  page = await pupil.tab();
  // What the page says before it reloads is kept in the tab's own storage,
  // which the reload keeps: a call out of the page may not arrive once the
  // page is going (Firefox).
  await page.evaluateOnNewDocument(() => document.addEventListener('DOMContentLoaded', () => {
    const fallback = document.getElementById('fallback');
    new MutationObserver(() => fallback.hidden || sessionStorage.setItem('ormelTestSaid',
      `${sessionStorage.getItem('ormelTestSaid') ?? ''}${fallback.textContent}\n`))
      .observe(fallback, { attributes: true, childList: true, characterData: true, subtree: true });
  }));
  // The page's own reload: a second navigation of the tab.
  const reloaded = new Promise((resolve) => {
    let navigations = 0;
    page.on('framenavigated', (frame) => frame === page.mainFrame() && ++navigations === 2 && resolve());
  });
  await page.goto(pupil.server.url);
  await reloaded;
  await page.waitForFunction(programStarted, { timeout: stateBound });
  assert.match(await page.evaluate(() => sessionStorage.getItem('ormelTestSaid')), /la page se recharge depuis le serveur/);
  assert.equal(await page.evaluate(() => document.getElementById('fallback').hidden), true);
  await plays(page);
  // The service worker is back, with the files whole.
  await keeps(page, 'a');
});

test('a page left open takes a new version at its next « Nouvelle série »', async (t) => {
  const pupil = await school(t, 'no-cache');
  const page = await pupil.open();
  await keeps(page, 'a');
  pupil.server.deploy('b');
  assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
  await keeps(page, 'b');
  // The series under way goes on in the version it started in.
  assert.equal(await buildOf(page), 'A');
  for (let question = 1; question <= 10; ++question) await clickAndRead(page, 'valid');
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#Nouveau')]);
  // The tab may still be reading the new document, which has no window yet.
  await page.waitForFunction(() => document.getElementById('form')?.hasAttribute('aria-busy') === false
    && document.getElementById('valid')?.hidden === false, { timeout: stateBound }).catch(async (error) => {
    // What the page showed instead, and the server's log, to tell why.
    const shown = await page.evaluate(() => [location.href, document.getElementById('fallback').textContent,
      document.getElementById('form').getAttribute('aria-busy')]).catch((why) => why.message);
    throw new Error(`${error.message}; the page: ${JSON.stringify(shown)}; its console: ${JSON.stringify(pupil.errors())}; the server: ${JSON.stringify(pupil.server.log.slice(-30))}`);
  });
  assert.equal(await buildOf(page), 'B');
  assert.equal(await page.evaluate(() => location.hash), '');
  assert.deepEqual(pupil.errors(), [], 'errors in the console');
});
