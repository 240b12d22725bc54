// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Takes the page's picture for the README, beside the desktop's: the question
// « La racine carrée de 100 est 10 » with its expression picked in the box.
//   node tests/web/screenshot.mjs [test site folder] [picture]
// With high-contrast after them, takes the pictures of the page in high
// contrast (Chromium's forced colours), light and dark, on the desktop and
// on a phone: the box's list open on its second entry, then « Valider »
// with the focus; each named after the picture, as picture-light-desktop-list.png.
//   node tests/web/screenshot.mjs build/web/site-test build/pictures/ormel.png high-contrast
import { mkdirSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { launch, serve } from './browser.mjs';
import { layout } from './quiz.mjs';

const root = new URL('../..', import.meta.url).pathname;
// The test build of the site, whose hooks put the question up.
const site = resolve(process.argv[2] || `${root}build-web/site-test`);
const picture = resolve(process.argv[3] || `${root}data/screenshots/ormel-web-question.png`);
const highContrast = process.argv[4] === 'high-contrast';

const desktop = { width: layout.window.clientWidth, height: layout.window.clientHeight };
const phone = { width: 375, height: 667, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

const server = await serve(site);
const browser = await launch();

// A page of the quiz on a screen, the colours forced in the scheme given, if
// any.
async function openQuiz(viewport, scheme) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport(viewport);
  if (scheme) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' },
      { name: 'prefers-color-scheme', value: scheme }] });
  }
  await page.goto(server.url);
  // The program has started once its window has replaced the page's own.
  await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy'));
  await page.evaluate(() => document.fonts.ready);
  return page;
}

async function take(page, path) {
  await page.screenshot({ path });
  console.log(`Picture taken: ${path}`);
}

try {
  if (!highContrast) {
    const page = await openQuiz(desktop);
    await page.evaluate(() => Module._ormel_put_question(11, 10));
    await page.focus('#rep3-field');
    for (const key of ['F4', 'ArrowDown', 'ArrowDown', 'Enter']) await page.keyboard.press(key);
    await take(page, picture);
  } else {
    mkdirSync(dirname(picture), { recursive: true });
    const named = (what) => picture.replace(/(\.png)?$/, `-${what}.png`);
    for (const scheme of ['light', 'dark']) {
      for (const [screen, viewport] of [['desktop', desktop], ['phone', phone]]) {
        const page = await openQuiz(viewport, scheme);
        await page.evaluate(() => Module._ormel_put_question(2, 6));
        await page.focus('#rep1-field');
        for (const key of ['F4', 'ArrowDown']) await page.keyboard.press(key);
        await take(page, named(`${scheme}-${screen}-list`));
        await page.keyboard.press('Escape');
        await page.keyboard.press('Tab');
        await take(page, named(`${scheme}-${screen}-focus`));
        await page.browserContext().close();
      }
    }
  }
} finally {
  await browser.close();
  server.close();
}
