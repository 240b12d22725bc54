// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// Letters that an input method composes: a dead key and its letter (´ then
// e), an on-screen keyboard that composes a whole word. The box completes
// them exactly as the same letters typed directly, once the composition has
// ended, and leaves the text alone while it goes on.
//
// Chromium composes through its own input method, driven by its protocol
// (CDP); every engine also gets the events an input method sends, in the
// order of Chromium and Firefox (the last input, then the end) and in
// Safari's (the end, then the last input, no longer composing).
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { engine } from './browser.mjs';
import { openQuiz, putQuestion, selectedText, useBrowser, windowState } from './page.mjs';
import { typeInto } from './pupil.mjs';
import { boxOf, expressions } from './quiz.mjs';

const context = useBrowser();

// Letters typed, then composed (the steps an input method shows, the last
// one what it commits), then typed again; the same letters typed directly.
const cases = [
  { name: 'a dead key and its letter', kind: 9, typed: 'La moiti', steps: ['´', 'é'], after: ' ' },
  { name: 'a whole word', kind: 2, typed: 'est la ', steps: ['m', 'mo', 'moi', 'moit', 'moiti', 'moitié'], after: ' ' },
  { name: 'a word that completes nothing', kind: 3, typed: 'est ', steps: ['l', 'lé'], after: 'e' },
];

// The engine's own input method, or the events one sends in either order.
const ways = {
  'the input method': engine === 'chromium' ? {} : { skip: 'Chromium\'s alone: its input method is driven through CDP' },
  'input, then the end': {},
  'the end, then the input': {},
};

// Composes through Chromium's input method: each step shown, the last
// committed.
async function composeWithTheInputMethod(page, steps) {
  const session = await page.createCDPSession();
  for (const step of steps.slice(0, -1)) {
    await session.send('Input.imeSetComposition', { text: step, selectionStart: step.length, selectionEnd: step.length });
  }
  await session.send('Input.insertText', { text: steps.at(-1) });
  await session.detach();
}

// Sends the field the events an input method sends, each step replacing the
// one before where the composition began (the selection, at first). Gives
// the field's text as each step left it, before the end.
async function composeWithEvents(page, box, steps, endFirst) {
  return page.evaluate((id, shown, safari) => {
    const field = document.getElementById(id);
    const start = field.selectionStart;
    let end = field.selectionEnd;
    const seen = [];
    const send = (event) => field.dispatchEvent(event);
    send(new CompositionEvent('compositionstart', { bubbles: true, data: field.value.slice(start, end) }));
    shown.forEach((step, i) => {
      field.setRangeText(step, start, end, 'end');
      end = start + step.length;
      send(new CompositionEvent('compositionupdate', { bubbles: true, data: step }));
      const input = new InputEvent('input', { bubbles: true, isComposing: true, inputType: 'insertCompositionText', data: step });
      if (i < shown.length - 1 || !safari) send(input);
      if (i < shown.length - 1) seen.push(field.value);
    });
    const last = shown.at(-1);
    send(new CompositionEvent('compositionend', { bubbles: true, data: last }));
    if (safari) send(new InputEvent('input', { bubbles: true, isComposing: false, inputType: 'insertCompositionText', data: last }));
    return seen;
  }, `${box}-field`, steps, endFirst);
}

// The box's text and what it offers after the letters.
async function boxShows(page, box) {
  return { text: (await windowState(page)).texts[box], offered: await selectedText(page, box) };
}

for (const { name, kind, typed, steps, after } of cases) {
  for (const [way, options] of Object.entries(ways)) {
    test(`${name} composed by ${way} completes as typed directly, and so does the next letter`, options, async () => {
      const { page, done } = await openQuiz(context);
      const box = boxOf(kind);
      await putQuestion(page, kind, 5);
      await typeInto(page, box, typed + steps.at(-1));
      const direct = [await boxShows(page, box)];
      await page.keyboard.type(after);
      direct.push(await boxShows(page, box));

      await putQuestion(page, kind, 5);
      await typeInto(page, box, typed);
      const before = await windowState(page);
      if (way === 'the input method') {
        await composeWithTheInputMethod(page, steps);
      } else {
        const start = await page.$eval(`#${box}-field`, (field) => field.selectionStart);
        const seen = await composeWithEvents(page, box, steps, way === 'the end, then the input');
        // Nothing completes while the letters are composed.
        const kept = before.texts[box].slice(0, start);
        assert.deepEqual(seen, steps.slice(0, -1).map((step) => kept + step));
      }
      assert.deepEqual(await boxShows(page, box), direct[0]);
      await page.keyboard.type(after);
      assert.deepEqual(await boxShows(page, box), direct[1], `then ${JSON.stringify(after)}`);
      await done();
    });
  }
}

test('« La moiti » and a dead key\'s « é » complete to the expression', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 9, 5);
  await typeInto(page, 'rep3', 'La moiti');
  if (engine === 'chromium') await composeWithTheInputMethod(page, ['´', 'é']);
  else await composeWithEvents(page, 'rep3', ['´', 'é'], false);
  assert.deepEqual(await boxShows(page, 'rep3'), { text: expressions[9], offered: ' de' });
  await done();
});
