// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// What a screen reader finds, read through Chromium's own accessibility tree:
// the buttons, the series line, the box with its role, name, choices and the
// sentence it stands in, and the judging message as an alert dialog. Firefox
// runs the rest of the file: puppeteer reads the tree only over Chromium's
// own protocol (CDP), which Firefox does not speak.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { stateBound, test } from './bound.mjs';
import { engine, watchConsole } from './browser.mjs';
import { holdProgram, messageOpen, newPage, openQuiz, programStarted, putQuestion, settled, useBrowser, windowState } from './page.mjs';
import { chooseFromList, clickAndRead, closeMessage, typeInto } from './pupil.mjs';
import { expressions, groupOf, layout, messages, reading, sentences, titleOf } from './quiz.mjs';

const context = useBrowser();

// The tests that read the accessibility tree.
const readsTree = engine === 'chromium' ? {} : { skip: 'the accessibility tree is read over CDP, Chromium\'s own' };

// The tree's nodes in reading order, with what a screen reader says of them.
async function readOut(page) {
  const nodes = [];
  const walk = (node) => {
    if (node.role === 'StaticText' && !node.name.trim()) return;
    if (!['none', 'generic', 'InlineTextBox'].includes(node.role)) {
      nodes.push(Object.fromEntries(Object.entries(node)
        .filter(([key]) => ['role', 'name', 'description', 'focused', 'modal', 'haspopup', 'expanded'].includes(key))));
    }
    // A button, an entry or a heading is read by its name, not again by its text.
    if (!['StaticText', 'button', 'option', 'heading'].includes(node.role)) (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

test('at start: the window\'s heading, the two buttons with what they do, the series line, the focus on « Nouvelle série »', readsTree, async () => {
  const { page, done } = await openQuiz(context);
  assert.deepEqual(await readOut(page), [
    { role: 'RootWebArea', name: layout.window.caption, focused: undefined },
    { role: 'application', name: layout.window.caption },
    { role: 'toolbar', name: '' },
    { role: 'main', name: layout.window.caption },
    { role: 'heading', name: layout.window.caption },
    { role: 'button', name: reading('Nouveau').name, description: reading('Nouveau').description, focused: true },
    { role: 'button', name: reading('aide').name, description: reading('aide').description },
    { role: 'StaticText', name: reading('Label1').name },
  ].map((node) => Object.fromEntries(Object.entries(node).filter(([, value]) => value !== undefined))));
  await done();
});

// Orca hands the page every key in its focus mode, and in Chromium the
// application is an element of the document, which Orca stays in focus mode
// within but does not start it in. A control of a toolbar puts Orca in it
// as it takes the focus: « Nouvelle série » at start, before the program has
// started and once it has, is in a toolbar of the application, with the focus.
test('at start the focus is on « Nouvelle série » in a toolbar of the application, before the program has started and after', readsTree, async () => {
  const page = await newPage(context);
  const errors = watchConsole(page);
  const release = await holdProgram(page);
  await page.goto(context.server.url, { waitUntil: 'domcontentloaded' });
  const focusedAndAbove = async () => {
    const { nodes } = await (await page.createCDPSession()).send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const focused = nodes.filter((node) => !node.ignored && node.role?.value !== 'RootWebArea'
      && node.properties?.some((property) => property.name === 'focused' && property.value.value));
    if (focused.length !== 1) return focused.map((node) => node.name?.value);
    const chain = [];
    for (let node = focused[0]; node; node = byId.get(node.parentId)) {
      if (!node.ignored && !['generic', 'none'].includes(node.role?.value)) chain.push([node.role.value, node.name?.value ?? '']);
    }
    return chain;
  };
  const expected = [['button', reading('Nouveau').name], ['main', layout.window.caption], ['toolbar', ''],
    ['application', layout.window.caption], ['RootWebArea', layout.window.caption]];
  // The browser gives the autofocus at its next rendering of the page.
  await page.waitForFunction(() => document.activeElement?.id === 'Nouveau', { timeout: stateBound });
  assert.equal(await page.evaluate(() => document.getElementById('form').getAttribute('aria-busy')), 'true');
  assert.deepEqual(await focusedAndAbove(), expected, 'before the program');
  release();
  await page.waitForFunction(programStarted, { timeout: stateBound });
  assert.deepEqual(await focusedAndAbove(), expected, 'once the program has started');
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

for (const { kind, n, box: name, sentence } of sentences) {
  const group = groupOf(kind);
  test(`a question of kind ${kind}, group ${group}: the box with its name, choices and sentence`, readsTree, async () => {
    const { page, done } = await openQuiz(context);
    await putQuestion(page, kind, n);
    await page.focus(`#${name}-field`);
    await page.keyboard.press('F4');
    const nodes = await readOut(page);
    const box = nodes.find((node) => node.role === 'combobox');
    assert.deepEqual(box, { role: 'combobox', name: reading(name).name,
      description: `${reading(name).description} : ${sentence}`, focused: true, haspopup: 'listbox', expanded: true });
    assert.deepEqual(nodes.filter((node) => node.role === 'option').map((node) => node.name),
      expressions.slice(4 * group - 3, 4 * group + 1));
    // The sentence in reading order, the box at its place.
    const line = nodes.filter((node) => ['combobox', 'StaticText'].includes(node.role))
      .map((node) => (node.role === 'combobox' ? '…' : node.name)).slice(1);
    assert.deepEqual(line, sentence.split(' '));
    assert.deepEqual(nodes.filter((node) => node.role === 'button').map((node) => node.name),
      [reading('aide').name, reading('valid').name]);
    await page.keyboard.press('Escape');
    await done();
  });
}

test('the judging message is a modal dialog with the message, its OK focused, the window behind out of reach', readsTree, async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 5);
  await page.click('#valid');
  const text = await messageOpen(page);
  const nodes = await readOut(page);
  assert.deepEqual(nodes.find((node) => node.modal), { role: 'dialog', name: titleOf('ormel.wasm'), description: text, modal: true });
  assert.deepEqual(nodes.find((node) => node.role === 'button' && node.focused), { role: 'button', name: 'OK', focused: true });
  assert.equal(nodes.some((node) => node.name === reading('valid').name || node.role === 'combobox'), false);
  await page.keyboard.press('Enter');
  await settled(page);
  await done();
});

// What the live regions of the boxes hold, as a screen reader finds them in
// the accessibility tree: the text under each.
async function liveRegionTexts(page) {
  const { nodes } = await (await page.createCDPSession()).send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textUnder = (node) => (node.role?.value === 'StaticText' ? node.name?.value ?? ''
    : (node.childIds || []).map((id) => textUnder(byId.get(id))).join(''));
  return nodes.filter((node) => !node.ignored && node.properties?.some((property) => property.name === 'live'))
    .map(textUnder);
}

// A screen reader says what a live region is given, once each time it is a
// new text: each completion the box adds, the same one as the last too, and
// one whose end begins with a space; once the pupil has left the field,
// and at a new question, nothing is left there of the answer before.
test('the box\'s live region says every completion once, and is empty at each new question', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 5, 4);
  // What the live regions are given, in order.
  await page.evaluate(() => {
    window.ormelTestSaid = [];
    const observer = new MutationObserver((records) => {
      for (const record of records) {
        for (const node of record.addedNodes) window.ormelTestSaid.push(node.textContent);
      }
    });
    for (const region of document.querySelectorAll('.combobox [aria-live]')) {
      observer.observe(region, { childList: true, characterData: true, subtree: true });
    }
    window.ormelTestObserver = observer;
  });
  const given = () => page.evaluate(() => {
    window.ormelTestSaid.push(...window.ormelTestObserver.takeRecords().flatMap((record) => [...record.addedNodes]
      .map((node) => node.textContent)));
    return window.ormelTestSaid.splice(0);
  });
  await typeInto(page, 'rep2', 'a');
  assert.deepEqual(await given(), ['pour double']);
  await typeInto(page, 'rep2', ' pour m');
  // The same words again are a new text: a no-break space after them.
  assert.deepEqual(await given(), ['pour double\u00a0', 'our double', 'ur double', 'r double', 'double', 'double\u00a0',
    'oitié']);
  // The offered part taken away, then the same letter again: the same words.
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  assert.deepEqual(await given(), []);
  await page.keyboard.type('m');
  assert.deepEqual(await given(), ['oitié\u00a0']);
  if (engine === 'chromium') assert.deepEqual((await liveRegionTexts(page)).map((text) => text.trim()).filter(Boolean), ['oitié']);
  // The pupil goes on to « Valider »: the words are said, and gone.
  await page.keyboard.press('Tab');
  assert.equal(await page.$eval('#rep2 [aria-live]', (region) => region.textContent), '');
  // A new question in the same box, then one in another.
  for (const [kind, box] of [[6, 'rep2'], [1, 'rep1'], [7, 'rep2']]) {
    await putQuestion(page, kind, 3);
    assert.deepEqual(await page.$$eval('.combobox [aria-live]', (regions) => regions.map((region) => region.textContent)),
      ['', '', ''], `kind ${kind}`);
    if (engine === 'chromium') assert.deepEqual((await liveRegionTexts(page)).filter(Boolean), [], `kind ${kind}`);
    await typeInto(page, box, 'a');
    await given();
  }
  await done();
});

// A screen reader reads a message box when the focus comes into it, and the
// next question when the focus comes to its box: the focus leaves each box
// before the box goes (one gone with the focus in it leaves a screen reader
// with a control it takes for the one it had, and it reads nothing), and the
// score's box, which follows the last verdict's, is a box of its own.
// Firefox tells a screen reader of what went before it tells where the focus
// went, as the page changes within a frame: a box, or a control, gone with
// the focus in it or in the frame the focus left it has Orca take the
// control focused next for one it already had, and the new question goes
// unread. Frames are counted as the page draws them.
test('the focus leaves each message box and each control a frame before they go, and the score comes in a box of its own', async () => {
  const { page, done } = await openQuiz(context);
  await page.evaluate(() => {
    window.ormelTestGone = [];
    let frame = 0;
    const count = () => {
      ++frame;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
    const left = new Map();
    document.addEventListener('focusout', (event) => {
      for (let element = event.target; element; element = element.parentElement) left.set(element, frame);
    }, true);
    const hidden = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'hidden');
    Object.defineProperty(HTMLElement.prototype, 'hidden', {
      ...hidden,
      set(value) {
        if (['message', 'Nouveau', 'valid'].includes(this.id) && value && !this.hidden) {
          const how = this.contains(document.activeElement) ? 'with the focus in it'
            : left.get(this) === frame ? 'in the frame the focus left it' : 'after the focus';
          window.ormelTestGone.push(`${this.id} ${how}`);
        }
        hidden.set.call(this, value);
      },
    });
  });
  await clickAndRead(page, 'Nouveau');
  for (let question = 1; question < 10; ++question) await clickAndRead(page, 'valid');
  await page.click('#valid');
  await messageOpen(page);
  await page.evaluate(() => { window.ormelTestVerdict = document.getElementById('message'); });
  assert.equal(await closeMessage(page), messages.score(0));
  assert.equal(await page.evaluate(() => window.ormelTestVerdict === document.getElementById('message')), false);
  assert.equal(await page.evaluate(() => document.activeElement.closest('#message') !== null), true);
  await closeMessage(page);
  await settled(page);
  assert.deepEqual(await page.evaluate(() => window.ormelTestGone), [
    'Nouveau after the focus',
    ...Array(9).fill('message after the focus'),
    'valid after the focus',
    'message after the focus',
  ]);
  await done();
});

// « Nouvelle série », pressed, gives the focus to the first question's box
// and goes: a screen reader that is told it has gone before it is told where
// the focus went goes silently to the box, and then takes the focus there for
// one it already had: the question goes unread. Chromium hands its changes
// on in batches of its own timing, so no frame is late enough: the button
// keeps its place in the accessibility tree, out of sight, until the pupil
// does something next, which only comes once the question has been read. A
// screen reader that reads the page by itself moves the caret or the focus
// out of the box before it could reach the button.
for (const [next, act] of [
  ['a letter typed', (page) => page.keyboard.type('l')],
  ['a press on the box', (page) => page.click('#form .combobox:not([hidden]) input')],
  ['the screen reader\'s caret taken out of the box', (page) => page.evaluate(() => {
    document.getSelection().collapse(document.getElementById('Label1').firstChild, 1);
  })],
  ['the focus taken elsewhere', (page) => page.focus('#aide')],
]) {
  test(`« Nouvelle série » pressed stays for a screen reader, out of sight, until ${next}`, async () => {
    const { page, done } = await openQuiz(context);
    const buttonsInTree = async () => (await readOut(page)).filter((node) => node.role === 'button')
      .map((node) => node.name);
    await page.keyboard.press(' ');
    await settled(page);
    const atRest = await windowState(page);
    assert.equal(atRest.visible.Nouveau, false);
    assert.equal(atRest.focus.startsWith('rep'), true);
    assert.equal(await page.evaluate(() => document.getElementById('Nouveau').getClientRects().length > 0), true,
      'drawn for a screen reader, at rest');
    if (engine === 'chromium') {
      assert.deepEqual(await buttonsInTree(), [reading('Nouveau').name, reading('aide').name, reading('valid').name]);
    }
    await act(page);
    // A change of the selection is told a little later.
    await page.waitForFunction(() => document.getElementById('Nouveau').getClientRects().length === 0,
      { timeout: stateBound });
    if (engine === 'chromium') assert.deepEqual(await buttonsInTree(), [reading('aide').name, reading('valid').name]);
    assert.equal((await windowState(page)).visible.Nouveau, false);
    await done();
  });
}

// The tab order is the page's order, which Tab follows; the window's caption
// is its heading, and takes no room in it.
test('no control sets its own place in the tab order, and the window has its caption as heading', async () => {
  const { page, done } = await openQuiz(context);
  const tabIndices = () => page.$$eval('[tabindex]', (all) => all.map((element) => element.tabIndex)
    .filter((index) => index > 0));
  assert.deepEqual(await tabIndices(), []);
  for (const kind of [1, 5, 9]) {
    await putQuestion(page, kind, 3);
    assert.deepEqual(await tabIndices(), []);
  }
  const headings = await page.$$eval('h1, h2, h3, h4, h5, h6', (all) => all.map((heading) => {
    const box = heading.getBoundingClientRect();
    return { level: heading.tagName, text: heading.textContent, inWindow: heading.parentElement.id === 'form',
      room: box.width * box.height };
  }));
  assert.deepEqual(headings, [{ level: 'H1', text: layout.window.caption, inWindow: true, room: 1 }]);
  await done();
});

// WCAG's relative luminance and contrast ratio of colours as CSS gives them.
function luminance(color) {
  const [r, g, b] = color.match(/[\d.]+/g).slice(0, 3).map((value) => {
    const c = Number(value) / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

function contrast(a, b) {
  const [dark, light] = [luminance(a), luminance(b)].sort((x, y) => x - y);
  return (light + 0.05) / (dark + 0.05);
}

const colours = (text) => text.match(/rgba?\([^)]*\)/g) || [];

// What the pupil sees of a control's edge, inside and focus ring.
async function looks(page, selector) {
  return page.$eval(selector, (element) => {
    const style = getComputedStyle(element);
    return { edge: style.borderTopColor, inside: `${style.backgroundColor} ${style.backgroundImage}`,
      outline: style.outlineStyle === 'none' ? null : { colour: style.outlineColor, width: parseFloat(style.outlineWidth) },
      shadow: style.boxShadow, window: getComputedStyle(document.documentElement).backgroundColor };
  });
}

test('the edges of boxes and buttons, the highlighted entry and the focus stand out enough', async () => {
  const { page, done } = await openQuiz(context);
  await putQuestion(page, 1, 4);
  const unfocused = {};
  for (const selector of ['#rep1-field', '#valid', '#aide']) {
    const look = await looks(page, selector);
    unfocused[selector] = look;
    // Transparent parts show the window behind.
    const inside = colours(look.inside).filter((colour) => !/, 0\)$/.test(colour));
    for (const behind of [look.window, ...inside]) {
      assert.ok(contrast(look.edge, behind) >= 3, `${selector}: edge ${look.edge} on ${behind}`);
    }
  }
  await page.focus('#rep1-field');
  await page.keyboard.press('F4');
  const entry = await page.$eval('#rep1 [aria-selected="true"]', (option) => {
    const style = getComputedStyle(option);
    return [style.color, style.backgroundColor];
  });
  assert.ok(contrast(...entry) >= 4.5, `highlighted entry ${entry}`);
  await page.keyboard.press('Escape');
  // Each control as Tab reaches it: a ring at least 2 pixels wide, changed by
  // 3:1 from what it covers (the window around, or the control's inside).
  for (const selector of ['#valid', '#aide', '#rep1-field']) {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => `#${document.activeElement.id}`), selector);
    const look = await looks(page, selector);
    const inset = look.shadow.match(/(rgba?\([^)]*\)) 0px 0px 0px ([\d.]+)px inset/);
    const ring = look.outline ? { ...look.outline, over: [look.window] }
      : { colour: inset?.[1], width: Number(inset?.[2] || 0), over: colours(unfocused[selector].inside) };
    assert.ok(ring.width >= 2, `${selector}: focus ring ${ring.width} px`);
    for (const behind of ring.over) {
      assert.ok(contrast(ring.colour, behind) >= 3, `${selector}: focus ${ring.colour} on ${behind}`);
    }
  }
  await done();
});

// The text spacing a reader may set (WCAG 2.2, 1.4.12) leaves every text of
// the window whole: none runs out of its button or under another control.
test('wider spacing of lines, letters, words and paragraphs leaves every text whole', async () => {
  const { page, done } = await openQuiz(context);
  await page.addStyleTag({ content: `* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
    word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }` });
  // What runs out of its button or under another control, read in the page.
  const faults = () => {
    const shown = [...document.querySelectorAll('#form > .control')].filter((element) => element.getClientRects().length);
    const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    // An empty label covers nothing.
    const covering = shown.filter((element) => !element.classList.contains('label') || element.textContent.trim());
    const found = [];
    for (const element of shown) {
      const own = element.getBoundingClientRect();
      const texts = [];
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      while (walker.nextNode()) {
        const range = document.createRange();
        range.selectNodeContents(walker.currentNode);
        texts.push(...[...range.getClientRects()].filter((rect) => rect.width > 0));
      }
      for (const text of texts) {
        for (const other of covering) {
          if (other !== element && overlap(text, other.getBoundingClientRect())) found.push(`${element.id} under ${other.id}`);
        }
        if (element.tagName === 'BUTTON' && (text.left < own.left || text.right > own.right || text.bottom > own.bottom)) {
          found.push(`${element.id} out of its button`);
        }
      }
    }
    return [...new Set(found)];
  };
  for (const [when, bringAbout] of [['at start', null], ['group 1', 1], ['group 3', 11]]) {
    if (bringAbout) await putQuestion(page, bringAbout, 7);
    // The page fits its labels to the new spacing in the frame after the
    // browser has laid it out; a fault left then shows in the assertion.
    await page.waitForFunction(`(${faults})().length === 0`, { timeout: stateBound }).catch(() => {});
    assert.deepEqual(await page.evaluate(faults), [], when);
  }
  await done();
});

// axe-core, the accessibility checker, runs in the page on each state of the
// window against the WCAG 2.2 A and AA rules it checks.

// A series of ten empty answers, left with the score's message open.
async function playUnanswered(page) {
  await page.click('#Nouveau');
  for (let question = 1; question < 10; ++question) await clickAndRead(page, 'valid');
  await page.click('#valid');
  await messageOpen(page);
  assert.equal(await closeMessage(page), messages.score(0));
}
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

for (const [when, bringAbout] of [
  ['at start', async () => {}],
  ['a question of group 1, its list open', async (page) => {
    await putQuestion(page, 2, 7);
    await page.focus('#rep1-field');
    await page.keyboard.press('F4');
  }],
  ['a question of group 3', async (page) => putQuestion(page, 11, 5)],
  ['a question of group 2', async (page) => putQuestion(page, 6, 4)],
  ['the help before a series', async (page) => {
    await page.click('#aide');
    await messageOpen(page);
  }],
  ['the help during a series', async (page) => {
    await putQuestion(page, 3, 6);
    await page.click('#aide');
    await messageOpen(page);
  }],
  ['the right answer\'s message open', async (page) => {
    await putQuestion(page, 1, 5);
    await chooseFromList(page, 'rep1', 0);
    await page.click('#valid');
    await messageOpen(page);
  }],
  ['the corrected sentence open', async (page) => {
    await putQuestion(page, 1, 5);
    await page.click('#valid');
    await messageOpen(page);
  }],
  ['the score open', async (page) => {
    await playUnanswered(page);
  }],
  ['the window after the score', async (page) => {
    await playUnanswered(page);
    await closeMessage(page);
    await settled(page);
  }],
]) {
  test(`axe-core finds nothing against WCAG 2.2 AA: ${when}`, async () => {
    const { page, done } = await openQuiz(context);
    await bringAbout(page);
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => {
      const results = await axe.run(document, { runOnly: { type: 'tag',
        values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] } });
      return results.violations.map((violation) => ({ rule: violation.id,
        where: violation.nodes.map((node) => node.target.join(' ')) }));
    });
    assert.deepEqual(violations, []);
    await page.keyboard.press('Escape');
    await settled(page);
    await done();
  });
}
