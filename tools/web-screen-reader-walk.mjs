// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The pupil's side of web-screen-reader-check: serves the site on
// 127.0.0.1, opens it in a browser window on the private desktop (Chromium
// or Firefox, with their accessibility on), and plays whole series with the
// keyboard through the X server, as screen-reader-check does on the desktop.
// What the page shows is read from the page itself, only to write it in the
// transcript beside what Orca said and to know when to go on.
//
//   node tools/web-screen-reader-walk.mjs BROWSER SITE SERIES TRANSCRIPT PROFILE
import { execFileSync } from 'node:child_process';
import { appendFileSync, readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { serve } from '../tests/web/browser.mjs';

const [engine, site, seriesText, transcript, profile] = process.argv.slice(2);
const series = Number(seriesText);
// puppeteer-core, as the page's tests have it installed.
const testsFolder = new URL('../tests/web/', import.meta.url);
const { default: puppeteer } = await import(
  pathToFileURL(createRequire(testsFolder).resolve('puppeteer-core')).href);

const note = (text) => appendFileSync(transcript, `${text}\n`);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));
// The keys go through the X server, as the desktop's check sends them.
const keyboard = (...words) => execFileSync(new URL('../tests/x_keyboard.py', import.meta.url).pathname, words);
const key = (...names) => keyboard('key', ...names);

// Orca has finished talking: the last utterance said to its end and nothing
// new for half a second (20 s at most).
async function quiet() {
  for (let waited = 0; waited < 20000; waited += 500) {
    const before = statSync(transcript).size;
    await pause(500);
    const lines = readFileSync(transcript, 'utf8').split('\n').filter((line) => /^(S |E$)/.test(line));
    if (statSync(transcript).size === before && lines.at(-1) === 'E') return;
  }
}

async function press(text, ...names) {
  note(`> ${text}`);
  key(...names);
  await quiet();
}

// The first letters of an entry that make the box offer it: no entry before
// it in the list begins with them, whatever the case.
function lettersFor(entry, entries) {
  const before = entries.slice(0, entries.indexOf(entry)).map((other) => other.toLowerCase());
  let length = 1;
  while (length < entry.length && before.some((other) => other.startsWith(entry.slice(0, length).toLowerCase()))) {
    ++length;
  }
  return entry.slice(0, length);
}

// The box shown, its name, its sentence (what its description says after
// the instruction) and its entries; the message open, if any.
const shownBox = (page) => page.evaluate(() => {
  const box = [...document.querySelectorAll('#form .combobox')].find((element) => !element.hidden);
  if (!box) return null;
  const field = box.querySelector('input');
  const description = document.getElementById(field.getAttribute('aria-describedby'))?.textContent ?? '';
  return {
    name: box.id,
    focused: document.activeElement === field,
    sentence: description.slice(description.indexOf(' : ') + 3),
    entries: [...box.querySelectorAll('[role="option"]')].map((option) => option.textContent),
  };
});
const openMessage = (page) => page.evaluate(() => {
  const box = document.getElementById('message');
  return box.hidden ? null : box.querySelector('.text').textContent;
});
const until = async (target, condition) => {
  if (target.waitForFunction) return target.waitForFunction(condition, { timeout: 20000, polling: 100 });
  for (let waited = 0; !(await condition()); waited += 100) {
    if (waited > 20000) throw new Error('the page never opened');
    await pause(100);
  }
};

const server = await serve(site);
const options = engine === 'firefox'
  ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false,
    extraPrefsFirefox: { 'accessibility.force_disabled': -1, 'intl.locale.requested': 'fr' },
    args: ['--width=1000', '--height=800'] }
  : { executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: false,
    args: ['--force-renderer-accessibility', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-dev-shm-usage', '--lang=fr', '--window-position=0,0', '--window-size=1000,800'] };
// The page opens as from a link or a shortcut: the browser started with its
// address, the keyboard in the page (an address typed by the driver would
// leave it in the address bar).
const browser = await puppeteer.launch({ ...options, args: [...options.args, server.url], userDataDir: profile,
  defaultViewport: null, env: { ...process.env, ACCESSIBILITY_ENABLED: '1', GNOME_ACCESSIBILITY: '1' } });
try {
  let page;
  await until(browser, async () => {
    page = (await browser.pages()).find((candidate) => candidate.url() === server.url);
    return page;
  });
  await until(page, () => !document.getElementById('form').hasAttribute('aria-busy')
    && document.activeElement?.id === 'Nouveau');
  await quiet();
  // Before the first box has the focus: the keys of a pupil who explores
  // reach the page, or the screen reader takes them for its own commands.
  await page.evaluate(() => {
    window.ormelWalkKeys = 0;
    document.addEventListener('keydown', () => { ++window.ormelWalkKeys; }, true);
  });
  await press('h sur « Nouvelle série »', 'h');
  await press('Bas sur « Nouvelle série »', 'Down');
  const reached = await page.evaluate(() => window.ormelWalkKeys);
  note(`# touches reçues par la page au début : ${reached} sur 2`);
  // Orca kept them, in its reading mode, and would keep the letters of the
  // first question too: the pupil turns its focus mode on (Orca+A).
  if (reached < 2) {
    note('> Orca+A');
    keyboard('keydown', 'Insert');
    key('a');
    keyboard('keyup', 'Insert');
    await quiet();
  }
  // Wherever the screen reader went with them, the pupil comes back.
  if (!(await page.evaluate(() => document.activeElement?.id === 'Nouveau'))) {
    await page.focus('#Nouveau');
    await quiet();
  }
  for (let s = 1; s <= series; ++s) {
    await press('Espace sur « Nouvelle série »', 'space');
    for (let q = 1; q <= 10; ++q) {
      await until(page, () => [...document.querySelectorAll('#form .combobox')]
        .some((box) => !box.hidden && box.contains(document.activeElement)));
      const box = await shownBox(page);
      note(`# question ${s}.${q} : ${box.sentence}`);
      const entry = box.entries[(q + s) % 4];
      for (const letter of lettersFor(entry, box.entries)) {
        note(`> lettre « ${letter} »`);
        keyboard('type', letter);
        await quiet();
        const completion = await page.evaluate((name) => {
          const field = document.getElementById(`${name}-field`);
          return field.value.slice(field.selectionStart, field.selectionEnd);
        }, box.name);
        if (completion) note(`# complétion ${box.name} : ${completion}`);
      }
      await press('Fin', 'End');
      await press('Tab', 'Tab');
      // The finger rests on the key: the X server repeats it.
      note('> Entrée maintenue sur « Valider »');
      keyboard('keydown', 'Return');
      await pause(1000);
      keyboard('keyup', 'Return');
      await quiet();
      const verdict = await openMessage(page);
      if (verdict !== null) {
        note(`# message ouvert après Entrée maintenue : ${verdict}`);
        await press('Entrée', 'Return');
      } else {
        note('# aucun message ouvert après Entrée maintenue');
      }
      if (q === 10) {
        try {
          await until(page, () => !document.getElementById('message').hidden);
          await quiet();
          note(`# message ouvert : ${await openMessage(page)}`);
          await press('Entrée', 'Return');
        } catch {
          note('# pas de message du score');
        }
      }
      // The pupil waits for the window, and listens.
      await until(page, () => document.getElementById('message').hidden);
      await quiet();
    }
  }
} finally {
  await browser.close();
  server.close();
}
