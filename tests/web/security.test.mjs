// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The page plays under the strict headers of the web servers'
// configurations in data/web/, online and then offline, and breaks none of
// their rules: no script or style of the page's own, nothing from
// elsewhere. Then nginx and Apache themselves serve the site with their
// configurations.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { endsWithTheFile, stateBound, test } from './bound.mjs';
import { freePort, launch, watchConsole } from './browser.mjs';
import { deployServer, makeBuilds } from './deploy.mjs';
import { programStarted, site, windowState } from './page.mjs';
import { namedFile } from './sitefiles.mjs';
import { chooseFromList, clickAndRead } from './pupil.mjs';
import { boxOf, expressions, kindShown, messages } from './quiz.mjs';

const configuration = new URL('../../data/web/nginx.conf', import.meta.url).pathname;
const apacheConfiguration = new URL('../../data/web/apache.htaccess', import.meta.url).pathname;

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
  try {
    await browser?.close();
  } finally {
    builds?.remove();
  }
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
    await page.waitForFunction(programStarted, { timeout: stateBound });
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await clickAndRead(page, 'Nouveau'), []);
    await answerRight(page);
    assert.deepEqual(await page.evaluate(() => window.ormelTestViolations), []);
  };

  try {
    await page.goto(url, { waitUntil: 'load' });
    await playOnce();
    await page.waitForFunction(async () => navigator.serviceWorker.controller !== null
      && (await caches.match('index.html')) !== undefined, { timeout: stateBound, polling: 100 });
    assert.equal(await page.evaluate(async () => (await caches.match('index.html')).headers
      .get('content-security-policy')), policy);
    await goOffline();
    await page.reload({ waitUntil: 'load' });
    await playOnce();
    assert.deepEqual(errors, [], 'errors in the console');
  } finally {
    await context.close();
  }
}

test('the page plays under the configured Content-Security-Policy, online and offline', async () => {
  const headers = configuredHeaders();
  assert.match(headers['content-security-policy'], /script-src 'self' 'wasm-unsafe-eval'/);
  // The Apache configuration says the same.
  const apache = readFileSync(apacheConfiguration, 'utf8');
  for (const [name, value] of Object.entries(headers)) {
    assert.ok(apache.includes(`Header always set ${name.replace(/(^|-)(\w)/g, (m) => m.toUpperCase())} "${value}"`),
      `${name} in apache.htaccess`);
  }
  const server = await deployServer(builds);
  server.state.headers = headers;
  try {
    await playsByTheRules(server.url, headers['content-security-policy'], () => {
      server.state.down = true;
    });
  } finally {
    server.close();
  }
});

// nginx and Apache, each run by the test itself on 127.0.0.1, serve the site
// that pupils get with the configurations in data/web/.
const installed = (...paths) => paths.find((path) => spawnSync(path, ['-v']).status === 0);
const nginx = installed('/usr/sbin/nginx', '/usr/bin/nginx');
const apache = installed('/usr/sbin/apache2', '/usr/sbin/httpd');
const shipped = resolve(process.env.ORMEL_SHIPPED_SITE || new URL('../../build-web/site', import.meta.url).pathname);

// Starts a web server of the machine's with its files in folder, gone with
// it when it stops; ready once it answers on port. What it says of a failure
// goes to its standard error, or to the file log.
async function startServer(program, args, folder, port, log) {
  const child = spawn(program, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  endsWithTheFile(child);
  let said = '';
  child.stderr.on('data', (data) => { said += data; });
  const ended = new Promise((done) => child.on('exit', done));
  const url = `http://127.0.0.1:${port}/`;
  for (;;) {
    if (child.exitCode !== null) throw new Error(`${program} stopped: ${said}${log ? readFileSync(log, 'utf8') : ''}`);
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

async function startNginx(root) {
  const folder = mkdtempSync(join(tmpdir(), 'ormel-nginx-'));
  const port = await freePort();
  const temp = (name) => `${name}_temp_path ${join(folder, name)};`;
  writeFileSync(join(folder, 'nginx.conf'), `daemon off;
master_process off;
load_module /usr/lib/nginx/modules/ngx_http_brotli_static_module.so;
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
  return startServer(nginx, ['-p', folder, '-c', join(folder, 'nginx.conf'), '-e', 'stderr'], folder, port);
}

// Apache as Debian installs it, with only the modules the .htaccess names:
// the site copied with the file in it, as a school's web admin puts it.
async function startApache(root) {
  const folder = mkdtempSync(join(tmpdir(), 'ormel-apache-'));
  // Started as root, Apache serves as nobody: the folder is readable by all.
  chmodSync(folder, 0o755);
  const port = await freePort();
  const files = join(folder, 'site');
  cpSync(root, files, { recursive: true });
  copyFileSync(apacheConfiguration, join(files, '.htaccess'));
  const modules = '/usr/lib/apache2/modules';
  const module = (name) => `LoadModule ${name}_module ${modules}/mod_${name}.so`;
  writeFileSync(join(folder, 'httpd.conf'), `ServerRoot ${folder}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${join(folder, 'httpd.pid')}
DefaultRuntimeDir ${folder}
ErrorLog ${join(folder, 'error.log')}
User nobody
Group nogroup
${['mpm_event', 'authz_core', 'mime', 'dir', 'headers', 'filter', 'deflate', 'rewrite'].map(module).join('\n')}
TypesConfig /etc/mime.types
DocumentRoot ${files}
<Directory ${files}>
    AllowOverride FileInfo Indexes
    Require all granted
</Directory>
`);
  return startServer(apache, ['-f', join(folder, 'httpd.conf'), '-DFOREGROUND'], folder, port,
    join(folder, 'error.log'));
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

// Each file with its type and the configured headers, each text file and
// the program's code in the compression asked for (the file the build
// compressed beside it, the same bytes once decoded), and a second opening
// answered "not modified", asked as a browser asks, with every validator
// that the first answer gave.
async function servesAsConfigured(url, root) {
  const headers = configuredHeaders();
  const named = (file) => (/^(start|ormel)\.(js|wasm|css)$/.test(file) ? namedFile(shipped, file) : file);
  for (const [file, type] of served) {
    const compressed = !/woff2|png/.test(type);
    for (const encoding of ['br', 'gzip', 'identity']) {
      const response = await fetch(url + named(file), { headers: { 'accept-encoding': encoding } });
      const what = `${file || 'index.html'} asked in ${encoding}`;
      assert.equal(response.status, 200, what);
      assert.equal(response.headers.get('content-type'), type, what);
      for (const [name, value] of Object.entries(headers)) assert.equal(response.headers.get(name), value, `${name} of ${what}`);
      if (!compressed) continue;
      assert.equal(response.headers.get('content-encoding') ?? 'identity', encoding, what);
      assert.match(response.headers.get('vary') ?? '', /accept-encoding/i, what);
      assert.ok(Buffer.from(await response.arrayBuffer()).equals(readFileSync(join(root, named(file) || 'index.html'))), what);
    }
  }
  const code = await fetch(url + named('ormel.wasm'), { headers: { 'accept-encoding': 'gzip' } });
  assert.equal(code.headers.get('content-encoding'), 'gzip');
  const validators = { 'accept-encoding': 'gzip' };
  if (code.headers.has('etag')) validators['if-none-match'] = code.headers.get('etag');
  if (code.headers.has('last-modified')) validators['if-modified-since'] = code.headers.get('last-modified');
  assert.equal((await fetch(url + named('ormel.wasm'), { headers: validators })).status, 304);
}

for (const [name, program, start] of [['nginx', nginx, startNginx], ['Apache', apache, startApache]]) {
  test(`${name} with the configuration in the tree serves the site, which plays`, { skip: !program && `no ${name} here` }, async () => {
    const server = await start(shipped);
    try {
      await servesAsConfigured(server.url, shipped);
      await playsByTheRules(server.url, configuredHeaders()['content-security-policy'], () => server.stop());
    } finally {
      await server.stop();
    }
  });
}
