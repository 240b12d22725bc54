// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// High contrast: the system's colours in place of the page's (forced
// colours), light and dark. The highlighted entry of an open list, the focus
// on every control and the box's arrow still show.
//
// Chromium is told to force its colours through its own protocol (CDP), in a
// light and a dark scheme; Firefox is launched forcing them, as a pupil sets
// it never to use the page's colours, in its one scheme.
import assert from 'node:assert/strict';
import { test } from './bound.mjs';
import { engine } from './browser.mjs';
import { messageOpen, openQuiz, putQuestion, settled, useBrowser } from './page.mjs';
import { messages } from './quiz.mjs';

const context = useBrowser({ prefs: { 'browser.display.document_color_use': 2 } });

const schemes = engine === 'chromium' ? ['light', 'dark'] : ['the browser\'s'];
const screens = [
  { name: 'the desktop' },
  { name: 'a phone', width: 375, height: 667, touch: true },
];

// The quiz, in high contrast.
async function openInHighContrast(screen, scheme) {
  const opened = await openQuiz(context, screen);
  if (engine === 'chromium') {
    const session = await opened.page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' },
      { name: 'prefers-color-scheme', value: scheme }] });
  }
  assert.equal(await opened.page.evaluate(() => matchMedia('(forced-colors: active)').matches), true, 'colours forced');
  return opened;
}

const opaque = (colour) => !/^rgba\(.*, 0\)$/.test(colour) && colour !== 'transparent';

for (const scheme of schemes) {
  for (const screen of screens) {
    test(`in high contrast, ${scheme} scheme, on ${screen.name}: the highlighted entry stands out from the others`, async () => {
      const { page, done } = await openInHighContrast(screen, scheme);
      await putQuestion(page, 2, 5);
      await page.focus('#rep1-field');
      await page.keyboard.press('F4');
      await page.keyboard.press('ArrowDown');
      // What each entry shows: its own background, or the list's through it.
      const entries = await page.$$eval('#rep1 [role="option"]', (options) => options.map((option) => {
        const style = getComputedStyle(option);
        const own = style.backgroundColor;
        const behind = getComputedStyle(option.parentElement).backgroundColor;
        return { highlighted: option.getAttribute('aria-selected') === 'true',
          background: /^rgba\(.*, 0\)$/.test(own) ? behind : own, text: style.color };
      }));
      const [highlighted, ...others] = [entries[1], entries[0], entries[2], entries[3]];
      assert.equal(highlighted.highlighted, true);
      for (const other of others) {
        assert.notEqual(highlighted.background, other.background, `highlighted ${highlighted.background}, other ${other.background}`);
        assert.notEqual(highlighted.text, other.text, `highlighted ${highlighted.text}, other ${other.text}`);
      }
      await done();
    });

    test(`in high contrast, ${scheme} scheme, on ${screen.name}: the focus is a ring of 2 pixels at least on every control`, async () => {
      const { page, done } = await openInHighContrast(screen, scheme);
      // The ring on what has the focus, and what it stands on.
      const ring = () => page.evaluate(() => {
        const style = getComputedStyle(document.activeElement);
        return { id: document.activeElement.id || document.activeElement.className, style: style.outlineStyle,
          width: parseFloat(style.outlineWidth), colour: style.outlineColor };
      });
      const assertRing = (seen) => {
        assert.notEqual(seen.style, 'none', `${seen.id}: no ring`);
        assert.ok(seen.width >= 2, `${seen.id}: a ring of ${seen.width} px`);
        assert.ok(opaque(seen.colour), `${seen.id}: a ring of ${seen.colour}`);
      };
      // Each control that Tab reaches, until it comes back to the first: at
      // the start, then during a question.
      const seen = new Set();
      for (const question of [false, true]) {
        if (question) await putQuestion(page, 2, 5);
        const first = (await ring()).id;
        do {
          await page.keyboard.press('Tab');
          const focused = await ring();
          seen.add(focused.id);
          assertRing(focused);
        } while ((await ring()).id !== first);
      }
      assert.deepEqual([...seen].sort(), ['Nouveau', 'aide', 'rep1-field', 'valid']);
      // The message box's OK, its one tab stop, once the keyboard opened it.
      await page.focus('#aide');
      await page.keyboard.press('Enter');
      assert.equal(await messageOpen(page), messages.helpDuring);
      assertRing(await ring());
      await page.keyboard.press('Escape');
      await settled(page);
      await done();
    });

    test(`in high contrast, ${scheme} scheme, on ${screen.name}: the arrow is drawn by one side of its borders, the others transparent`,
      async () => {
      const { page, done } = await openInHighContrast(screen, scheme);
      await putQuestion(page, 2, 5);
      const arrow = await page.$eval('#rep1 .arrow', (element) => {
        const style = getComputedStyle(element, '::after');
        return { top: style.borderTopColor, sides: [style.borderLeftColor, style.borderRightColor],
          field: getComputedStyle(document.getElementById('rep1-field')).backgroundColor };
      });
      assert.ok(opaque(arrow.top), `the arrow in ${arrow.top}`);
      assert.notEqual(arrow.top, arrow.field, 'the arrow in the field\'s colour');
      assert.deepEqual(arrow.sides.map(opaque), [false, false], `the arrow's sides in ${arrow.sides}`);
      await done();
    });
  }
}
