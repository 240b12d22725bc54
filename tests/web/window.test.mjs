// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The window as the pupil finds it when the page opens.
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { watchConsole } from './browser.mjs';
import { holdProgram, messageOpen, newPage, openQuiz, programStarted, settled, useBrowser, windowState } from './page.mjs';
import { controlLayout, expressions, layout, messages } from './quiz.mjs';

const context = useBrowser();

// The element that stands for each class of control; a label's is the page's
// choice.
const tags = { TComboBox: 'DIV', TButton: 'BUTTON' };

// Each control's box relative to the window's area, measured shown.
async function geometry(page, name) {
  return page.evaluate((id) => {
    const element = document.getElementById(id);
    const hidden = element.hidden;
    element.hidden = false;
    const area = document.getElementById('form').getBoundingClientRect();
    const box = element.getBoundingClientRect();
    element.hidden = hidden;
    return { left: box.left - area.left, top: box.top - area.top, width: box.width, height: box.height,
      tag: element.tagName };
  }, name);
}

test('the page has its title, language and description', async () => {
  const { page, done } = await openQuiz(context);
  assert.equal(await page.title(), layout.window.caption);
  assert.equal(await page.$eval('html', (html) => html.lang), 'fr');
  const description = await page.$eval('meta[name="description"]', (meta) => meta.content);
  assert.match(description, /double.*moitié.*carré.*racine carrée/);
  const manifest = await page.$eval('link[rel="manifest"]', (link) => link.href);
  const response = await page.evaluate((url) => fetch(url).then((r) => r.json()), manifest);
  assert.equal(response.name, 'ORMEL');
  assert.equal(response.lang, 'fr');
  assert.ok(response.icons.some((icon) => icon.sizes === '256x256'));
  await done();
});

test('every control stands at its place, with its text and visibility at start', async () => {
  const { page, done } = await openQuiz(context);
  const state = await windowState(page);
  // Labels take the size of their caption; their place is where it grows from.
  for (const control of layout.controls) {
    const box = await geometry(page, control.name);
    assert.ok(Math.abs(box.left - control.left) <= 1, `${control.name} left ${box.left}`);
    assert.ok(Math.abs(box.top - control.top) <= 1, `${control.name} top ${box.top}`);
    if (!control.growsWithCaption) {
      assert.ok(Math.abs(box.width - control.width) <= 1, `${control.name} width ${box.width}`);
      assert.ok(Math.abs(box.height - control.height) <= 1, `${control.name} height ${box.height}`);
    }
    if (tags[control.class]) assert.equal(box.tag, tags[control.class], control.name);
    assert.equal(state.visible[control.name], control.visible, `${control.name} visible`);
    const text = control.name.startsWith('rep') ? state.texts[control.name] : state.captions[control.name];
    assert.equal(text, control.text, `${control.name} text`);
  }
  const area = await page.$eval('#form', (form) => [form.offsetWidth, form.offsetHeight]);
  assert.deepEqual(area, [layout.window.clientWidth, layout.window.clientHeight]);
  await done();
});

test('the window shows Liberation Serif for Times New Roman, 21 px italic, the series line 17 px bold italic', async () => {
  const { page, done } = await openQuiz(context);
  const fonts = await page.evaluate(() => ['Nouveau', 'aide', 'rep1-field', 'nombre1', 'Label1'].map((id) => {
    const style = getComputedStyle(document.getElementById(id));
    return [id, style.fontFamily, style.fontSize, style.fontStyle, style.fontWeight];
  }));
  for (const [id, family, size, style, weight] of fonts) {
    // A control without a font of its own shows the window's.
    const font = controlLayout(id.replace(/-field$/, '')).font || layout.window.font;
    assert.equal(family, `"${font.family}"`, id);
    assert.equal(style, font.italic ? 'italic' : 'normal', id);
    assert.deepEqual([size, weight], [`${font.pixels}px`, font.bold ? '700' : '400'], id);
  }
  // The faces come from the page's own fonts, whatever the device has.
  // Firefox gives a family's name in quotes, Chromium without.
  const loaded = await page.evaluate(() => [...document.fonts].filter((face) => face.status === 'loaded')
    .map((face) => `${face.family.replace(/^"(.*)"$/, '$1')} ${face.style} ${face.weight}`).sort());
  assert.deepEqual(loaded, ['Times New Roman italic bold', 'Times New Roman italic normal']);
  await done();
});

test('the series line wraps onto two lines within its width', async () => {
  const { page, done } = await openQuiz(context);
  const lines = await page.$eval('#Label1', (label) => {
    const range = document.createRange();
    range.selectNodeContents(label);
    return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
  });
  assert.equal(lines, controlLayout('Label1').lines);
  const box = await geometry(page, 'Label1');
  assert.ok(box.height <= controlLayout('Label1').height);
  await done();
});

test('each choice box lists its four expressions in order, none chosen', async () => {
  const { page, done } = await openQuiz(context);
  for (const group of [1, 2, 3]) {
    const options = await page.$$eval(`#rep${group} [role="option"]`,
      (items) => items.map((item) => [item.textContent, item.getAttribute('aria-selected')]));
    assert.deepEqual(options, expressions.slice(4 * group - 3, 4 * group + 1).map((text) => [text, 'false']));
  }
  await done();
});

test('the focus starts on « Nouvelle série », and Tab goes to « Aide » and back', async () => {
  const { page, done } = await openQuiz(context);
  const round = layout.tabAtStart;
  assert.equal((await windowState(page)).focus, layout.focusAtStart);
  for (let i = 1; i <= round.length; ++i) {
    await page.keyboard.press('Tab');
    assert.equal((await windowState(page)).focus, round[i % round.length]);
  }
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal((await windowState(page)).focus, round.at(-1));
  await done();
});

test('a screen narrower than the window shows it scaled down whole, every control in its place', async () => {
  const { page, done } = await openQuiz(context, { width: 360, height: 640 });
  const scroll = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.deepEqual(scroll, [360, 360], 'nothing to scroll');
  const scale = 360 / layout.window.clientWidth;
  for (const control of layout.controls) {
    const box = await geometry(page, control.name);
    assert.ok(Math.abs(box.left / scale - control.left) <= 1 && Math.abs(box.top / scale - control.top) <= 1,
      control.name);
  }
  await done();
});

test('on a narrow screen, the box that takes the focus is scrolled into view', async () => {
  // Every box reaches past 300 px.
  const { page, done } = await openQuiz(context, { width: 300, height: 640 });
  await page.keyboard.press(' ');
  await settled(page);
  const box = await page.evaluate(() => {
    const rect = document.activeElement.getBoundingClientRect();
    return { role: document.activeElement.getAttribute('role'), left: rect.left, right: rect.right };
  });
  assert.equal(box.role, 'combobox');
  assert.ok(box.left >= 0 && box.right <= 300, `box from ${box.left} to ${box.right}`);
  await done();
});

test('a denser screen or the browser\'s zoom keeps the layout in CSS pixels', async () => {
  const { page, done } = await openQuiz(context);
  const { clientWidth, clientHeight } = layout.window;
  await page.setViewport({ width: clientWidth, height: clientHeight, deviceScaleFactor: 2 });
  const box = await geometry(page, 'valid');
  const { left, top, width, height } = controlLayout('valid');
  assert.deepEqual([box.left, box.top, box.width, box.height], [left, top, width, height]);
  await done();
});

test('the window shows before the program has started, and a click then shows at once and waits for it', async () => {
  const page = await newPage(context);
  const errors = watchConsole(page);
  await page.setViewport({ width: layout.window.clientWidth, height: layout.window.clientHeight });
  // The program's code is held back until the window at start has been
  // looked at and clicked.
  const release = await holdProgram(page);
  await page.goto(context.server.url, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#Nouveau');
  // The browser gives the autofocus at its next rendering of the page, which
  // may come after the element is there.
  await page.waitForFunction(() => document.activeElement?.id === 'Nouveau', { timeout: stateBound });
  const before = await page.evaluate(() => ({
    busy: document.getElementById('form').getAttribute('aria-busy'),
    focus: document.activeElement.id,
    controls: [...document.querySelectorAll('#form .control')].map((element) => element.id).sort(),
  }));
  assert.deepEqual(before, { busy: 'true', focus: 'Nouveau',
    controls: ['Label1', 'Nouveau', 'aide', 'nombre1', 'nombre2', 'nombre3', 'nombre4'] });
  const places = {};
  for (const name of before.controls) places[name] = await geometry(page, name);
  const look = () => page.evaluate(() => {
    const style = (id) => getComputedStyle(document.getElementById(id));
    return { button: style('aide').backgroundImage, pointer: style('aide').cursor, window: style('form').cursor };
  });
  const untouched = await look();
  await page.click('#aide');
  // The click is seen at once: « Aide » stays pressed and the pointer busy
  // while the program is on its way.
  await page.waitForFunction(() => getComputedStyle(document.getElementById('form')).cursor === 'progress');
  const waiting = await look();
  assert.notEqual(waiting.button, untouched.button);
  assert.deepEqual([waiting.pointer, waiting.window], ['progress', 'progress']);
  assert.equal(await page.evaluate(() => document.getElementById('form').getAttribute('aria-busy')), 'true');

  release();
  await page.waitForFunction(programStarted);
  // The program's window stands exactly where the page's stood.
  for (const name of before.controls) assert.deepEqual(await geometry(page, name), places[name], name);
  // The click on « Aide » is answered now.
  assert.equal(await messageOpen(page), messages.helpWaiting);
  await page.keyboard.press('Enter');
  await settled(page);
  assert.equal((await windowState(page)).focus, 'aide');
  // The button and the pointer look as before the click.
  assert.deepEqual(await look(), untouched);
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test('the program takes the window at start as its own, and puts its other controls among them in reading order', async () => {
  const page = await newPage(context);
  const errors = watchConsole(page);
  await page.setViewport({ width: layout.window.clientWidth, height: layout.window.clientHeight });
  const release = await holdProgram(page);
  await page.goto(context.server.url, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#Nouveau');
  await page.evaluate(() => { window.atStart = [...document.getElementById('form').children]; });

  release();
  await page.waitForFunction(programStarted);
  const kept = await page.evaluate(() => window.atStart.map((element) => [element.id,
    document.getElementById(element.id) === element]));
  assert.deepEqual(kept, ['caption', 'Nouveau', 'aide', 'Label1', 'nombre1', 'nombre3', 'nombre4', 'nombre2']
    .map((name) => [name, true]));
  // Top to bottom, left to right: as a screen reader reads them.
  const order = await page.$$eval('#form > .control', (elements) => elements.map((element) => element.id));
  assert.deepEqual(order, ['Nouveau', 'aide', 'Label1', 'rep3', 'nombre1', 'rep1', 'rep2', 'nombre3', 'est',
    'nombre4', 'nombre2', 'valid']);
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

// The program and the page hand each other a text as its bytes and their
// number: a zero byte inside it is a letter like any other.
test('a text with a zero byte in it crosses between the program and the page whole', async () => {
  const { page, done } = await openQuiz(context);
  const sent = 'avant\0après';
  const crossed = await page.evaluate((text) => {
    const number = (name) => ormelPage.controls.find((control) => control.element.id === name).number;
    const bytes = new TextEncoder().encode(text);
    const address = _malloc(bytes.length);
    const lengthAddress = _malloc(4);
    HEAPU8.set(bytes, address);
    _pageSetCaption(number('nombre1'), address, bytes.length);
    _pageSetText(number('rep1'), address, bytes.length);
    const back = _pageText(number('rep1'), lengthAddress);
    const backText = new TextDecoder().decode(HEAPU8.slice(back, back + HEAP32[lengthAddress >> 2]));
    for (const allocated of [address, lengthAddress, back]) _free(allocated);
    return { caption: document.getElementById('nombre1').textContent, box: backText };
  }, sent);
  assert.deepEqual(crossed, { caption: sent, box: sent });
  await done();
});
