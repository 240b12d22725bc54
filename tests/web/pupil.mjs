// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the page's tests do as a pupil would: click, type, choose from a
// list, and read and close the message boxes that the program opens.
import { engine } from './browser.mjs';
import { stateBound } from './bound.mjs';
import { untilBoxAnswers } from './page.mjs';

// A press on an element as the pupil makes it: 'click' with the mouse, 'tap'
// with a finger, in the middle of what the screen shows of it.
export async function press(page, selector, how = 'click') {
  if (how === 'click') return page.click(selector);
  const [x, y] = await page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];
  });
  return page.touchscreen.tap(x, y);
}

// Presses what selector names and gives the message the press brought, or
// null once the program has no more to say. A box closed by the press may
// still be leaving the page meanwhile: a new box counts, or the page at rest.
// A new box is read once it takes an answer, as it takes none right after it
// has opened.
async function pressAndRead(page, selector, how) {
  const shown = await page.evaluate(() => ormelPage.messagesShown);
  await press(page, selector, how);
  await page.waitForFunction((count) => ormelPage.messagesShown > count || !ormelPage.busy,
    { timeout: stateBound }, shown);
  await untilBoxAnswers(page);
  return page.evaluate(() => {
    const box = document.getElementById('message');
    return !box.hidden ? box.querySelector('.text').textContent : null;
  });
}

// Closes the message box with OK and gives the next message, or null once the
// program has no more to say.
export async function closeMessage(page, how = 'click') {
  return pressAndRead(page, '#message .ok', how);
}

// Clicks a control (or taps it) and gives every message it brings, each
// closed with OK the same way.
export async function clickAndRead(page, name, how = 'click') {
  const said = [];
  let text = await pressAndRead(page, `#${name}`, how);
  while (text !== null) {
    said.push(text);
    text = await closeMessage(page, how);
  }
  return said;
}

// Types into the field of a box as from the keyboard, one key at a time.
export async function typeInto(page, box, text) {
  await page.focus(`#${box}-field`);
  await page.keyboard.type(text);
}

export async function chooseFromList(page, box, row) {
  await page.focus(`#${box}-field`);
  await page.keyboard.press('F4');
  for (let i = 0; i < row; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
}

// With a finger: a tap on the box opens its list, a tap on an entry takes it.
export async function tapFromList(page, box, row) {
  await press(page, `#${box}-field`, 'tap');
  await page.waitForSelector(`#${box}-list:not([hidden])`, { timeout: stateBound });
  await press(page, `#${box}-list-${row}`, 'tap');
}

export async function setField(page, box, text) {
  await page.evaluate((name, value) => {
    const field = document.getElementById(`${name}-field`);
    field.focus();
    field.value = value;
    field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
  }, box, text);
}

// Pastes into the field of a box from the clipboard, with Ctrl+V.
export async function pasteInto(page, box, text) {
  // Chromium asks for leave to use the clipboard; Firefox has no such leave
  // to give (see browser.mjs).
  if (engine === 'chromium') {
    await page.browserContext().overridePermissions(new URL(page.url()).origin,
      ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  }
  await page.focus(`#${box}-field`);
  await page.evaluate((value) => navigator.clipboard.writeText(value), text);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['paste'] });
  await page.keyboard.up('Control');
}
