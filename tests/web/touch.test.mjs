// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The page on phones and tablets: the window scaled down whole to the screen,
// the message box in the middle of it, a series played with a finger without
// the screen's keyboard, room for a finger on every control, and an open
// list that lies over everything.
//
// Firefox runs the tests of the window's size and place on each screen, and
// those pressed with the mouse; the ones pressed with a finger are
// Chromium's alone. Puppeteer gives Firefox the screen's size but not a
// phone's viewport; its finger is WebDriver's touch pointer, whose touches
// Firefox now and then answers with no click at all (touchstart and touchend
// come, then nothing), which a real finger does not meet; and the pinch's
// zoom is set through Chromium's own protocol (CDP).
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { engine } from './browser.mjs';
import { messageOpen, openQuiz, putQuestion, seed, settled, useBrowser, windowState } from './page.mjs';
import { clickAndRead, press, tapFromList } from './pupil.mjs';
import { boxOf, controlNames, expressions, kindShown, layout, messages } from './quiz.mjs';

const context = useBrowser();

// The tests pressed with a finger.
const fingers = engine === 'chromium' ? {} : { skip: 'Chromium\'s alone: Firefox\'s WebDriver touches may bring no click' };

// A phone upright, a small phone, a phone on its side (its browser's bar
// takes some of the height), a tablet.
const screens = [
  { name: 'a phone', width: 375, height: 667 },
  { name: 'a small phone', width: 320, height: 568 },
  { name: 'a phone on its side', width: 667, height: 320 },
  { name: 'a tablet', width: 1024, height: 768 },
];
// A laptop's screen (1366 × 768) with the browser's zoom at 400 %: the
// window is scaled the same way, for the mouse and the keyboard.
const zoomed = { name: 'a laptop zoomed to 400 %', width: 341, height: 192, touch: false };
// The least a finger is given to press, in pixels of the screen.
const target = 24;
// A question of each box's group.
const boxes = [[1, 'rep1'], [5, 'rep2'], [9, 'rep3']];

// What the screen shows: its size, what the page has to scroll, and where the
// window, the focused control and the message box stand.
async function onScreen(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      const box = element.getBoundingClientRect();
      return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
    };
    const root = document.documentElement;
    const message = document.getElementById('message');
    return {
      width: window.visualViewport.width,
      height: window.visualViewport.height,
      scrolls: [root.scrollWidth - root.clientWidth, root.scrollHeight - root.clientHeight],
      window: rect(document.getElementById('form')),
      focus: rect(document.activeElement),
      message: message.hidden ? null : rect(message),
      inputMode: document.activeElement.getAttribute('inputmode'),
    };
  });
}

function assertWithin(rect, seen, what) {
  assert.ok(rect.left >= -0.5 && rect.top >= -0.5 && rect.right <= seen.width + 0.5 && rect.bottom <= seen.height + 0.5,
    `${what} from (${rect.left}, ${rect.top}) to (${rect.right}, ${rect.bottom}) on a screen of ${seen.width} × ${seen.height}`);
}

function assertCentred(rect, seen, what) {
  assertWithin(rect, seen, what);
  const middle = [(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2];
  assert.ok(Math.abs(middle[0] - seen.width / 2) <= 1 && Math.abs(middle[1] - seen.height / 2) <= 1,
    `${what} centred at ${middle} on a screen of ${seen.width} × ${seen.height}`);
}

// The points of a square of `target` pixels where a press must reach the
// element: around its middle, or from its left edge where it is narrower (the
// box's arrow takes presses beyond the box's right edge, where nothing else
// stands). Each gives the element the browser finds there.
async function pressRoom(page, selector) {
  return page.$eval(selector, (element, side) => {
    const box = element.getBoundingClientRect();
    const left = box.width >= side ? box.left + box.width / 2 - side / 2 : box.left;
    const top = box.top + box.height / 2 - side / 2;
    // The browser finds what stands at whole pixels: each corner is taken a
    // pixel inside.
    const points = [[1, 1], [side - 1, 1], [1, side - 1], [side - 1, side - 1], [side / 2, side / 2]];
    return points.map(([x, y]) => {
      const found = document.elementFromPoint(left + x, top + y);
      return { x: left + x, y: top + y, found: found?.id || found?.className, hits: found === element || element.contains(found) };
    });
  }, target);
}

async function assertRoomToPress(page, selector) {
  for (const point of await pressRoom(page, selector)) assert.ok(point.hits, `${selector} at (${point.x}, ${point.y}): ${point.found}`);
}

for (const screen of [...screens, zoomed]) {
  const scale = Math.min(1, screen.width / layout.window.clientWidth, screen.height / layout.window.clientHeight);
  test(`on ${screen.name} (${screen.width} × ${screen.height}), the whole window shows, scaled, with nothing to scroll`, async () => {
    const { page, done } = await openQuiz(context, { touch: true, ...screen });
    const seen = await onScreen(page);
    assert.deepEqual(seen.scrolls, [0, 0]);
    assertWithin(seen.window, seen, 'the window');
    // Scaled as a whole, in the middle of the width: every control where the
    // layout puts it.
    assert.ok(Math.abs(seen.window.right - seen.window.left - layout.window.clientWidth * scale) <= 1);
    assert.ok(Math.abs(seen.window.left + seen.window.right - screen.width) <= 1, 'in the middle');
    for (const control of layout.controls) {
      const box = await page.$eval(`#${control.name}`, (element, area) => {
        element.hidden = false;
        const rect = element.getBoundingClientRect();
        return [rect.left - area.left, rect.top - area.top];
      }, seen.window);
      assert.ok(Math.abs(box[0] / scale - control.left) <= 1 && Math.abs(box[1] / scale - control.top) <= 1,
        `${control.name} at ${box}`);
    }
    await done();
  });
}

for (const screen of screens) {
  test(`on ${screen.name}, a whole series with a finger: the box in view, the keyboard never asked for, the message in the middle`, fingers, async () => {
    const { page, done } = await openQuiz(context, { ...screen, touch: true });
    await seed(page, 2024);
    assert.deepEqual(await clickAndRead(page, 'Nouveau', 'tap'), []);
    for (let question = 1; question <= 10; ++question) {
      const state = await windowState(page);
      const kind = kindShown(state);
      const box = boxOf(kind);
      // The program put the focus on the box, in view, without the keyboard.
      let seen = await onScreen(page);
      assert.equal(state.focus, box, `question ${question}`);
      assertWithin(seen.focus, seen, `the focused box, question ${question}`);
      assert.equal(seen.inputMode, 'none', `question ${question}: the keyboard asked for`);
      await tapFromList(page, box, (kind - 1) % 4);
      assert.equal((await windowState(page)).texts[box], expressions[kind]);
      seen = await onScreen(page);
      assert.equal(seen.inputMode, 'none', `question ${question}: the keyboard asked for after the list`);
      await press(page, '#valid', 'tap');
      assert.equal(await messageOpen(page), messages.right);
      seen = await onScreen(page);
      assertCentred(seen.message, seen, `the message, question ${question}`);
      await assertRoomToPress(page, '#message .ok');
      const rest = await clickAndRead(page, 'message .ok', 'tap');
      assert.deepEqual(rest, question < 10 ? [] : [messages.score(10)], `question ${question}`);
    }
    const end = await windowState(page);
    assert.equal(end.visible.Nouveau, true);
    assert.equal(end.focus, 'Nouveau');
    await done();
  });

  test(`on ${screen.name}, every control and every entry of the lists has room for a finger`, fingers, async () => {
    const { page, done } = await openQuiz(context, { ...screen, touch: true });
    for (const name of ['Nouveau', 'aide']) await assertRoomToPress(page, `#${name}`);
    await press(page, '#aide', 'tap');
    assert.equal(await messageOpen(page), messages.helpWaiting);
    const seen = await onScreen(page);
    assertCentred(seen.message, seen, 'the help');
    for (const button of ['ok', 'close']) await assertRoomToPress(page, `#message .${button}`);
    await press(page, '#message .close', 'tap');
    await settled(page);
    for (const [kind, box] of boxes) {
      await putQuestion(page, kind, 3);
      for (const part of [`#${box}`, `#${box} .arrow`, '#valid', '#aide']) await assertRoomToPress(page, part);
      await press(page, `#${box} .arrow`, 'tap');
      assert.equal((await onScreen(page)).inputMode, 'none', `${box}: the keyboard asked for by the arrow`);
      for (let row = 0; row < 4; ++row) await assertRoomToPress(page, `#${box}-list-${row}`);
      await press(page, `#${box} .arrow`, 'tap');
      assert.equal(await page.$eval(`#${box}-list`, (list) => list.hidden), true, `${box}: the arrow closes the list`);
    }
    await done();
  });
}

// A finger's tap as Chromium takes it from a touch screen: a touch of the
// given radius at a point, which Chromium may move to the nearest element
// that takes presses. Returns once the tap's click has come, wherever it
// went.
async function fingerTap(page, session, [x, y], radius) {
  const clicks = await page.evaluate(() => {
    if (window.ormelTestClicks === undefined) {
      window.ormelTestClicks = 0;
      document.addEventListener('click', () => { ++window.ormelTestClicks; }, true);
    }
    return window.ormelTestClicks;
  });
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart',
    touchPoints: [{ x, y, radiusX: radius, radiusY: radius, force: 1, id: 0 }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.waitForFunction((before) => window.ormelTestClicks > before, { timeout: stateBound }, clicks);
}

// Where a pupil taps a box's arrow: the middle of the triangle drawn, and
// the middle of what takes the arrow's presses; and the arrow's size on the
// screen.
async function arrowPlaces(page, box) {
  return page.$eval(`#${box} .arrow`, (arrow) => {
    const rect = arrow.getBoundingClientRect();
    const scale = rect.width / arrow.offsetWidth;
    const drawn = getComputedStyle(arrow, '::after');
    const width = parseFloat(drawn.borderLeftWidth) + parseFloat(drawn.borderRightWidth);
    const height = parseFloat(drawn.borderTopWidth) + parseFloat(drawn.borderBottomWidth);
    return {
      size: [rect.width, rect.height],
      points: [[rect.left + (parseFloat(drawn.left) + width / 2) * scale, rect.top + (parseFloat(drawn.top) + height / 2) * scale],
        [rect.left + rect.width / 2, rect.top + rect.height / 2]],
    };
  });
}

// The list and the keyboard as the last tap left them.
const boxAfterTap = (page, box) => page.$eval(`#${box}-field`, (field) => ({
  open: !document.getElementById(`${field.id.replace(/-field$/, '')}-list`).hidden,
  inputMode: field.inputMode,
}));

const turned = [
  { name: 'a phone on its side, its bar hidden', width: 667, height: 375 },
  { name: 'a tablet upright', width: 768, height: 1024 },
];
for (const screen of [...screens, ...turned]) {
  test(`on ${screen.name}, taps in a row on a box's arrow open and close its list without the keyboard; a second tap into the text asks for it`,
    fingers, async () => {
    const { page, done } = await openQuiz(context, { ...screen, touch: true });
    const session = await page.createCDPSession();
    await seed(page, 1);
    await clickAndRead(page, 'Nouveau', 'tap');
    // A fingertip, a finger, a thumb.
    for (const radius of [0.5, 5, 12]) {
      for (const [kind, box] of [[1, 'rep1'], [9, 'rep3']]) {
        await putQuestion(page, kind, 3);
        const arrow = await arrowPlaces(page, box);
        // Each edge stands at a 64th of the window's pixel nearest.
        assert.ok(arrow.size.every((side) => side >= target - 2 / 64), `${box}: the arrow takes ${arrow.size} pixels`);
        for (const point of arrow.points) {
          for (let tap = 1; tap <= 4; ++tap) {
            await fingerTap(page, session, point, radius);
            assert.deepEqual(await boxAfterTap(page, box), { open: tap % 2 === 1, inputMode: 'none' },
              `${box}, radius ${radius}, tap ${tap} at ${point}`);
          }
        }
        // A tap into the text opens the list; the next, the list open, is
        // one to type.
        const text = await page.$eval(`#${box}-field`, (field) => {
          const rect = field.getBoundingClientRect();
          return [rect.left + rect.width / 3, rect.top + rect.height / 2];
        });
        await fingerTap(page, session, text, radius);
        assert.deepEqual(await boxAfterTap(page, box), { open: true, inputMode: 'none' }, `${box}, radius ${radius}: first tap into the text`);
        await fingerTap(page, session, text, radius);
        assert.deepEqual(await boxAfterTap(page, box), { open: false, inputMode: 'text' }, `${box}, radius ${radius}: second tap into the text`);
      }
    }
    await done();
  });
}

test('turning the phone fits the window to the screen again', async () => {
  const { page, done } = await openQuiz(context, { ...screens[0], touch: true });
  for (const screen of [screens[2], screens[0]]) {
    await page.setViewport({ width: screen.width, height: screen.height, isMobile: true, hasTouch: true,
      deviceScaleFactor: 2 });
    const scale = Math.min(1, screen.width / layout.window.clientWidth, screen.height / layout.window.clientHeight);
    await page.waitForFunction((width) => {
      const box = document.getElementById('form').getBoundingClientRect();
      return Math.abs(box.width - width) <= 1;
    }, { timeout: stateBound }, layout.window.clientWidth * scale);
    const seen = await onScreen(page);
    assert.deepEqual(seen.scrolls, [0, 0], screen.name);
    assertWithin(seen.window, seen, `the window on ${screen.name}`);
  }
  await done();
});

// Where an entry of an open list stands, on the screen.
async function entryBox(page, box, row) {
  return page.$eval(`#${box}-list-${row}`, (entry) => {
    const rect = entry.getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
  });
}

for (const [how, screen] of [['click', null], ['tap', screens[0]], ['tap', screens[1]]]) {
  test(`a ${how} on the lower edge of each box's last entry${screen ? ` on ${screen.name}` : ''} takes it, whatever lies beneath`,
    how === 'tap' ? fingers : {}, async () => {
    const { page, done } = await openQuiz(context, screen ? { ...screen, touch: true } : {});
    await seed(page, 1);
    await clickAndRead(page, 'Nouveau', how);
    for (const [kind, box] of boxes) {
      await putQuestion(page, kind, 4);
      for (let row = 0; row < 4; ++row) {
        await press(page, `#${box} .arrow`, how);
        const entry = await entryBox(page, box, row);
        const at = [entry.left + entry.width / 2, entry.top + entry.height - 1];
        assert.equal(await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, at), `${box}-list-${row}`);
        if (how === 'tap') await page.touchscreen.tap(...at);
        else await page.mouse.click(...at);
        const state = await windowState(page);
        assert.equal(state.texts[box], expressions[kind + row], `${box}, entry ${row + 1}`);
        assert.equal(state.message, null, `${box}, entry ${row + 1}: nothing else took the press`);
        assert.equal(state.focus, box);
      }
    }
    await done();
  });
}

test('on a phone, a tap into the text of a box with its list open asks for the keyboard, to type', fingers, async () => {
  const { page, done } = await openQuiz(context, { ...screens[0], touch: true });
  await seed(page, 1);
  await clickAndRead(page, 'Nouveau', 'tap');
  await putQuestion(page, 2, 6);
  await press(page, '#rep1-field', 'tap');
  assert.equal(await page.$eval('#rep1-list', (list) => list.hidden), false, 'a tap on the box opens its list');
  assert.equal((await onScreen(page)).inputMode, 'none');
  await press(page, '#rep1-field', 'tap');
  assert.equal(await page.$eval('#rep1-list', (list) => list.hidden), true);
  assert.equal((await onScreen(page)).inputMode, 'text');
  await page.keyboard.type('est la m');
  assert.equal((await windowState(page)).texts.rep1, expressions[2]);
  assert.deepEqual(await clickAndRead(page, 'valid', 'tap'), [messages.right]);
  // The next question's box has the focus, and asks for no keyboard.
  const seen = await onScreen(page);
  assert.equal(seen.inputMode, 'none');
  assert.ok(controlNames.includes((await windowState(page)).focus));
  await done();
});

test('the mouse and the keyboard keep the field as it was: a click into the text places the caret and opens nothing', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 6, 3);
  await page.click('#rep2-field');
  assert.equal(await page.$eval('#rep2-list', (list) => list.hidden), true);
  await page.keyboard.type('a pour m');
  assert.equal((await windowState(page)).texts.rep2, expressions[6]);
  await done();
});

test('on a phone zoomed in with the fingers, the focused box comes into sight and the message box stands in the middle of what shows',
  engine === 'chromium' ? {} : { skip: 'Chromium\'s alone: the zoom is set through CDP' }, async () => {
  const { page, done } = await openQuiz(context, { ...screens[0], touch: true });
  // The page learns of a zoom from the browser's resize event, a frame
  // after the scale itself has changed, as it learns of a pupil's pinch at
  // each of its frames: the test goes on once that event has come, as a
  // pupil's tap after the pinch always does.
  await page.evaluate(() => {
    window.ormelTestZoomed = new Promise((zoomed) => {
      window.visualViewport.addEventListener('resize', function told() {
        if (window.visualViewport.scale !== 2) return;
        window.visualViewport.removeEventListener('resize', told);
        zoomed();
      });
    });
  });
  const session = await page.createCDPSession();
  await session.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
  await page.evaluate(() => window.ormelTestZoomed);
  // What shows, and where an element stands in it.
  const inSight = (selector) => page.evaluate((chosen) => {
    const view = window.visualViewport;
    const rect = (chosen ? document.querySelector(chosen) : document.activeElement).getBoundingClientRect();
    return [{ width: view.width, height: view.height },
      { left: rect.left - view.offsetLeft, top: rect.top - view.offsetTop,
        right: rect.right - view.offsetLeft, bottom: rect.bottom - view.offsetTop }];
  }, selector);
  await seed(page, 1);
  await page.evaluate(() => document.getElementById('Nouveau').click());
  await settled(page);
  const [seen, focused] = await inSight(null);
  assertWithin(focused, seen, 'the focused box, zoomed in');
  await page.evaluate(() => document.getElementById('aide').click());
  assert.equal(await messageOpen(page), messages.helpDuring);
  const [shown, box] = await inSight('#message');
  assertCentred(box, shown, 'the help, zoomed in');
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});
