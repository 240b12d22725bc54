// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The page plays under the strict headers of the web servers'
// configurations in data/web/, online and then offline, and breaks none of
// their rules: no script or style of the page's own, nothing from
// elsewhere. Then nginx itself serves the site with its configuration.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { launch, watchConsole } from './browser.mjs';
import { deployServer, makeBuilds } from './deploy.mjs';
import { site, windowState } from './page.mjs';
import { chooseFromList, clickAndRead } from './pupil.mjs';
import { boxOf, expressions, kindShown, messages } from './quiz.mjs';

const configuration = new URL('../../data/web/nginx.conf', import.meta.url).pathname;

// The headers that the configuration adds to every answer.
const configuredHeaders = () => Object.fromEntries([...readFileSync(configuration, 'utf8')
  .matchAll(/^add_header (\S+) "([^"]*)" always;$/gm)].map((m) => [m[1].toLowerCase(), m[2]]));

let builds;
let browser;
before(async () => {
  builds = makeBuilds(site());
  browser = await launch();
});
after(async () => {
  await browser?.close();
  builds?.remove();
});

// Answers the question shown right, as a pupil does.
async function answerRight(page) {
  const kind = kindShown(await windowState(page));
  await chooseFromList(page, boxOf(kind), (kind - 1) % 4);
  assert.equal(expressions[kind], await page.evaluate((box) => document.getElementById(`${box}-field`).value, boxOf(kind)));
  assert.deepEqual(await clickAndRead(page, 'valid'), [messages.right]);
}

// Opens the quiz at url in a browser of its own, plays a question, then
// again with the server gone (goOffline), and checks that no rule of the
// Content-Security-Policy was broken and that the page kept offline has the
// policy too.
async function playsByTheRules(url, policy, goOffline) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = watchConsole(page);
  await page.evaluateOnNewDocument(() => {
    window.ormelTestViolations = [];
    document.addEventListener('securitypolicyviolation',
      (event) => window.ormelTestViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  const playOnce = async () => {
    await page.waitForFunction(() => !document.getElementById('form').hasAttribute('aria-busy')
      && document.getElementById('Nouveau'), { timeout: 20000 });
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
    await answerRight(page);
    assert.deepEqual(await page.evaluate(() => window.ormelTestViolations), []);
  };

  await page.goto(url, { waitUntil: 'load' });
  await playOnce();
  await page.waitForFunction(async () => navigator.serviceWorker.controller !== null
    && (await caches.match('index.html')) !== undefined, { timeout: 30000, polling: 100 });
  assert.equal(await page.evaluate(async () => (await caches.match('index.html')).headers
    .get('content-security-policy')), policy);
  await goOffline();
  await page.reload({ waitUntil: 'load' });
  await playOnce();
  assert.deepEqual(errors, [], 'errors in the console');
  await context.close();
}

test('the page plays under the configured Content-Security-Policy, online and offline', async () => {
  const headers = configuredHeaders();
  assert.match(headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/);
  // The Apache configuration says the same.
  const apache = readFileSync(new URL('../../data/web/apache.htaccess', import.meta.url), 'utf8');
  for (const [name, value] of Object.entries(headers)) {
    assert.ok(apache.includes(`Header always set ${name.replace(/(^|-)(\w)/g, (m) => m.toUpperCase())} "${value}"`),
      `${name} in apache.htaccess`);
  }
  const server = await deployServer(builds);
  server.state.headers = headers;
  await playsByTheRules(server.url, headers['content-security-policy'], () => {
    server.state.down = true;
  });
  server.close();
});

// nginx, run by the test itself on 127.0.0.1, serves the site that pupils
// get with the configuration in data/web/.
const nginx = ['/usr/sbin/nginx', '/usr/bin/nginx'].find((path) => spawnSync(path, ['-v']).status === 0);
const shipped = resolve(process.env.ORMEL_SHIPPED_SITE || new URL('../../build-web/site', import.meta.url).pathname);

async function freePort() {
  const server = createServer();
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  await new Promise((done) => server.close(done));
  return port;
}

async function startNginx(root) {
  const folder = mkdtempSync(join(tmpdir(), 'ormel-nginx-'));
  const port = await freePort();
  const temp = (name) => `${name}_temp_path ${join(folder, name)};`;
  writeFileSync(join(folder, 'nginx.conf'), `daemon off;
master_process off;
pid ${join(folder, 'nginx.pid')};
events {}
http {
    access_log off;
    ${['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi'].map(temp).join('\n    ')}
    server {
        listen 127.0.0.1:${port};
        root ${root};
        location / {
            include ${configuration};
        }
    }
}
`);
  const child = spawn(nginx, ['-p', folder, '-c', join(folder, 'nginx.conf'), '-e', 'stderr'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  child.stderr.on('data', (data) => { said += data; });
  const ended = new Promise((done) => child.on('exit', done));
  const url = `http://127.0.0.1:${port}/`;
  // Ready once it answers.
  for (;;) {
    if (child.exitCode !== null) throw new Error(`nginx stopped: ${said}`);
    try {
      await fetch(url);
      break;
    } catch {
      await new Promise((done) => setTimeout(done, 50));
    }
  }
  return {
    url,
    async stop() {
      if (child.exitCode === null) child.kill();
      await ended;
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

const served = [
  ['', 'text/html; charset=utf-8'],
  ['start.js', 'text/javascript; charset=utf-8'],
  ['ormel.js', 'text/javascript; charset=utf-8'],
  ['ormel.wasm', 'application/wasm'],
  ['ormel.css', 'text/css; charset=utf-8'],
  ['manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
  ['sw.js', 'text/javascript; charset=utf-8'],
  ['fonts/LiberationSerif-Italic.woff2', 'font/woff2'],
  ['icons/ormel.svg', 'image/svg+xml'],
  ['icons/ormel-256.png', 'image/png'],
];

test('nginx with the configuration in the tree serves the site, which plays', { skip: !nginx && 'no nginx here' }, async () => {
  const server = await startNginx(shipped);
  try {
    const headers = configuredHeaders();
    for (const [file, type] of served) {
      const response = await fetch(server.url + file, { headers: { 'accept-encoding': 'gzip' } });
      assert.equal(response.status, 200, file);
      assert.equal(response.headers.get('content-type'), type, file);
      for (const [name, value] of Object.entries(headers)) assert.equal(response.headers.get(name), value, `${name} of ${file}`);
    }
    // The program's code goes compressed, and a second opening is answered
    // "not modified".
    const code = await fetch(`${server.url}ormel.wasm`, { headers: { 'accept-encoding': 'gzip' } });
    assert.equal(code.headers.get('content-encoding'), 'gzip');
    const again = await fetch(`${server.url}ormel.wasm`,
      { headers: { 'accept-encoding': 'gzip', 'if-none-match': code.headers.get('etag') } });
    assert.equal(again.status, 304);
    await playsByTheRules(server.url, headers['content-security-policy'], () => server.stop());
  } finally {
    await server.stop();
  }
});
