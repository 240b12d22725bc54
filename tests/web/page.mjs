// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// How the page's tests reach the window: the built site served and opened in
// the browser, what the page shows of each control, when the program has done,
// and the test build's hooks that put up a chosen question or seed the draw.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { resolve } from 'node:path';
import { launch, serve, watchConsole } from './browser.mjs';
import { controlNames, layout } from './quiz.mjs';
import { launchWebKit } from './webdriver.mjs';
import { stateBound } from './bound.mjs';
import { asksFor } from './sitefiles.mjs';

// The program has started: its window has taken the place of the one the
// page shows at start. Asked also of a tab that is still reading a new
// document (a reload), which has no window yet.
export const programStarted = () => document.getElementById('form')?.hasAttribute('aria-busy') === false
  && document.getElementById('Nouveau') !== null;

// The test build of the site: the page with the hooks the tests drive it with.
export const site = () => resolve(process.env.ORMEL_SITE || new URL('../../build-web/site-test', import.meta.url).pathname);

// The browser the tests drive. WebKit, which puppeteer does not reach, comes
// through WebKitWebDriver with a page of the same shape. options: launch()'s.
export const launchBrowser = (options) => (process.env.ORMEL_BROWSER === 'webkit' ? launchWebKit() : launch(options));

// One browser and one server for the tests of a file, a fresh page for each
// test, the browser launched with options. Each test ends with no error in
// the page's console.
export function useBrowser(options) {
  const context = {};
  before(async () => {
    context.server = await serve(site());
    context.browser = await launchBrowser(options);
  });
  after(async () => {
    try {
      await context.browser?.close();
    } finally {
      context.server?.close();
    }
  });
  return context;
}

// A page of its own, with no cache, storage or service worker of another.
export async function newPage(context) {
  const isolated = await context.browser.createBrowserContext();
  return isolated.newPage();
}

// Opens the quiz in a new page, as a pupil does, and waits until it is
// ready. Gives the page and the errors its console has shown. touch: a phone
// or tablet's screen, dense, that a finger presses.
export async function openQuiz(context,
  { width = layout.window.clientWidth, height = layout.window.clientHeight, touch = false } = {}) {
  const page = await newPage(context);
  const errors = watchConsole(page);
  await page.setViewport(touch ? { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }
    : { width, height });
  await page.goto(context.server.url, { waitUntil: 'load' });
  // The page shows the window at once; the program has started when it has
  // put its own in place.
  await page.waitForFunction(programStarted, { timeout: stateBound });
  await page.evaluate(() => document.fonts.ready);
  return { page, errors, done: async () => {
    assert.deepEqual(errors, [], 'errors in the console');
    await page.browserContext().close();
  } };
}

// Holds the program's code back, as a slow network would, until release() is
// called: the page shows its window at start meanwhile.
export async function holdProgram(page) {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (asksFor(request.url(), 'ormel.wasm')) held.then(() => request.continue());
    else request.continue();
  });
  return release;
}

// What the pupil sees of the window's controls.
export async function windowState(page) {
  return page.evaluate((names) => {
    const state = { visible: {}, captions: {}, texts: {}, focus: null, message: null };
    for (const name of names) {
      const element = document.getElementById(name);
      state.visible[name] = !element.hidden && element.getClientRects().length > 0;
      const field = element.querySelector('input');
      if (field) state.texts[name] = field.value;
      else state.captions[name] = element.childNodes[0]?.data ?? '';
    }
    const active = document.activeElement;
    state.focus = active?.closest('.control')?.id || null;
    const box = document.getElementById('message');
    if (!box.hidden) state.message = box.querySelector('.text').textContent;
    return state;
  }, controlNames);
}

// The field's selection: what completion offers after the typed letters.
export async function selectedText(page, box) {
  return page.evaluate((name) => {
    const field = document.getElementById(`${name}-field`);
    return field.value.slice(field.selectionStart, field.selectionEnd);
  }, box);
}

// The program's handler has run to its end: no message box open, the page
// takes clicks again.
export async function settled(page) {
  await page.waitForFunction(() => !ormelPage.busy && document.getElementById('message').hidden,
    { timeout: stateBound });
}

// A box that has just opened takes no answer: waits, when one is open, until
// it says that it takes one.
export async function untilBoxAnswers(page) {
  await page.waitForFunction(() => {
    const box = document.getElementById('message');
    return box.hidden || 'answering' in box.dataset || !ormelPage.busy;
  }, { timeout: stateBound });
}

export async function messageOpen(page) {
  // A press right after the box has opened does not close it: the box says
  // when one would.
  await page.waitForFunction(() => {
    const box = document.getElementById('message');
    return !box.hidden && 'answering' in box.dataset;
  }, { timeout: stateBound });
  return page.evaluate(() => document.querySelector('#message .text').textContent);
}

// The test build's hooks into the program.
export async function putQuestion(page, kind, n) {
  await page.evaluate((k, v) => Module._ormel_put_question(k, v), kind, n);
}

export async function seed(page, value) {
  await page.evaluate((s) => Module._ormel_set_random_seed(s), value);
}
