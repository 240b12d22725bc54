// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A browser without WebAssembly, a program that does not arrive, arrives
// damaged or stops gets a plain French message that says what happened and
// what to do, instead of a blank or frozen page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { stateBound, test } from './bound.mjs';
import { launch } from './browser.mjs';
import { newPage, programStarted, putQuestion, site, useBrowser } from './page.mjs';
import { asksFor, namedFile } from './sitefiles.mjs';

const context = useBrowser();

async function fallbackShown(page) {
  await page.waitForFunction(() => !document.getElementById('fallback').hidden, { timeout: stateBound });
  return page.evaluate(() => ({
    message: document.getElementById('fallback').textContent,
    formHidden: document.getElementById('form').hidden,
    boxHidden: document.getElementById('message').hidden,
  }));
}

// Each case: how the page is broken before it opens, and once the program
// runs, and what the message says happened and says to do.
const reloadOrTell = /Rechargez la page ; si cela recommence, prévenez la personne qui s'occupe du site\.$/;
const cases = [
  ['no WebAssembly in the browser', (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }), null,
    [/^ORMEL ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly\./, /Essayez avec un navigateur plus récent\.$/]],
  ['a browser older than WebAssembly', (page) => page.evaluateOnNewDocument(() => {
    delete window.WebAssembly;
    delete window.fetch;
  }), null, [/^ORMEL ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly\. Essayez avec un navigateur plus récent\.$/]],
  ["WebAssembly refused by the site's Content-Security-Policy", (page) => intercept(page, 'index.html',
    (request) => request.respond({ status: 200, contentType: 'text/html; charset=utf-8', body: readFileSync(join(site(), 'index.html')),
      headers: { 'content-security-policy': "script-src 'self'" } })), null,
  [/^ORMEL ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly, que ce navigateur refuse de faire fonctionner ici/,
    /Prévenez la personne qui s'occupe des ordinateurs ou du site\.$/]],
  ['the program file not arriving', (page) => abort(page, 'ormel.wasm'), null,
    [/le fichier ormel\.wasm n'est pas arrivé\./, /Vérifiez la connexion à Internet, puis rechargez la page\.$/]],
  ['the styles not arriving', (page) => abort(page, 'ormel.css'), null,
    [/le fichier ormel\.css n'est pas arrivé\./, /Vérifiez la connexion à Internet, puis rechargez la page\.$/]],
  ['the program file not on the server', (page) => intercept(page, 'ormel.wasm',
    (request) => request.respond({ status: 404, contentType: 'text/plain', body: 'not found' })), null,
  [/le serveur n'a pas envoyé le fichier ormel\.wasm \(réponse 404\)\./, reloadOrTell]],
  ['the program file damaged', (page) => intercept(page, 'ormel.wasm',
    (request) => request.respond({ status: 200, contentType: 'application/wasm', body: 'pas du code' })), null,
  [/le fichier ormel\.wasm est arrivé abîmé/, reloadOrTell]],
  // The test build's hook puts up a question of no kind, whose judging
  // stops the program.
  ['the program stopping', null, async (page) => {
    await putQuestion(page, 0, 1);
    await page.click('#valid');
  }, [/^ORMEL s'est arrêté sur une erreur : la série en cours est perdue\./, reloadOrTell]],
];

// The page's own address asks for index.html.
const pageOrFile = (url, name) => asksFor(url, name) || (name === 'index.html' && new URL(url).pathname === '/');

// Answers the requests for the file known as name (ormel.wasm, whatever
// the build named it) with answer.
async function intercept(page, name, answer) {
  await page.setRequestInterception(true);
  page.on('request', (request) => (pageOrFile(request.url(), name) ? answer(request) : request.continue()));
}

const abort = (page, name) => intercept(page, name, (request) => request.abort());

for (const [name, breakIt, breakRunning, expected] of cases) {
  test(`${name}: a French message says what happened and what to do`, async () => {
    const page = await newPage(context);
    // The failure is wanted here: the errors it may put in the console too.
    if (breakIt) await breakIt(page);
    await page.goto(context.server.url);
    if (breakRunning) {
      await page.waitForFunction(programStarted, { timeout: stateBound });
      await breakRunning(page);
    }
    const shown = await fallbackShown(page);
    for (const part of expected) assert.match(shown.message, part);
    assert.deepEqual([shown.formHidden, shown.boxHidden], [true, true]);
    await page.browserContext().close();
  });
}

test('a server that sends the program under another type still gets it started', async () => {
  const page = await newPage(context);
  const code = readFileSync(join(site(), namedFile(site(), 'ormel.wasm')));
  await intercept(page, 'ormel.wasm',
    (request) => request.respond({ status: 200, contentType: 'application/octet-stream', body: code }));
  await page.goto(context.server.url);
  await page.waitForFunction(programStarted, { timeout: stateBound });
  assert.equal(await page.evaluate(() => document.getElementById('fallback').hidden), true);
  await page.browserContext().close();
});

// WebAssembly switched off in the browser itself, as an administrator's
// policy or a strict security mode does (Chromium's without its JavaScript
// optimizers, which takes WebAssembly away with them; Firefox's setting):
// the page cannot tell that from a browser that never had it, and names both.
test('WebAssembly switched off in the browser: the message names the setting and an older browser', async () => {
  const browser = await launch({ args: ['--js-flags=--jitless'], prefs: { 'javascript.options.wasm': false } });
  try {
    const page = await browser.newPage();
    await page.goto(context.server.url);
    const shown = await fallbackShown(page);
    assert.match(shown.message, /^ORMEL ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly\. Si WebAssembly y a été désactivé/);
    assert.match(shown.message, /ce navigateur est trop ancien\. Essayez avec un navigateur plus récent\.$/);
    assert.deepEqual([shown.formHidden, shown.boxHidden], [true, true]);
  } finally {
    await browser.close();
  }
});
