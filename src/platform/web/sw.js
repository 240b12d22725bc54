// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// Keeps the site's own files, so that the quiz opens and runs offline once it
// has been opened. It caches nothing else and sends nothing anywhere. The
// build writes each file's SHA-256 and a version that changes with them.
//
// A new version is taken from the server itself, never from the browser's
// HTTP cache, and only if every file is this build's own: a file of another
// build (a deploy half copied, a cache between), cut short, or a filter's
// page answered in its place fails the installation, the version kept so far
// stays, and the browser tries again at the next opening.
const version = '@VERSION@';
const files = {
@FILES@};
const page = 'index.html';

// Only these headers of the server's answer are kept with a file.
const keptHeaders = ['content-type', 'content-security-policy', 'referrer-policy', 'x-content-type-options'];

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A file of this build, as the server has it now, or an error.
async function fetchChecked(name) {
  const response = await fetch(name, { cache: 'reload', credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${name}: ${response.status}`);
  const bytes = await response.arrayBuffer();
  if (await sha256(bytes) !== files[name]) throw new Error(`${name} is not this version's`);
  const headers = {};
  for (const header of keptHeaders) {
    if (response.headers.has(header)) headers[header] = response.headers.get(header);
  }
  return { bytes, headers };
}

// A fresh answer each time: one that came through a redirect (a server that
// sends /index.html to /) cannot answer a navigation, so none is kept as is.
const answer = (kept) => new Response(kept.bytes, { headers: kept.headers });

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = Object.keys(files);
    const fetched = await Promise.all(names.map(fetchChecked));
    const cache = await caches.open(version);
    await Promise.all(names.map((name, i) => cache.put(name, answer(fetched[i]))));
    await cache.put('./', answer(fetched[names.indexOf(page)]));
  })().catch(async (error) => {
    await caches.delete(version);
    throw error;
  }));
});

// A new version, once installed, waits until an open page that has started
// tells it to take over (start.js): taking over a page that is still
// loading its files through the version before holds those files up, as the
// browser lets the old version end its work first, which that page keeps
// giving it. With no page open, it takes over at the next opening.
self.addEventListener('message', (event) => {
  if (event.data === 'ormel-take-over') self.skipWaiting();
});

// The new version replaces the old one in every open page; each page takes
// it up at its next « Nouvelle série » (start.js). A first version takes
// the page that installed it; a later one has the open pages already.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => {
    const old = names.filter((name) => name.startsWith('ormel-') && name !== version);
    // The old versions' files go, but the new version does not wait for
    // them: the browser may hold a deletion up while a page still reads them.
    for (const name of old) caches.delete(name);
    return old.length > 0 ? undefined : self.clients.claim();
  }));
});

// A file named after its content (ormel.<hash>.wasm) is the same in every
// version that has it: a page of the version before, still loading as this
// one takes over, finds its own files while they are kept.
const namedByContent = /\.[0-9a-f]{12}\.[a-z]+$/;

// The site's files from the cache, anything else from the network as usual.
// (Looked up by the cache's name: opening it would make it anew, empty, once
// a newer version has dropped it.)
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const options = { ignoreSearch: true };
    const kept = await caches.match(event.request, { ...options, cacheName: version })
      || (namedByContent.test(new URL(event.request.url).pathname) && await caches.match(event.request, options));
    return kept || fetch(event.request);
  })());
});
