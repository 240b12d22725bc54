// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What the page's tests do as a pupil would: click, type, choose from a
// list, and read and close the message boxes that the program opens.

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
  await page.browserContext().overridePermissions(new URL(page.url()).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.focus(`#${box}-field`);
  await page.evaluate((value) => navigator.clipboard.writeText(value), text);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV', { commands: ['paste'] });
  await page.keyboard.up('Control');
}
