// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A browser without WebAssembly, or a program that does not arrive, gets a
// plain French message instead of a blank page.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { newPage, site, useBrowser } from './page.mjs';

const context = useBrowser();

async function fallbackShown(page) {
  await page.waitForFunction(() => !document.getElementById('fallback').hidden, { timeout: 20000 });
  return page.evaluate(() => ({
    message: document.getElementById('fallback').textContent,
    formHidden: document.getElementById('form').hidden,
  }));
}

const cases = [
  ['no WebAssembly in the browser', (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }),
    /il lui faut WebAssembly/],
  ['the program file missing', (page) => abort(page, /ormel\.wasm$/), /n'a pas pu se charger/],
  ['the program file damaged', (page) => intercept(page, /ormel\.wasm$/,
    (request) => request.respond({ status: 200, contentType: 'application/wasm', body: 'pas du code' })),
  /n'a pas pu se charger/],
];

async function intercept(page, pattern, answer) {
  await page.setRequestInterception(true);
  page.on('request', (request) => (pattern.test(request.url()) ? answer(request) : request.continue()));
}

const abort = (page, pattern) => intercept(page, pattern, (request) => request.abort());

for (const [name, breakIt, expected] of cases) {
  test(`${name}: a French message says so`, async () => {
    const page = await newPage(context);
    // The failure is wanted here: the errors it may put in the console too.
    await breakIt(page);
    await page.goto(context.server.url);
    const shown = await fallbackShown(page);
    assert.match(shown.message, expected);
    assert.equal(shown.formHidden, true);
    await page.browserContext().close();
  });
}

test('a server that sends the program under another type still gets it started', async () => {
  const page = await newPage(context);
  const code = readFileSync(join(site(), 'ormel.wasm'));
  await intercept(page, /ormel\.wasm$/,
    (request) => request.respond({ status: 200, contentType: 'application/octet-stream', body: code }));
  await page.goto(context.server.url);
  await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy')
    && document.getElementById('Nouveau'), { timeout: 20000 });
  assert.equal(await page.evaluate(() => document.getElementById('fallback').hidden), true);
  await page.browserContext().close();
});
