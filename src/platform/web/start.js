// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// The page's start, read before anything else: the program's code starts to
// download at once, a click before the program has started waits for it, a
// start that fails says why in plain French, and the service worker keeps
// the site for offline use and brings each new version. (Plain old
// JavaScript, so that a browser too old for WebAssembly still shows why.)

// The program's code downloads and compiles while the page and its fonts
// load: this script comes before the stylesheet, which a script waits for.
// (The build names the file after its content, ormel.<hash>.wasm.) cache:
// the fetch's cache mode.
function ormelFetchCode(cache) {
  return fetch('ormel.wasm', { credentials: 'same-origin', cache: cache || 'default' })
    .then(function (response) { return response.ok ? response : Promise.reject(response.status); });
}
function ormelCompileCode(cache) {
  return ormelFetchCode(cache)
    .then(function (response) { return response.arrayBuffer(); })
    .then(function (bytes) { return WebAssembly.compile(bytes); });
}
// The browser compiles the code as it arrives, away from the page's own
// work; a server that does not send it as application/wasm has it compiled
// once it is all there. A code that does not come right may be one that the
// browser's cache kept from a fault since mended (a file copied half, a
// filter's page): it is asked for once more, from the server itself, before
// the page says it failed; once only, as a file still damaged on the server
// would have the page fetch it for ever.
var ormelCode = typeof WebAssembly !== 'object' ? null
  : (WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(ormelFetchCode())['catch'](function () { return ormelCompileCode(); })
    : ormelCompileCode())['catch'](function (error) {
    return ormelCompiles() ? ormelCompileCode('reload') : Promise.reject(error);
  });
if (ormelCode) ormelCode['catch'](function () {});

// Whether this browser compiles WebAssembly at all: one that has it but was
// told not to (a security setting, the site's Content-Security-Policy)
// refuses the smallest module too.
function ormelCompiles() {
  try {
    return new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0])) instanceof WebAssembly.Module;
  } catch (error) {
    return false;
  }
}

// Runs once the page has been read, at once if it has.
function ormelWhenRead(work) {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', work);
  else work();
}

// Until the program has started, a click on the window's buttons waits for
// it (the page shows the window at start, written into it by the build). The
// first one, which the program will take, shows at once that it was taken:
// its button stays pressed and the pointer busy until then (page.js).
var ormelWaiting = { clicks: [] };
document.addEventListener('click', function (event) {
  var form = document.getElementById('form');
  var button = event.target.closest ? event.target.closest('button') : null;
  if (!ormelWaiting || !button || !form || button.parentNode !== form) return;
  if (ormelWaiting.clicks.length === 0) {
    button.classList.add('pressed');
    form.classList.add('waiting');
  }
  ormelWaiting.clicks.push(button.id);
});

// Whether the page came from the files the service worker kept. Asked now,
// as the page starts: a first opening, served by the network, is taken over
// by the service worker as soon as it has installed, which may come before
// a file of this opening is found missing.
var ormelFromKeptFiles = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;

// Says in plain French what happened and what to do, in place of the window,
// rather than leaving the page blank or still: no WebAssembly in this
// browser, or one that it refuses to run; a file of the page did not arrive, the server answered without it
// (detail: the HTTP status), or it came damaged; or the program stopped. The
// first failure is the cause: what follows from it keeps quiet. A start that
// fails on the files kept by the service worker drops them, once, and the
// page reloads from the server: it then runs on the server's.
function ormelFailed(why, file, detail) {
  ormelWhenRead(function () {
    var message = document.getElementById('fallback');
    if (!message.hidden) return;
    var say = function (words) {
      message.textContent = words;
      message.hidden = false;
      document.getElementById('form').hidden = true;
      document.getElementById('message').hidden = true;
      document.getElementById('message-backdrop').hidden = true;
    };
    var again = " Rechargez la page ; si cela recommence, prévenez la personne qui s'occupe du site.";
    var needs = "ORMEL ne peut pas fonctionner dans ce navigateur : il lui faut WebAssembly";
    var newer = " Essayez avec un navigateur plus récent.";
    var text = {
      // A browser older than WebAssembly lacks what came before it too;
      // one of its time without it has had it switched off, or comes from a
      // maker that left it out: the page cannot tell which, and says both.
      old: needs + "." + newer,
      wasm: needs + ". Si WebAssembly y a été désactivé (par un réglage de sécurité du navigateur ou de l'établissement), demandez à la personne qui s'occupe des ordinateurs de le réactiver ; sinon, ce navigateur est trop ancien." + newer,
      // A browser that has it and refuses it here says so: a setting of its
      // own, of the school's, or the site's Content-Security-Policy.
      refused: needs + ", que ce navigateur refuse de faire fonctionner ici : un réglage de sécurité du navigateur, de l'établissement ou du site l'en empêche. Prévenez la personne qui s'occupe des ordinateurs ou du site.",
      network: "ORMEL n'a pas pu se charger : le fichier " + file + " n'est pas arrivé. Vérifiez la connexion à Internet, puis rechargez la page.",
      server: "ORMEL n'a pas pu se charger : le serveur n'a pas envoyé le fichier " + file + " (réponse " + detail + ")." + again,
      damaged: "ORMEL n'a pas pu démarrer : le fichier " + file + " est arrivé abîmé, ou ne va pas avec cette page." + again,
      stopped: "ORMEL s'est arrêté sur une erreur : la série en cours est perdue." + again
    }[why];
    var started = document.getElementById('form').getAttribute('aria-busy') === null;
    if (why === 'old' || why === 'wasm' || why === 'refused' || started || !ormelFromKeptFiles) {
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

// A file of the page that did not arrive: the program's script at once;
// the styles, which the window falls apart without, once the page has
// loaded (the program may still be starting meanwhile). The program's
// script that did not arrive, or came cut short or as another file (it does
// not parse), may be the browser's cache's, kept from a fault since mended:
// it is asked for once more from the server itself, and run again, before
// the page says it failed.
var ormelStylesMissing = false;
var ormelScriptAskedAgain = false;
function ormelScriptFailed(why, address) {
  if (ormelScriptAskedAgain) {
    ormelFailed(why, 'ormel.js');
    return;
  }
  ormelScriptAskedAgain = true;
  fetch(address, { cache: 'reload', credentials: 'same-origin' })
    .then(function (response) { return response.ok ? response.arrayBuffer() : Promise.reject(response.status); })
    .then(function () {
      var script = document.createElement('script');
      script.src = address;
      document.body.appendChild(script);
    }, function (status) { ormelFailed(typeof status === 'number' ? 'server' : 'network', 'ormel.js', status); });
}
var ormelProgramScript = /(^|\/)ormel\.([0-9a-f]+\.)?js$/;
window.addEventListener('error', function (event) {
  var target = event.target;
  if (target && target.tagName === 'SCRIPT') ormelScriptFailed('network', target.src);
  if (target && target.rel === 'stylesheet') ormelStylesMissing = true;
  if (event.error instanceof SyntaxError && ormelProgramScript.test(event.filename)) ormelScriptFailed('damaged', event.filename);
}, true);
window.addEventListener('load', function () {
  if (ormelStylesMissing) ormelFailed('network', 'ormel.css');
});

var Module = {
  onAbort: function () { ormelFailed('stopped'); },
  // The program's main returns once its window is up, and the program goes
  // on with the page; the runtime's exit then ends nothing, and throws only
  // for a failure's exit, which stops the program as it always has.
  quit: function (status, toThrow) {
    if (status !== 0) throw toThrow;
  },
  // Starts the program once its code is there; a failure ends in the message.
  // The code is small: making its instance at once, rather than through
  // WebAssembly.instantiate, spares a turn of the page's busy thread.
  // It starts once the page has been read, as the code may be there before
  // (from the page's head, or kept): a click queued then (a new version's
  // new start, below) is the program's to take.
  instantiateWasm: function (imports, receive) {
    ormelWhenRead(function () {
      ormelCode
        .then(function (code) { return new WebAssembly.Instance(code, imports); })
        .then(function (instance) { receive(instance); }, function (error) {
          // fetch() fails with a TypeError when nothing came; ormelFetchCode
          // gives the status of an answer without the file.
          ormelFailed(typeof error === 'number' ? 'server' : error instanceof TypeError ? 'network'
            : ormelCompiles() ? 'damaged' : 'refused', 'ormel.wasm', error);
        });
    });
    return {};
  }
};
if (typeof WebAssembly !== 'object') ormelFailed(typeof Promise === 'function' && typeof fetch === 'function' ? 'wasm' : 'old');

// The service worker keeps the site's files (sw.js). Without it the page
// works as well, online only. Each opening and each new start asks the
// server whether there is a new version (the browser's own checks come when
// it sees fit), so that a page left open for days learns of it too. A new
// version, once the service worker has it, takes over at the next new start:
// the page reloads, « #nouvelle » in its address, and the new version clicks
// its own new start as soon as it takes clicks; any other address keeps its
// meaning. The new start is the button with autofocus, which the build gives the
// window's first shown tab stop (build/prerender.cpp): the one the pupil
// begins with, shown again once the work is over, where a reload loses
// nothing.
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
    if (ormelWaiting || !event.target.hasAttribute('autofocus')) return;
    if (ormelUpdated) {
      event.stopImmediatePropagation();
      history.replaceState(null, '', '#nouvelle');
      location.reload();
      return;
    }
    ormelLookForUpdate();
  }, true);
  if (location.hash === '#nouvelle') {
    history.replaceState(null, '', location.pathname + location.search);
    document.addEventListener('DOMContentLoaded', function () {
      var start = document.querySelector('#form [autofocus]');
      if (start && ormelWaiting) ormelWaiting.clicks.unshift(start.id);
    });
  }
  // A new version that has installed takes over once this page has loaded
  // and has its program's code (sw.js says why not sooner).
  var ormelLoaded = ormelCode ? ormelCode.then(null, function () {}) : Promise.resolve();
  var ormelLetTakeOver = function (registration) {
    ormelLoaded.then(function () {
      if (registration.waiting) registration.waiting.postMessage('ormel-take-over');
    });
  };
  // The service worker is registered once the page has loaded and has its
  // program's code: installing, it asks the server for every file of the
  // site again, which on a slow line would hold up the last of the code
  // that the page waits for to start. It comes in a task of its own, after
  // the program's start, which the code's arrival sets going.
  window.addEventListener('load', function () {
    ormelLoaded.then(function () { setTimeout(ormelRegister); });
  });
  var ormelRegister = function () {
    // A server that refuses it leaves the page online only.
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).then(function (registration) {
      // The browser may have begun installing one as the page opened.
      var watch = function (installing) {
        if (installing) installing.addEventListener('statechange', function () {
          if (installing.state === 'installed') ormelLetTakeOver(registration);
        });
      };
      watch(registration.installing);
      registration.addEventListener('updatefound', function () { watch(registration.installing); });
      ormelLetTakeOver(registration);
      ormelLookForUpdate();
    }, function () {});
  };
}
