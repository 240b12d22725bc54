// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The page in one file (ormel.html) plays when opened from the disk, with no
// web server, and asks for nothing outside itself.
import assert from 'node:assert/strict';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { stateBound, test } from './bound.mjs';
import { watchConsole } from './browser.mjs';
import { launchBrowser, programStarted, windowState } from './page.mjs';
import { chooseFromList, clickAndRead } from './pupil.mjs';
import { boxOf, expressions, kindShown, messages } from './quiz.mjs';

const single = resolve(process.env.ORMEL_SINGLE_PAGE || new URL('../../build-web/ormel.html', import.meta.url).pathname);

test('ormel.html opened from the disk plays a series, by itself', async () => {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    const errors = watchConsole(page);
    // What the page asks for: every request, where the browser tells of them
    // (puppeteer's), and what the page itself has loaded.
    const requests = [];
    if (page.setRequestInterception) page.on('request', (request) => requests.push(request.url()));
    await page.goto(pathToFileURL(single).href, { waitUntil: 'load' });
    await page.waitForFunction(programStarted, { timeout: stateBound });
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
    const said = [];
    for (let question = 1; question <= 10; ++question) {
      const kind = kindShown(await windowState(page));
      await chooseFromList(page, boxOf(kind), (kind - 1) % 4);
      const heard = await clickAndRead(page, 'valid');
      assert.equal(heard[0], messages.right, `question ${question}, ${expressions[kind]}`);
      said.push(...heard.slice(1));
    }
    assert.deepEqual(said, [messages.score(10)]);
    // The window's fonts come with the page.
    const fonts = await page.evaluate(() => [...document.fonts].filter((font) => font.family.includes('Times New Roman'))
      .map((font) => font.status));
    assert.ok(fonts.length > 0 && fonts.every((status) => status === 'loaded'), `fonts ${fonts}`);
    requests.push(...await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)));
    assert.deepEqual(requests.filter((url) => !/^(file|data):/.test(url)), [], 'requests outside the file');
    assert.deepEqual(errors, [], 'errors in the console');
  } finally {
    await browser.close();
  }
});
