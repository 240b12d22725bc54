// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A school's server on its own network name over plain http://, where no
// service worker runs (the page is not in a secure context) and the
// browser's HTTP cache alone keeps the site's files, as long as the
// server's headers let it: a page never runs the files of two builds, a new
// version comes with the page once the browser asks for the page again, and
// a program's file that came wrong is asked for again from the server before
// the page says so, so that a fault mended on the server mends the page.
import assert from 'node:assert/strict';
import { stateBound, test } from './bound.mjs';
import { school as schoolOf, useBuilds } from './deploy.mjs';
import { programStarted } from './page.mjs';
import { clickAndRead } from './pupil.mjs';
import { messages } from './quiz.mjs';
import { plainName } from './sitefiles.mjs';

// The school's name for its server, which the browser finds on this machine.
const host = 'ecole.test';

const shared = useBuilds({ args: [`--host-resolver-rules=MAP ${host} 127.0.0.1`], prefs: { 'network.dns.localDomains': host } });

// A pupil and the school's server (deploy.mjs) at the school's name. open()
// opens the quiz in a new tab and gives the tab once the page has loaded;
// the tab notes which build's program it compiled (deploy.mjs marks each
// build's code).
async function school(t, caching) {
  const pupil = await schoolOf(shared, t, caching);
  return {
    ...pupil,
    async open() {
      const page = await pupil.tab();
      await page.evaluateOnNewDocument(() => {
        const noted = (module) => {
          const [section] = WebAssembly.Module.customSections(module, 'ormel-build');
          window.ormelTestCode = section ? new TextDecoder().decode(section) : '?';
          return module;
        };
        for (const name of ['compile', 'compileStreaming']) {
          const compile = WebAssembly[name];
          if (compile) WebAssembly[name] = (...args) => compile.apply(WebAssembly, args).then(noted);
        }
      });
      await page.goto(pupil.server.url.replace('127.0.0.1', host), { waitUntil: 'load' });
      return page;
    },
  };
}

// The build of the page and of the program it runs, once it has started.
async function buildsRun(page) {
  await page.waitForFunction(programStarted, { timeout: stateBound });
  return page.evaluate(() => [document.querySelector('meta[name="ormel-build"]').content, window.ormelTestCode]);
}

test(`no service worker on http://${host}/: the page is not in a secure context`, async (t) => {
  const pupil = await school(t, 'no-cache');
  const page = await pupil.open();
  assert.deepEqual(await page.evaluate(() => [window.isSecureContext, 'serviceWorker' in navigator]), [false, false]);
  assert.deepEqual(await buildsRun(page), ['A', 'A']);
});

// What the server says of caching (deploy.mjs), and whether the browser asks
// for the page again at each opening with it.
for (const [caching, pageAskedEachTime] of [['last-modified', false], ['html-no-cache', true], ['no-cache', true]]) {
  test(`${caching}: a new version comes whole with the page, at the latest once the page is asked for again`, async (t) => {
    const pupil = await school(t, caching);
    let page = await pupil.open();
    assert.deepEqual(await buildsRun(page), ['A', 'A']);
    await page.close();

    pupil.server.deploy('b');
    page = await pupil.open();
    const [shown, run] = await buildsRun(page);
    assert.equal(run, shown, 'the page and its program of one build');
    if (pageAskedEachTime) assert.equal(shown, 'B');
    // The browser asks for the page again, as it does once its cache of the
    // page has expired.
    await page.reload({ waitUntil: 'load' });
    assert.deepEqual(await buildsRun(page), ['B', 'B']);
    assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpWaiting]);
    assert.deepEqual(pupil.errors(), [], 'errors in the console');
  });
}

// The program's code or script as it came from a server that had it wrong:
// cut short (a copy half done), or a filter's page in its place; kept by the
// browser as the server's headers let it.
for (const [file, fault, caching] of [['ormel.wasm', 'truncated', 'last-modified'], ['ormel.wasm', 'html', 'last-modified'],
  ['ormel.js', 'truncated', 'html-no-cache'], ['ormel.js', 'html', 'html-no-cache']]) {
  test(`${file} ${fault === 'html' ? "answered by a filter's page" : 'cut short'}, ${caching}: once mended on the server, the next opening starts`, async (t) => {
    const pupil = await school(t, caching);
    pupil.server.state.faults = { [file]: fault };
    let page = await pupil.open();
    await page.waitForFunction(() => !document.getElementById('fallback').hidden, { timeout: stateBound });
    assert.match(await page.evaluate(() => document.getElementById('fallback').textContent),
      new RegExp(`le fichier ${file.replace('.', '\\.')} est arrivé abîmé`));
    // Asked for again once past the browser's cache, and no more.
    const asked = pupil.server.log.filter((line) => plainName(line.split(' ')[0].slice(1)) === file);
    assert.equal(asked.filter((line) => line.endsWith(' past the cache')).length, 1, JSON.stringify(asked));
    assert.ok(asked.length <= 3, JSON.stringify(asked));
    await page.close();

    pupil.server.deploy('a');
    page = await pupil.open();
    assert.deepEqual(await buildsRun(page), ['A', 'A']);
    assert.equal(await page.evaluate(() => document.getElementById('fallback').hidden), true);
    assert.deepEqual(await clickAndRead(page, 'aide'), [messages.helpWaiting]);
  });
}
