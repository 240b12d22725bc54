// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The web page's benchmark, in Debian's headless Chromium:
// - the time from navigation start to the first moment the page can take a
//   click on « Nouvelle série » (the button shown, its fonts loaded, and for
//   ORMEL the program started), and the bytes transferred, compressed as the
//   server sends them, for ORMEL's page and for a floor page (floor.html: the
//   same controls, texts, styles and fonts, no program), side by side and
//   alternating, each load in a fresh browser context with an empty cache;
// - when each file of either page was asked for and was all there;
// - the bytes of ORMEL's own code, its scripts (start.js, ormel.js) and
//   ormel.wasm, compressed;
// - the time of one answer in the page: the click on « Valider » until the
//   message box is open, plus its closing until the next question is shown;
// - the time the page takes to handle a letter typed in a box, the
//   completion it puts after the letter included.
// - the same for a "bound" page: the floor with the page's own extra bytes
//   (its scripts and code, asked for where and as the page asks for them),
//   which runs none of them; started once the code is all there and the
//   page read. What the page would take if its program cost nothing to run:
//   the page's times are given as ratios to it too.
// The answers, the page's and the floor's, are measured in rounds, one page
// after the other, each round's ratio from two runs side by side: the
// floor's own time wanders by a third from one run to the next. They are
// served with the headers that isolate a page from other origins, under
// which the browser's clock counts in microseconds (in tenths of a
// millisecond otherwise, too coarse for a floor of a millisecond or two).
// The loads and the answers are measured twice: as the machine runs them,
// then on a "school tablet": the processor slowed 4 times, and a network of
// 1.6 Mbit/s with 150 ms of round trip (Chromium's own emulation).
//
//   node bench/web/run.mjs [site folder] [other site folder…]
//
// (ORMEL_BENCH_RUNS=30 by default; ORMEL_BENCH_ANSWERS=200 answers of each
// page in all, in ORMEL_BENCH_ANSWER_ROUNDS=5 rounds.) Other site folders,
// such as a copy of the site changed by hand to try something, are loaded
// too, in the same turns as the site and the floor, so that their figures
// compare with the same run's.
import { execFileSync } from 'node:child_process';
import { copyFileSync, cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/browser.mjs';
import { namedFile } from '../../tests/web/sitefiles.mjs';

const root = new URL('../..', import.meta.url).pathname;
const [site, ...others] = (process.argv.length > 2 ? process.argv.slice(2) : [`${root}build-web/site`])
  .map((folder) => resolve(folder));
const runs = Number(process.env.ORMEL_BENCH_RUNS || 30);
const answers = Number(process.env.ORMEL_BENCH_ANSWERS || 200);
const answerRounds = Number(process.env.ORMEL_BENCH_ANSWER_ROUNDS || 5);

// The floor page beside the site's own styles and fonts.
const floor = mkdtempSync(join(tmpdir(), 'ormel-floor-'));
copyFileSync(new URL('floor.html', import.meta.url), join(floor, 'index.html'));
copyFileSync(join(site, namedFile(site, 'ormel.css')), join(floor, 'ormel.css'));
// With the site's copy compressed ahead of time, if it has one, sent as the
// site's is.
const styles = join(site, `${namedFile(site, 'ormel.css')}.gz`);
if (existsSync(styles)) copyFileSync(styles, join(floor, 'ormel.css.gz'));
cpSync(join(site, 'fonts'), join(floor, 'fonts'), { recursive: true });

// The bound's own files carry the site's bytes: compressed as the site's
// build compresses its files ahead of time (build/compress.cmake), which the
// server sends as they are.
function compressAsTheSite(file) {
  writeFileSync(`${file}.gz`, execFileSync('zopfli', ['--i100', '-c', file], { maxBuffer: 1 << 26 }));
}

// A site's bound page: the floor page with the site's own scripts and
// preloads at their places in the page, in the head and at the end of the
// body, each script the site's own text in a function that nothing calls
// (read, not run). The first, in the head, fetches the program's code as the
// page's start does, and says the page started (aria-busy gone) once the
// code is all there and the page read. Whatever the site's files are named.
function boundOf(folder) {
  const bound = mkdtempSync(join(tmpdir(), 'ormel-bound-'));
  cpSync(floor, bound, { recursive: true });
  const page = readFileSync(join(folder, 'index.html'), 'utf8');
  const [head, body] = page.split('</head>');
  const ownLines = (part) => part.split('\n').filter((line) => /^<script src=|^<link rel="preload" href="[^"]*" as="(script|fetch)"/.test(line));
  const [code] = readdirSync(folder).filter((name) => name.endsWith('.wasm'));
  const scripts = [...page.matchAll(/<script src="([^"]+)"><\/script>/g)].map((m) => m[1]);
  scripts.forEach((name, i) => {
    const start = i > 0 ? '' : `(function () {
  var code = fetch('${code}', { credentials: 'same-origin' }).then(function (response) { return response.arrayBuffer(); });
  var read = new Promise(function (done) { document.addEventListener('DOMContentLoaded', done); });
  Promise.all([code, read]).then(function () { document.getElementById('form').removeAttribute('aria-busy'); });
})();
`;
    writeFileSync(join(bound, name), `${start}function ormelBoundUnread() {\n${readFileSync(join(folder, name), 'utf8')}\n}\n`);
    compressAsTheSite(join(bound, name));
  });
  copyFileSync(join(folder, code), join(bound, code));
  compressAsTheSite(join(bound, code));
  writeFileSync(join(bound, 'index.html'), readFileSync(join(bound, 'index.html'), 'utf8')
    .replace('<link rel="preload"', `${ownLines(head).join('\n')}\n<link rel="preload"`)
    .replace('</body>', `${ownLines(body).join('\n')}\n</body>`)
    .replace('<main id="form"', '<main id="form" aria-busy="true"'));
  return bound;
}
const bounds = Object.fromEntries([['bound', site], ...others.map((folder) => [`bound of ${folder}`, folder])]
  .map(([name, folder]) => [name, boundOf(folder)]));

const servers = { ormel: await serve(site), floor: await serve(floor) };
for (const folder of others) servers[folder] = await serve(folder);
for (const [name, folder] of Object.entries(bounds)) servers[name] = await serve(folder);
// The answers' servers, the pages isolated (see above).
const isolated = { headers: { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' } };
const answerServers = { ormel: await serve(site, isolated), floor: await serve(floor, isolated) };
const pageName = (which) => ({ ormel: 'ORMEL', floor: 'Floor', bound: 'The bound' })[which] || which;
const browser = await launch();

// How each measure runs: the machine as it is, then a school's tablet.
const profiles = [
  { name: 'this machine' },
  { name: 'school tablet (CPU 4× slower, 1.6 Mbit/s, 150 ms round trip)', cpu: 4,
    network: { download: 1.6e6 / 8, upload: 1.6e6 / 8, latency: 150 } },
];

async function emulate(page, profile) {
  if (profile.cpu) await page.emulateCPUThrottling(profile.cpu);
  if (profile.network) await page.emulateNetworkConditions(profile.network);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Set up in the page before anything of it runs: notes when « Nouvelle
// série » is first in the page and shown, then when the fonts are loaded,
// and for ORMEL when the program has started (its window in place of the
// one the page shows at start, aria-busy gone); a click before that waits
// for the program.
function probe() {
  window.readyToClick = new Promise((resolve) => {
    const times = {};
    const observer = new MutationObserver(() => {
      const button = document.getElementById('Nouveau');
      if (!button || button.offsetParent === null) return;
      if (times.shown === undefined) {
        times.shown = performance.now();
        document.fonts.ready.then(() => { times.fonts = performance.now(); });
      }
      if (!document.getElementById('form').hasAttribute('aria-busy')) {
        observer.disconnect();
        times.started = performance.now();
        document.fonts.ready.then(() => resolve(times));
      }
    });
    observer.observe(document, { childList: true, subtree: true, attributes: true });
  });
}

// The bytes of everything the page fetched until then, as transferred.
function bytesUntil(time) {
  const [navigation] = performance.getEntriesByType('navigation');
  return performance.getEntriesByType('resource').filter((entry) => entry.startTime <= time)
    .reduce((total, entry) => total + entry.transferSize, navigation.transferSize);
}

async function load(which, profile) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await emulate(page, profile);
  await page.evaluateOnNewDocument(probe);
  await page.goto(servers[which].url, { waitUntil: 'load' });
  const times = await page.evaluate(() => window.readyToClick);
  const clickable = Math.max(times.shown, times.fonts ?? times.started);
  const started = Math.max(times.started, clickable);
  const bytes = await page.evaluate(bytesUntil, started);
  const arrivals = await page.evaluate(arrivalTimes);
  await context.close();
  return { clickable, started, bytes, arrivals };
}

// When each file the page asked for began to come and was all there, by its
// name: where the time to the start goes.
function arrivalTimes() {
  const times = {};
  for (const entry of performance.getEntriesByType('resource')) {
    const name = entry.name.split('/').pop();
    if (!(name in times)) times[name] = [entry.requestStart || entry.startTime, entry.responseEnd];
  }
  return times;
}

// One answer after another in one page, each after the page has drawn the
// previous one, as a pupil's are: the time from the click on « Valider » to
// the box open, and from the box's closing to the next question up. Each box
// is closed as soon as it takes an answer (a press within a double-click
// time of its opening would not close it), the score's too; the time it
// waits for that is the pupil's, not the page's, and is left out.
async function answerTimes(profile, count) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await emulate(page, profile);
  await page.goto(answerServers.ormel.url, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy'));
  const times = await page.evaluate(async (count) => {
    const control = (name) => ormelPage.controls.find((c) => c.element.id === name);
    const opened = [];
    let waited = 0;
    // Each box shown is closed once it takes an answer. A box that follows
    // another is a new element: the page's count of boxes tells when one has
    // opened, and its data-answering when it takes an answer. Only the box
    // and the page's children are watched: watching the whole page would
    // add the observer's own work to the answer at each change of the window.
    let seen = ormelPage.messagesShown;
    let closing = null;
    let watched = null;
    const observer = new MutationObserver(() => {
      const box = document.getElementById('message');
      if (box !== watched) watch(box);
      if (ormelPage.messagesShown !== seen) {
        seen = ormelPage.messagesShown;
        opened.push(performance.now());
        closing = box;
      }
      if (closing === box && !box.hidden && 'answering' in box.dataset) {
        closing = null;
        waited += performance.now() - opened[opened.length - 1];
        box.querySelector('.ok').click();
      }
    });
    const watch = (box) => {
      watched = box;
      observer.observe(box, { attributes: true, attributeFilter: ['hidden', 'data-answering'] });
    };
    observer.observe(document.getElementById('message').parentElement, { childList: true });
    watch(document.getElementById('message'));
    const drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const result = { answer: [], tenth: [], parts: [], isolated: crossOriginIsolated };
    let question = 11;
    while (result.answer.length < count) {
      if (question > 10) {
        waited = 0;
        await ormelPage.click(control('Nouveau'));
        question = 1;
      }
      // The pupil's press on « Valider » puts the focus on it before the
      // click, as the floor's answer starts: the box's field it leaves is
      // not the answer's.
      control('valid').element.focus();
      await drawn();
      opened.length = 0;
      waited = 0;
      const start = performance.now();
      await ormelPage.click(control('valid'));
      const end = performance.now() - waited;
      (question === 10 ? result.tenth : result.answer).push(end - start);
      if (question < 10) result.parts.push([opened[0] - start, end - opened[0]]);
      ++question;
    }
    return result;
  }, count);
  await context.close();
  return times;
}

// Letters typed in a box, each as the browser hands it to the page: the
// letter replaces the completion offered (selected) after the caret, and the
// page handles the input event, asking the program for the next completion
// and putting it in. Every expression of the box is typed letter by letter;
// each gives the mean time of its letters, drawn between expressions.
async function typingTimes() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(servers.ormel.url, { waitUntil: 'load' });
  await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy'));
  const times = await page.evaluate(async (count) => {
    const control = (name) => ormelPage.controls.find((c) => c.element.id === name);
    await ormelPage.click(control('Nouveau'));
    const box = [...document.querySelectorAll('#form .combobox')].find((element) => !element.hidden);
    const field = box.querySelector('input');
    const entries = [...box.querySelectorAll('[role="option"]')].map((option) => option.textContent);
    const drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const type = (text) => field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text }));
    const result = [];
    for (let i = 0; i < count; ++i) {
      const entry = entries[i % entries.length];
      field.value = '';
      type('');
      await drawn();
      const start = performance.now();
      for (const letter of entry) {
        field.setRangeText(letter, field.selectionStart, field.selectionEnd, 'end');
        type(letter);
      }
      result.push((performance.now() - start) / entry.length);
      if (field.value !== entry) throw new Error(`typed ${entry}, the box shows ${field.value}`);
    }
    return result;
  }, answers);
  await context.close();
  return times;
}

// The floor of an answer: the same changes to the page as an answer makes,
// made by a few lines of plain JavaScript on the floor page, with no program
// and no quiz: the box opened with a message and OK focused, drawn, then closed
// by a click on OK, the next question's numbers and box put up, the box's
// description (what a screen reader says of it besides its name) the
// sentence around it, and the box focused. What the browser itself takes for
// an answer on this machine.
async function answerFloorTimes(profile, count) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await emulate(page, profile);
  await page.goto(answerServers.floor.url, { waitUntil: 'load' });
  const times = await page.evaluate(async (count) => {
    const byId = (id) => document.getElementById(id);
    const [form, box, backdrop] = [byId('form'), byId('message'), byId('message-backdrop')];
    const ok = box.querySelector('.ok');
    const boxes = [byId('rep1'), byId('rep3')];
    const drawn = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    byId('valid').hidden = false;
    boxes[0].hidden = false;
    const result = [];
    let next = 0;
    ok.addEventListener('click', () => {
      box.hidden = true;
      backdrop.hidden = true;
      form.inert = false;
      const [first, second] = [String(next % 50), String(2 * (next % 50))];
      byId('nombre1').textContent = first;
      byId('nombre2').textContent = second;
      const [shown, gone] = next % 2 ? boxes : [boxes[1], boxes[0]];
      gone.hidden = true;
      shown.hidden = false;
      byId(`${shown.id}-description`).textContent
        = `Choisissez dans la liste, ou tapez, l'expression qui complète la phrase : ${first} … ${second}`;
      const field = shown.querySelector('input');
      field.value = '';
      field.focus({ preventScroll: true });
    });
    for (let i = 0; i < count; ++i) {
      byId('valid').focus();
      await drawn();
      const start = performance.now();
      byId('message-text').textContent = `Non, la phrase correcte est : ${i % 50} est la moitié de ${2 * (i % 50)}`;
      form.inert = true;
      backdrop.hidden = false;
      box.hidden = false;
      ok.focus({ preventScroll: true });
      const opened = performance.now();
      // The box is drawn before it is closed, as the page's is: it takes
      // an answer only once the pupil has had the time to see it.
      await drawn();
      const closing = performance.now();
      next = i + 1;
      ok.click();
      result.push([opened - start, performance.now() - closing]);
    }
    return result;
  }, count);
  await context.close();
  return times;
}

// The loads, alternating, and the answers against the floor's, on one profile.
async function measure(profile) {
  const pages = ['ormel', 'floor', ...others, ...Object.keys(bounds)];
  const results = Object.fromEntries(pages.map((which) => [which, []]));
  // One load of each first, not counted: the server and the browser warm up.
  for (const which of pages) await load(which, profile);
  for (let run = 0; run < runs; ++run) {
    for (const which of run % 2 ? [...pages].reverse() : pages) results[which].push(await load(which, profile));
  }
  const pick = (which, key) => median(results[which].map((result) => result[key]));
  const clickable = { ormel: pick('ormel', 'clickable'), floor: pick('floor', 'clickable'), bound: pick('bound', 'clickable') };
  const started = { ormel: pick('ormel', 'started'), bound: pick('bound', 'started') };
  const bytes = { ormel: pick('ormel', 'bytes'), floor: pick('floor', 'bytes'), bound: pick('bound', 'bytes') };
  console.log(`\n${profile.name}:`);
  console.log(`Loads: ${runs} of each page, alternating, each with an empty cache; medians.`);
  console.log(`Time to a click on « Nouvelle série » (shown, fonts loaded): ORMEL ${clickable.ormel.toFixed(1)} ms, floor ${clickable.floor.toFixed(1)} ms, ratio ${ratio(clickable.ormel, clickable.floor)}; the bound ${clickable.bound.toFixed(1)} ms, ORMEL / the bound ${ratio(clickable.ormel, clickable.bound)}`);
  console.log(`Time until the program has started (a click acts at once): ORMEL ${started.ormel.toFixed(1)} ms, ratio to the floor ${ratio(started.ormel, clickable.floor)}; the bound, its code there ${started.bound.toFixed(1)} ms (${ratio(started.bound, clickable.floor)} × the floor), ORMEL / the bound ${ratio(started.ormel, started.bound)}`);
  console.log(`Bytes transferred until then (gzip, headers included): ORMEL ${bytes.ormel}, floor ${bytes.floor}, ratio ${ratio(bytes.ormel, bytes.floor)}; the bound ${bytes.bound}`);
  for (const which of others) {
    const [click, start] = [pick(which, 'clickable'), pick(which, 'started')];
    const [boundClick, boundStart] = [pick(`bound of ${which}`, 'clickable'), pick(`bound of ${which}`, 'started')];
    console.log(`Beside them, ${which}: a click ${click.toFixed(1)} ms, ratio ${ratio(click, clickable.floor)}, to its bound ${ratio(click, boundClick)}; started ${start.toFixed(1)} ms, ratio ${ratio(start, clickable.floor)}, to its bound (${boundStart.toFixed(1)} ms) ${ratio(start, boundStart)}; bytes ${pick(which, 'bytes')}`);
  }
  for (const which of pages) {
    const files = Object.keys(results[which][0].arrivals).filter((name) => results[which].every((result) => name in result.arrivals));
    const span = (name, i) => median(results[which].map((result) => result.arrivals[name][i])).toFixed(0);
    console.log(`${pageName(which)}'s files, asked for → all there (ms): ${files.map((name) => `${name} ${span(name, 0)} → ${span(name, 1)}`).join(', ')}`);
  }

  // The answers in rounds, the page first and the floor first in turn.
  const count = Math.ceil(answers / answerRounds);
  const rounds = [];
  for (let round = 0; round < answerRounds; ++round) {
    const floorFirst = round % 2 === 1 ? await answerFloorTimes(profile, count) : null;
    const page = await answerTimes(profile, count);
    rounds.push({ page, floor: floorFirst ?? await answerFloorTimes(profile, count) });
  }
  const all = (f) => rounds.flatMap(f);
  const pageAnswers = all((r) => r.page.answer);
  const parts = all((r) => r.page.parts);
  const tenth = all((r) => r.page.tenth);
  const floorParts = all((r) => r.floor);
  const floorAnswer = (r) => median(r.floor.map(([open, close]) => open + close));
  const part = (which, i) => median(which.map((p) => p[i])).toFixed(3);
  const clock = rounds.every((r) => r.page.isolated) ? 'the clock in microseconds' : 'the clock in tenths of a millisecond (the page not isolated)';
  console.log(`Answers: ${answerRounds} rounds of ${count} answers of each page, side by side; ${clock}.`);
  console.log(`One answer in the page (click on « Valider », box closed, next question shown), median of ${pageAnswers.length}: ${median(pageAnswers).toFixed(3)} ms (the click until the box is open ${part(parts, 0)} ms, its closing until the next question ${part(parts, 1)} ms); the tenth, with the score, median of ${tenth.length}: ${median(tenth).toFixed(3)} ms`);
  console.log(`The same changes to the floor page by plain JavaScript, median of ${floorParts.length}: ${median(floorParts.map(([open, close]) => open + close)).toFixed(3)} ms (the box open ${part(floorParts, 0)} ms, its closing until the next question ${part(floorParts, 1)} ms)`);
  const ratios = rounds.map((r) => median(r.page.answer) / floorAnswer(r));
  console.log(`One answer ÷ the floor's, round by round: ${rounds.map((r, i) => `${median(r.page.answer).toFixed(3)} / ${floorAnswer(r).toFixed(3)} ms (${ratios[i].toFixed(3)})`).join(', ')}; median ${median(ratios).toFixed(3)}`);
}

const ratio = (a, b) => (a / b).toFixed(3);

try {
  const files = ['start.js', 'ormel.js', 'ormel.wasm'].map((file) => join(site, namedFile(site, file)));
  const code = files.map((file) => readFileSync(file));
  const sum = (f) => code.reduce((total, data) => total + f(data).length, 0);
  // The gzip copies that the site carries (name.gz, compressed ahead of
  // time) are what a server sends; gzip -9 is what one would send on the fly.
  const served = files.reduce((total, file, i) => total
    + (existsSync(`${file}.gz`) ? readFileSync(`${file}.gz`) : gzipSync(code[i], { level: 9 })).length, 0);
  console.log(`ORMEL's own code (start.js + ormel.js + ormel.wasm): ${sum((d) => d)} bytes; gzip as the site carries it ${served} (gzip -9: ${sum((d) => gzipSync(d, { level: 9 }))}); brotli ${sum((d) => brotliCompressSync(d))}`);
  for (const profile of profiles) await measure(profile);
  const typing = await typingTimes();
  console.log(`\nOne letter typed in a box, its completion included, mean over each expression typed, median of ${typing.length}: ${median(typing).toFixed(4)} ms`);
} finally {
  await browser.close();
  for (const server of [...Object.values(servers), ...Object.values(answerServers)]) server.close();
  rmSync(floor, { recursive: true, force: true });
  for (const folder of Object.values(bounds)) rmSync(folder, { recursive: true, force: true });
}
