// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Once opened, the page works with no server: its service worker keeps the
// site's files, and nothing else.
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { openQuiz, programStarted, useBrowser, windowState } from './page.mjs';
import { clickAndRead } from './pupil.mjs';
import { messages } from './quiz.mjs';
import { plainName } from './sitefiles.mjs';

const context = useBrowser();

test('the page reloads and plays with the server gone', async () => {
  const { page, done } = await openQuiz(context);
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active?.state === 'activated'
    && navigator.serviceWorker.controller !== null, { timeout: stateBound });
  const kept = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return { caches: names.length, files: (await cache.keys()).map((request) => new URL(request.url).pathname).sort() };
  });
  // The program's files by the names they are known by, whatever the build named them.
  kept.files = kept.files.map(plainName);
  assert.equal(kept.caches, 1);
  for (const file of ['/', '/index.html', '/ormel.wasm', '/ormel.css', '/manifest.webmanifest',
    '/fonts/LiberationSerif-Italic.woff2', '/fonts/LiberationSerif-BoldItalic.woff2',
    '/fonts/LiberationSans-Regular.woff2', '/icons/ormel.svg']) {
    assert.ok(kept.files.includes(file), `${file} kept`);
  }
  // The page stores nothing else.
  const stored = await page.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]);
  assert.deepEqual(stored, [0, 0, '']);

  context.server.close();
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(programStarted, { timeout: stateBound });
  assert.equal(await page.evaluate(() => navigator.onLine && document.getElementById('fallback').hidden), true);
  assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
  assert.equal((await windowState(page)).visible.valid, true);
  assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpDuring]);
  await done();
});
