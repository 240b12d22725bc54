// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// The page's start, read before anything else: the program's code starts to
// download at once, a click before the program has started waits for it, a
// start that fails says why in plain French, and the service worker keeps
// the site for offline use and brings each new version. (Plain old
// JavaScript, so that a browser too old for WebAssembly still shows why.)

// The program's code downloads and compiles while the page and its fonts
// load: this script comes before the stylesheet, which a script waits for.
function ormelFetchCode() {
  return fetch('ormel.wasm', { credentials: 'same-origin' })
    .then(function (response) { return response.ok ? response : Promise.reject(response.status); });
}
function ormelCompileCode() {
  return ormelFetchCode()
    .then(function (response) { return response.arrayBuffer(); })
    .then(function (bytes) { return WebAssembly.compile(bytes); });
}
// The browser compiles the code as it arrives, away from the page's own
// work; a server that does not send it as application/wasm has it compiled
// once it is all there.
var ormelCode = typeof WebAssembly !== 'object' ? null
  : WebAssembly.compileStreaming ? WebAssembly.compileStreaming(ormelFetchCode())['catch'](ormelCompileCode)
  : ormelCompileCode();
if (ormelCode) ormelCode['catch'](function () {});

// Runs once the page has been read, at once if it has.
function ormelWhenRead(work) {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', work);
  else work();
}

// Until the program has started, a click on the window's buttons waits for
// it (the page shows the window at start, written into it by the build).
var ormelWaiting = { clicks: [] };
document.addEventListener('click', function (event) {
  var target = event.target;
  if (ormelWaiting && target.tagName === 'BUTTON' && target.parentNode.id === 'form') ormelWaiting.clicks.push(target.id);
});

// Says in plain French why the quiz cannot start, rather than leaving the
// page blank: no WebAssembly, or the program's files did not arrive. Files
// kept by the service worker that fail are dropped, once, and the page
// reloads from the server: it then runs without them and keeps the server's.
function ormelFailed(why) {
  ormelWhenRead(function () {
    var text = why === 'wasm'
      ? "ORMEL ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly. Essayez avec un navigateur plus récent."
      : "ORMEL n'a pas pu se charger. Vérifiez la connexion à Internet, puis rechargez la page.";
    var say = function (words) {
      var message = document.getElementById('fallback');
      message.textContent = words;
      message.hidden = false;
      document.getElementById('form').hidden = true;
    };
    if (why === 'wasm' || !('serviceWorker' in navigator) || !navigator.serviceWorker.controller) {
      say(text);
      return;
    }
    say("ORMEL n'a pas pu démarrer avec les fichiers gardés sur cet appareil : la page se recharge depuis le serveur.");
    // Only with the server there: offline, the kept files are all there is.
    fetch('sw.js', { cache: 'no-store' })
      .then(function (response) { return response.ok ? ormelForget() : Promise.reject(response.status); })
      .then(function () { location.reload(); }, function () { say(text); });
  });
}

// Drops the service worker and the files it kept.
function ormelForget() {
  return navigator.serviceWorker.getRegistration()
    .then(function (registration) { return registration && registration.unregister(); })
    .then(function () { return caches.keys(); })
    .then(function (names) {
      return Promise.all(names.filter(function (name) { return name.indexOf('ormel-') === 0; })
        .map(function (name) { return caches['delete'](name); }));
    });
}

// The program's script did not arrive.
window.addEventListener('error', function (event) {
  if (event.target && event.target.tagName === 'SCRIPT') ormelFailed('load');
}, true);

var Module = {
  onAbort: function () { ormelFailed(typeof WebAssembly === 'object' ? 'load' : 'wasm'); },
  // Starts the program once its code is there; a failure ends in the message.
  // The code is small: making its instance at once, rather than through
  // WebAssembly.instantiate, spares a turn of the page's busy thread.
  instantiateWasm: function (imports, receive) {
    ormelCode
      .then(function (code) { return new WebAssembly.Instance(code, imports); })
      .then(function (instance) { receive(instance); }, function () { ormelFailed('load'); });
    return {};
  }
};
if (typeof WebAssembly !== 'object') ormelFailed('wasm');

// The service worker keeps the site's files (sw.js). Without it the page
// works as well, online only. Each opening and each « Nouvelle série » asks
// the server whether there is a new version (the browser's own checks come
// when it sees fit), so that a page left open for days learns of it too. A
// new version, once the service worker has it, takes over at the next
// « Nouvelle série »: the page reloads and starts the series in it.
if ('serviceWorker' in navigator) {
  var ormelUpdated = false;
  var ormelKept = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (ormelKept) ormelUpdated = true;
    ormelKept = navigator.serviceWorker.controller;
  });
  var ormelLookForUpdate = function () {
    navigator.serviceWorker.getRegistration()
      .then(function (registration) { return registration && registration.update(); })['catch'](function () {});
  };
  document.addEventListener('click', function (event) {
    if (event.target.id !== 'Nouveau' || ormelWaiting) return;
    if (ormelUpdated) {
      event.stopImmediatePropagation();
      history.replaceState(null, '', '#nouvelle');
      location.reload();
      return;
    }
    ormelLookForUpdate();
  }, true);
  if (location.hash === '#nouvelle') {
    ormelWaiting.clicks.push('Nouveau');
    history.replaceState(null, '', location.pathname + location.search);
  }
  window.addEventListener('load', function () {
    // A server that refuses it leaves the page online only.
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(ormelLookForUpdate, function () {});
  });
}
