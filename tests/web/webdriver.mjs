// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// WebKitGTK, Safari's engine, driven through Debian's WebKitWebDriver with
// plain fetch calls to its W3C WebDriver endpoints. The npm registry's
// WebDriver clients (selenium-webdriver, webdriverio) bring dozens of
// packages for the handful of calls the tests make; these few lines are all
// of it. The page it gives has the shape of puppeteer's, as far as the
// tests' helpers (page.mjs, pupil.mjs) use it, so that they play the quiz in
// WebKit as they are.
//
// The browser is WebKitGTK's MiniBrowser, a real window: it needs an X
// server, and a window manager to make it the active window, as on a pupil's
// desktop (without one, the page never has the focus, and shows no focus
// ring); the tests' command starts both (tests/x-server --window-manager openbox).
import { spawn } from 'node:child_process';
import { endsWithTheFile } from './bound.mjs';
import { freePort, waitByPolling } from './browser.mjs';

const element = 'element-6066-11e4-a52e-4f735466cecf';

// WebDriver's codes of the keys that puppeteer names.
const keys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017', F4: '\uE034', KeyV: 'v',
};
const keyOf = (name) => keys[name] ?? name;

// What the page runs once loaded: its console's errors and the uncaught ones
// gathered, for each script of the tests to take those since the last (a
// classic WebDriver session tells nothing of them). It misses errors of the
// loading itself; a page that fails to start shows its fallback message
// instead of the window, which the tests wait for.
const watchErrors = `if (!window.webdriverErrors) {
  window.webdriverErrors = [];
  const error = console.error;
  console.error = (...parts) => { window.webdriverErrors.push('console: ' + parts.join(' ')); error.apply(console, parts); };
  addEventListener('error', (event) => window.webdriverErrors.push('page: ' + event.message));
  addEventListener('unhandledrejection', (event) => window.webdriverErrors.push('page: ' + event.reason));
}`;

class WebDriverError extends Error {}

// One WebDriver session: one MiniBrowser, with a fresh, private store of its
// own (automation mode keeps nothing on the disk).
class Session {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  async call(method, path, body) {
    const response = await fetch(`${this.base}/session/${this.id}${path}`, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new WebDriverError(`${method} ${path}: ${value.error}: ${value.message}`);
    return value;
  }

  // Runs a script's body in the page with the arguments, and gives what it
  // returns once settled.
  execute(script, args = []) {
    return this.call('POST', '/execute/sync', { script, args });
  }

  async find(selector) {
    const found = await this.call('POST', '/element', { using: 'css selector', value: selector });
    return found[element];
  }

  async keys(actions) {
    await this.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  computedRole(id) {
    return this.call('GET', `/element/${id}/computedrole`);
  }

  computedLabel(id) {
    return this.call('GET', `/element/${id}/computedlabel`);
  }

  close() {
    return this.call('DELETE', '');
  }
}

// The page of a session, with what the tests call of puppeteer's.
class Page {
  constructor(session, context) {
    this.session = session;
    this.context = context;
    this.listeners = { console: [], pageerror: [] };
    this.address = 'about:blank';
  }

  on(event, listener) {
    if (!this.listeners[event]) throw new Error(`WebKitWebDriver tells nothing of the page's "${event}"`);
    this.listeners[event].push(listener);
  }

  browserContext() {
    return this.context;
  }

  url() {
    return this.address;
  }

  // The window made as large as needed for the page to have this room. The
  // page hears of a new size a moment after the window has it: the window is
  // sized again until the page has the room.
  async setViewport({ width, height }) {
    const deadline = Date.now() + 30000;
    for (;;) {
      const [w, h] = await this.session.execute('return [innerWidth, innerHeight];');
      if (w === width && h === height) return;
      if (Date.now() > deadline) throw new Error(`the page has ${w}×${h} pixels, not ${width}×${height}`);
      const outer = await this.session.call('GET', '/window/rect');
      await this.session.call('POST', '/window/rect', { width: outer.width + width - w, height: outer.height + height - h });
      await this.session.execute(`return new Promise((resolve) => {
        addEventListener('resize', () => resolve(), { once: true });
        setTimeout(() => resolve(), 1000);
      });`);
    }
  }

  // WebDriver's navigation returns once the page has loaded.
  async goto(url) {
    await this.session.call('POST', '/url', { url });
    this.address = url;
    await this.session.execute(watchErrors);
  }

  // Runs fn in the page with the arguments (or the expression), awaits
  // what it gives, and tells the listeners of the errors it left.
  async evaluate(fn, ...args) {
    // A text is a script, whose last statement gives the value.
    const call = typeof fn === 'function' ? `(${fn}).apply(null, args)` : `(0, eval)(${JSON.stringify(fn)})`;
    // Through JSON, as puppeteer gives it: what JSON has no form for (a
    // browser's object, undefined) does not fail the call.
    const { value, errors } = JSON.parse(await this.session.execute(`const args = arguments;
      return (async () => JSON.stringify({ value: await ${call},
        errors: window.webdriverErrors ? window.webdriverErrors.splice(0) : [] }))();`, args));
    for (const error of errors) {
      const [kind, ...text] = error.split(': ');
      if (kind === 'console') this.listeners.console.forEach((listener) => listener({ type: () => 'error', text: () => text.join(': ') }));
      else this.listeners.pageerror.forEach((listener) => listener(new Error(text.join(': '))));
    }
    return value;
  }

  // Polls the page until fn (or the expression) gives a true value, as
  // the tests wait in Firefox (browser.mjs).
  async waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
    return waitByPolling((poll) => this.evaluate(poll), fn, timeout, args);
  }

  async $eval(selector, fn, ...args) {
    return this.evaluate(`(${fn})(document.querySelector(${JSON.stringify(selector)}), ...${JSON.stringify(args)})`);
  }

  async $$eval(selector, fn, ...args) {
    return this.evaluate(`(${fn})([...document.querySelectorAll(${JSON.stringify(selector)})], ...${JSON.stringify(args)})`);
  }

  async addStyleTag({ content }) {
    await this.evaluate((css) => {
      const style = document.createElement('style');
      style.textContent = css;
      document.head.append(style);
    }, content);
  }

  async focus(selector) {
    await this.$eval(selector, (target) => target.focus());
  }

  // WebDriver's element click: the mouse pressed and released in the middle
  // of what shows of the element, once scrolled into view; an error when
  // something else covers it there.
  async click(selector) {
    await this.session.call('POST', `/element/${await this.session.find(selector)}/click`, {});
  }

  // What the browser tells a screen reader of an element: its role and its
  // name, as WebDriver computes them.
  async computedRole(selector) {
    return this.session.computedRole(await this.session.find(selector));
  }

  async computedLabel(selector) {
    return this.session.computedLabel(await this.session.find(selector));
  }

  // The mouse, through WebDriver's actions: pressed and released at a point
  // of the page's viewport (a second click soon after at the same point is
  // the browser's double click).
  get mouse() {
    const send = (actions) => this.session.call('POST', '/actions',
      { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
    return {
      click: (x, y) => send([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]),
    };
  }

  async type(selector, text) {
    await this.focus(selector);
    await this.keyboard.type(text);
  }

  get keyboard() {
    const send = (actions) => this.session.keys(actions);
    return {
      down: (key) => send([{ type: 'keyDown', value: keyOf(key) }]),
      up: (key) => send([{ type: 'keyUp', value: keyOf(key) }]),
      press: (key) => send([{ type: 'keyDown', value: keyOf(key) }, { type: 'keyUp', value: keyOf(key) }]),
      type: (text) => send([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }])),
    };
  }
}

// Starts WebKitWebDriver. Each browser context is a session of its own, with
// its own MiniBrowser: nothing stored by one reaches another. The driver
// runs one session at a time: a new one ends the one before, which a test
// that failed has left open.
export async function launchWebKit() {
  const port = await freePort();
  const driver = spawn(process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  endsWithTheFile(driver);
  const exited = new Promise((resolve) => driver.on('exit', resolve));
  const base = `http://127.0.0.1:${port}`;
  // The driver listens once started: asked every 50 ms until it answers, or
  // has died, or a deadline only a hang reaches.
  let died = false;
  exited.then(() => { died = true; });
  const deadline = Date.now() + 60000;
  for (;;) {
    if (died || Date.now() > deadline) throw new Error('WebKitWebDriver did not start');
    try {
      if ((await (await fetch(`${base}/status`)).json()).value.ready) break;
    } catch {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  const sessions = new Set();
  const newSession = async () => {
    // A browser that fails to start leaves the driver waiting for it.
    const response = await fetch(`${base}/session`, {
      method: 'POST',
      signal: AbortSignal.timeout(120000),
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ capabilities: { alwaysMatch: {
        // MiniBrowser takes the driver's orders only in automation mode.
        'webkitgtk:browserOptions': { args: ['--automation'] },
      } } }),
    });
    const { value } = await response.json();
    if (!response.ok) throw new WebDriverError(`new session: ${value.error}: ${value.message}`);
    const session = new Session(base, value.sessionId);
    sessions.add(session);
    return session;
  };
  const endAll = () => Promise.all([...sessions].map((session) => {
    sessions.delete(session);
    return session.close().catch(() => {});
  }));
  const createBrowserContext = async () => {
    await endAll();
    const session = await newSession();
    const context = {
      newPage: async () => new Page(session, context),
      close: async () => {
        sessions.delete(session);
        await session.close();
      },
    };
    return context;
  };
  return {
    createBrowserContext,
    newPage: async () => (await createBrowserContext()).newPage(),
    close: async () => {
      await endAll();
      driver.kill();
      await exited;
    },
  };
}
