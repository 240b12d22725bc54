// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Takes the page's picture for the README, beside the desktop's: the question
// « La racine carrée de 100 est 10 » with its expression picked in the box.
//   node tests/web/screenshot.mjs [test site folder] [picture]
import { resolve } from 'node:path';
import { launch, serve } from './browser.mjs';
import { layout } from './quiz.mjs';

const root = new URL('../..', import.meta.url).pathname;
// The test build of the site, whose hooks put the question up.
const site = resolve(process.argv[2] || `${root}build-web/site-test`);
const picture = resolve(process.argv[3] || `${root}data/screenshots/ormel-web-question.png`);

const server = await serve(site);
const browser = await launch();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: layout.window.clientWidth, height: layout.window.clientHeight });
  await page.goto(server.url);
  // The program has started once its window has replaced the page's own.
  await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy'));
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => Module._ormel_put_question(11, 10));
  await page.focus('#rep3-field');
  for (const key of ['F4', 'ArrowDown', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
  await page.screenshot({ path: picture });
  console.log(`Picture taken: ${picture}`);
} finally {
  await browser.close();
  server.close();
}
