// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// A school's web server through the site's versions: two builds of the site
// (copies of the test site, each with its own marker in the page and its own
// program file, the service worker's list made again for each), served with
// the caching headers of ordinary static servers, swapped as a deploy does,
// with the faults of real deploys and filters on the way.
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, sep } from 'node:path';

import { after, before } from 'node:test';
import { launch, listenInRange, types, watchConsole } from './browser.mjs';
import { site } from './page.mjs';
import { namedFile, plainName } from './sitefiles.mjs';

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The files and SHA-256 that a build's service worker keeps, and its version.
export function workerList(folder) {
  const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
  const files = Object.fromEntries([...worker.matchAll(/^ {2}'([^']+)': '([0-9a-f]{64})',$/gm)].map((m) => [m[1], m[2]]));
  return { version: /const version = '([^']+)'/.exec(worker)[1], files };
}

// The files of folder, with the paths the site names them by, in order.
const filesOf = (folder) => readdirSync(folder, { recursive: true })
  .filter((file) => statSync(join(folder, file)).isFile()).map((file) => file.split(sep).join('/')).sort();

// The file known as name (ormel.wasm) renamed after its new content, as the
// build names it, and the new name written where the referrers name it.
function renameByContent(folder, name, ...referrers) {
  const old = namedFile(folder, name);
  const renamed = old.replace(/\.[0-9a-f]{12}\./, `.${sha256(readFileSync(join(folder, old))).slice(0, 12)}.`);
  renameSync(join(folder, old), join(folder, renamed));
  for (const referrer of referrers) {
    const file = join(folder, referrer);
    writeFileSync(file, readFileSync(file, 'utf8').replaceAll(old, renamed));
  }
}

// A copy of the site marked with name: the page says it in a meta element,
// the program's code carries it in a custom section that WebAssembly skips.
// The code is named after its new content, and so is the page's start that
// fetches it, as a build names them.
function markedCopy(site, folder, name) {
  // The build's compressed copies would be of the files before the mark.
  cpSync(site, folder, { recursive: true, filter: (file) => !/\.(br|gz)$/.test(file) });
  const page = join(folder, 'index.html');
  writeFileSync(page, readFileSync(page, 'utf8')
    .replace('<meta charset="utf-8">', `<meta charset="utf-8">\n<meta name="ormel-build" content="${name}">`));
  const label = Buffer.from('ormel-build');
  const section = Buffer.concat([Buffer.from([0, label.length + 1 + name.length, label.length]), label, Buffer.from(name)]);
  const code = join(folder, namedFile(folder, 'ormel.wasm'));
  writeFileSync(code, Buffer.concat([readFileSync(code), section]));
  renameByContent(folder, 'ormel.wasm', namedFile(folder, 'start.js'), 'index.html');
  renameByContent(folder, 'start.js', 'index.html');

  const workerFile = join(folder, 'sw.js');
  let worker = readFileSync(workerFile, 'utf8');
  const list = filesOf(folder).filter((file) => file !== 'sw.js')
    .map((file) => `  '${file}': '${sha256(readFileSync(join(folder, file)))}',\n`).join('');
  worker = worker.replace(/^const files = \{\n[^}]*\};$/m, `const files = {\n${list}};`);
  worker = worker.replace(/const version = '[^']+'/, `const version = 'ormel-${sha256(worker).slice(0, 16)}'`);
  writeFileSync(workerFile, worker);
  return folder;
}

// Two builds, a and b, of the site, in a folder of their own.
export function makeBuilds(site) {
  const root = mkdtempSync(join(tmpdir(), 'ormel-deploy-'));
  return {
    a: markedCopy(site, join(root, 'a'), 'A'),
    b: markedCopy(site, join(root, 'b'), 'B'),
    remove: () => rmSync(root, { recursive: true, force: true }),
  };
}

// What a server says of caching, by name:
//   last-modified   only Last-Modified, as `python3 -m http.server` does: the
//                   browser keeps each file as long as it sees fit;
//   no-cache        every file asked again each time (Cache-Control: no-cache);
//   html-no-cache   the page asked again each time, the rest kept for a year.
const caching = {
  'last-modified': () => ({}),
  'no-cache': () => ({ 'cache-control': 'no-cache' }),
  'html-no-cache': (type) => ({ 'cache-control': type.startsWith('text/html') ? 'no-cache' : 'max-age=31536000' }),
};

// Serves the builds. state says what the server has: which build (`build`),
// files of another build in it (`files`: name to build, a deploy half
// copied), faults (`faults`: name to 'truncated' or 'html', a filter's page
// answered in its place), whether /index.html is sent to / (`redirect`),
// whether the server is there at all (`down`), the headers (`caching`, and
// `headers` sent with every answer). Files are named as pupils' browsers know
// them (ormel.wasm for the program's code, whatever its build named it). A
// build is copied over the one before, as a school does: the files named
// after their content of the builds served before stay on the server.
export async function deployServer(builds) {
  // Each build's files are older than the next one's; the first, a year old,
  // is one a browser may keep for weeks without asking.
  const modified = { a: new Date(Date.now() - 365 * 86400e3), b: new Date() };
  for (const date of Object.values(modified)) date.setMilliseconds(0);
  const state = { build: 'a', files: {}, faults: {}, redirect: false, down: false, caching: 'no-cache', headers: {} };
  // The requests, each with the build that answered it and whether the
  // browser asked past its cache, for a failure to show and a test to count.
  const log = [];
  const before = new Set();
  let last = state.build;
  const server = createServer((request, response) => {
    if (state.build !== last) {
      before.add(last);
      last = state.build;
    }
    if (state.down) {
      log.push(`${request.url} down`);
      request.socket.destroy();
      return;
    }
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (state.redirect && path === '/index.html') {
      response.writeHead(301, { location: '/' }).end();
      return;
    }
    const name = path === '/' ? 'index.html' : path.slice(1);
    const known = plainName(name);
    let build = state.files[known] || state.build;
    if (!existsSync(join(builds[build], name))) build = [...before].find((old) => existsSync(join(builds[old], name))) ?? build;
    const file = join(builds[build], name);
    log.push(`${request.url} ${build}${/no-cache/.test(request.headers['cache-control'] ?? '') ? ' past the cache' : ''}`);
    if (!file.startsWith(builds[build] + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = readFileSync(file);
    } catch {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found');
      return;
    }
    let type = types[extname(file)] || 'application/octet-stream';
    if (state.faults[known] === 'truncated') body = body.subarray(0, body.length >> 1);
    if (state.faults[known] === 'html') {
      body = Buffer.from('<!DOCTYPE html><html><body><p>Ce site est bloqué par le filtre.</p></body></html>');
      type = 'text/html; charset=utf-8';
    }
    const lastModified = modified[build];
    const headers = { ...state.headers, 'content-type': type, 'last-modified': lastModified.toUTCString(),
      ...caching[state.caching](type) };
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (!Number.isNaN(since) && since >= lastModified.getTime() && !state.faults[known]) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, { ...headers, 'content-length': body.length }).end(body);
  });
  await listenInRange(server);
  return {
    state,
    log,
    url: `http://127.0.0.1:${server.address().port}/`,
    // A build deployed whole, and the server there.
    deploy(build) {
      Object.assign(state, { build, files: {}, faults: {}, down: false });
    },
    close() {
      server.close();
      server.closeAllConnections();
    },
  };
}

// Two builds of the test site and one browser for a file's cases, made
// before them and gone after them; options go to launch().
export function useBuilds(options) {
  const shared = {};
  before(async () => {
    shared.builds = makeBuilds(site());
    shared.browser = await launch(options);
  });
  after(async () => {
    try {
      await shared.browser?.close();
    } finally {
      shared.builds?.remove();
    }
  });
  return shared;
}

// One pupil's browser (its HTTP cache, service worker and kept files) and
// the school's server, with caching, for the case t, both gone at its end;
// tab() gives a new tab, its console watched.
export async function school(shared, t, caching) {
  const server = await deployServer(shared.builds);
  server.state.caching = caching;
  const context = await shared.browser.createBrowserContext();
  t.after(async () => {
    await context.close();
    server.close();
  });
  const errors = [];
  return {
    server,
    errors: () => errors.flat(),
    async tab() {
      const page = await context.newPage();
      errors.push(watchConsole(page));
      return page;
    },
  };
}
