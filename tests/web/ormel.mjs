// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the page's tests know of the quiz and of its window, and how they act
// on the page as a pupil does: the one place of that knowledge for the
// browser's tests.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { resolve } from 'node:path';
import { launch, serve, watchConsole } from './browser.mjs';

export const expressions = [undefined,
  'est le double de', 'est la moitié de', 'est la racine carrée de', 'est le carré de',
  'a pour double', 'a pour moitié', 'a pour racine carrée', 'a pour carré',
  'La moitié de', 'Le double de', 'La racine carrée de', 'Le carré de'];

export const messages = {
  right: 'Bonne réponse',
  wrongGroups12: 'Non, la phrase correcte est : ',
  wrongGroup3: 'Non, la phrase correct est : ',
  score: (score) => `C'est terminé. votre score est de ${score} sur 10.`,
  helpWaiting: 'Cliquez sur Nouvelle Série et complétez les phrases avec un des groupes de mots proposés dans la fenêtre déroulante.',
  helpSeries: "Sélectionnez la bonne expression à l'aide de la flèche. Attention, le verbe n'est pas toujours le même !",
};

export const boxName = 'Expression à choisir';
export const boxDescription = "Choisissez dans la liste, ou tapez, l'expression qui complète la phrase";

export const groupOf = (kind) => 1 + Math.floor((kind - 1) / 4);
export const boxOf = (kind) => `rep${groupOf(kind)}`;

// The two numbers of a question's sentence, in reading order.
export function sentenceNumbers(kind, n) {
  const double = 2 * n;
  const square = n * n;
  const firstIsN = [2, 3, 5, 8, 10, 12].includes(kind);
  const other = [1, 2, 5, 6, 9, 10].includes(kind) ? double : square;
  return firstIsN ? [n, other] : [other, n];
}

// The window after the question is shown: the number labels' captions.
export function captionsOf(kind, n) {
  const [first, second] = sentenceNumbers(kind, n).map(String);
  return groupOf(kind) < 3
    ? { nombre1: first, nombre2: second, nombre3: '', nombre4: '' }
    : { nombre1: '', nombre2: '', nombre3: first, nombre4: second };
}

// The corrected sentence for a wrong answer, from the captions shown.
export function correction(kind, captions) {
  return groupOf(kind) < 3
    ? `${messages.wrongGroups12}${captions.nombre1} ${expressions[kind]} ${captions.nombre2}`
    : `${messages.wrongGroup3}${expressions[kind]} ${captions.nombre3} est ${captions.nombre4}`;
}

// The kind of the question on the window, read from the box shown and the
// numbers as the pupil reads them: only one expression of the box fits them.
export function kindShown(state) {
  const group = [1, 2, 3].find((g) => state.visible[`rep${g}`]);
  const [a, b] = (group < 3 ? [state.captions.nombre1, state.captions.nombre2]
    : [state.captions.nombre3, state.captions.nombre4]).map(Number);
  for (let kind = 4 * group - 3; kind <= 4 * group; ++kind) {
    const [first, second] = sentenceNumbers(kind, firstIsBase(kind) ? a : b);
    if (first === a && second === b) return kind;
  }
  throw new Error(`no kind fits ${a} and ${b} in group ${group}`);
}

function firstIsBase(kind) {
  return [2, 3, 5, 8, 10, 12].includes(kind);
}

export const controlNames = ['nombre1', 'nombre2', 'nombre3', 'nombre4', 'est', 'Label1',
  'rep1', 'rep2', 'valid', 'Nouveau', 'aide', 'rep3'];

// The test build of the site: the page with the hooks the tests drive it with.
export const site = () => resolve(process.env.ORMEL_SITE || new URL('../../build-web/site-test', import.meta.url).pathname);

// One Chromium and one server for the tests of a file, a fresh page for each
// test. Each test ends with no error in the page's console.
export function useBrowser() {
  const context = {};
  before(async () => {
    context.server = await serve(site(), Number(process.env.ORMEL_TEST_PORT || 0));
    context.browser = await launch();
  });
  after(async () => {
    await context.browser?.close();
    context.server?.close();
  });
  return context;
}

// A page of its own, with no cache, storage or service worker of another.
export async function newPage(context) {
  const isolated = await context.browser.createBrowserContext();
  return isolated.newPage();
}

// Opens the quiz in a new page, as a pupil does, and waits until it is
// ready. Gives the page and the errors its console has shown.
export async function openQuiz(context, { width = 602, height = 374 } = {}) {
  const page = await newPage(context);
  const errors = watchConsole(page);
  await page.setViewport({ width, height });
  await page.goto(context.server.url, { waitUntil: 'load' });
  // The page shows the window at once; the program has started when it has
  // put its own in place.
  await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy')
    && document.getElementById('Nouveau'), { timeout: 20000 });
  await page.evaluate(() => document.fonts.ready);
  return { page, errors, done: async () => {
    assert.deepEqual(errors, [], 'errors in the console');
    await page.browserContext().close();
  } };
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

// The program's handler has run to its end: no message box open, the page
// takes clicks again.
export async function settled(page) {
  await page.waitForFunction(() => !ormelPage.busy && document.getElementById('message').hidden,
    { timeout: 10000 });
}

export async function messageOpen(page) {
  await page.waitForFunction(() => !document.getElementById('message').hidden, { timeout: 10000 });
  return page.evaluate(() => document.querySelector('#message .text').textContent);
}

// Closes the message box with OK and gives the next message, or null once the
// program has no more to say.
export async function closeMessage(page) {
  const shown = await page.evaluate(() => ormelPage.messagesShown);
  await page.click('#message .ok');
  await page.waitForFunction((count) => ormelPage.messagesShown > count || !ormelPage.busy,
    { timeout: 10000 }, shown);
  return page.evaluate(() => {
    const box = document.getElementById('message');
    return !box.hidden ? box.querySelector('.text').textContent : null;
  });
}

// Clicks a control and gives every message it brings, each closed with OK.
export async function clickAndRead(page, name) {
  await page.click(`#${name}`);
  const said = [];
  await page.waitForFunction(() => !document.getElementById('message').hidden || !ormelPage.busy,
    { timeout: 10000 });
  let text = await page.evaluate(() => {
    const box = document.getElementById('message');
    return !box.hidden ? box.querySelector('.text').textContent : null;
  });
  while (text !== null) {
    said.push(text);
    text = await closeMessage(page);
  }
  return said;
}

export async function putQuestion(page, kind, n) {
  await page.evaluate((k, v) => Module._ormel_put_question(k, v), kind, n);
}

export async function seed(page, value) {
  await page.evaluate((s) => Module._ormel_set_random_seed(s), value);
}

// Types into the field of a box as from the keyboard, one key at a time.
export async function typeInto(page, box, text) {
  await page.focus(`#${box}-field`);
  await page.keyboard.type(text);
}

// The field's selection: what completion offers after the typed letters.
export async function selectedText(page, box) {
  return page.evaluate((name) => {
    const field = document.getElementById(`${name}-field`);
    return field.value.slice(field.selectionStart, field.selectionEnd);
  }, box);
}

export async function chooseFromList(page, box, row) {
  await page.focus(`#${box}-field`);
  await page.keyboard.press('F4');
  for (let i = 0; i < row; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
}

export async function setField(page, box, text) {
  await page.evaluate((name, value) => {
    const field = document.getElementById(`${name}-field`);
    field.focus();
    field.value = value;
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
  }, box, text);
}
