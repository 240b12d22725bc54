// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// The page's side of the front end, what the functions the program calls
// (page.js, messagebox.js) share: the window's area and its controls, the
// window's scaling to the screen, and what the pupil does, reported to the
// program (ormel_edited, ormel_field_key, ormel_tabbed, ormel_settle). The
// message box, labels and buttons (a click, ormel_click) add their own part
// in messagebox.js, label.js and button.js. Where the focus goes, Tab
// included, what a screen reader is told of a box, when a box completes what
// was typed and with what, and what Enter and Esc do in its field are the
// program's to decide. A control is known by its number, the order in which
// it was added. Texts go into the page as text only, never as HTML.
const ormelPage = {
  form: null,
  controls: [],
  // Set while a click's handler runs, a message box included: the program
  // takes one click at a time, as on the desktop.
  running: false,
  // What the last handler left on its way: the box it closed, until it has
  // gone (leaveBehind()), and the controls it hid with the focus in them,
  // until the pupil does something next (watchForPupil()).
  leftBehind: false,
  leavings: 0,
  leaving: new Set(),
  // The page is busy while a handler runs or its closed box lasts, and still
  // once both are done, a control that stays for a screen reader or not.
  get busy() {
    return this.running || this.leftBehind;
  },

  // A text from the program: `length` bytes of UTF-8 at `address`, all of
  // them, a zero byte included. (Emscripten's UTF8ToString stops at the first
  // zero.) A byte that is not UTF-8 becomes U+FFFD.
  decoder: new TextDecoder(),
  textAt(address, length) {
    return this.decoder.decode(HEAPU8.subarray(address, address + length));
  },

  // A text for the program: UTF-8 in memory the program frees, its length
  // written at lengthAddress. A lone surrogate becomes U+FFFD. Written
  // straight into the program's memory, in room for the longest UTF-8 that
  // the text can take (three bytes for each UTF-16 unit).
  encoder: new TextEncoder(),
  copyToProgram(text, lengthAddress) {
    const room = 3 * text.length;
    const copy = _malloc(room + 1);
    const { written } = this.encoder.encodeInto(text, HEAPU8.subarray(copy, copy + room));
    HEAPU8[copy + written] = 0;
    if (lengthAddress) HEAP32[lengthAddress >> 2] = written;
    return copy;
  },

  // Tab and Shift+Tab go where the program says, round the window's shown
  // controls in its tab order, as in the desktop window; with Alt, Ctrl or
  // the command key they are the browser's.
  goRoundWithTab() {
    this.form.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      const next = _ormel_tabbed(!event.shiftKey);
      if (next < 0) return;
      event.preventDefault();
      const control = this.controls[next];
      this.focusControl(control);
      // As the browser's own Tab does, the text of a field reached with it
      // is selected: the next letter typed replaces it.
      if (control.kind === 'combobox') control.field.select();
    });
  },
  // An element for a control that the page did not show at start.
  buildElement(kind, name, text) {
    const element = document.createElement(kind === 'button' ? 'button' : 'span');
    element.id = name;
    element.textContent = text;
    if (kind === 'button') element.type = 'button';
    return element;
  },

  // What a screen reader says of a control besides its name, read from a
  // hidden element, which every browser and screen reader supports.
  describe(number, text) {
    const control = this.controls[number];
    if (!control.description) {
      const id = `${control.element.id}-description`;
      control.description = document.getElementById(id);
      if (!control.description) {
        control.description = document.createElement('span');
        control.description.id = id;
        control.description.hidden = true;
        control.element.append(control.description);
        this.focusTarget(control).setAttribute('aria-describedby', id);
      }
    }
    if (control.description.textContent !== text) control.description.textContent = text;
  },

  focusTarget(control) {
    return control.field || control.element;
  },

  // The browser scrolls a control that takes the focus into view, which
  // costs it much of an answer's time. The window, scaled to fit the page
  // (fitWindow()), is all in view unless the pupil has zoomed in with the
  // fingers or the screen's keyboard leaves less than the window in sight.
  focusControl(control) {
    const view = this.view;
    const scrolls = view.scale > 1 || view.width < this.width * this.scale
      || view.height < this.height * this.scale;
    this.focusTarget(control).focus({ preventScroll: !scrolls });
  },

  // What the pupil sees of the page: the visual viewport, smaller than the
  // page when zoomed in with the fingers or with the screen's keyboard up.
  // Read as it changes: read after the page has changed, it makes the
  // browser lay the page out there and then, which the focus moved next does
  // again.
  view: { left: 0, top: 0, width: 0, height: 0, scale: 1 },
  readView() {
    const view = window.visualViewport;
    this.view = view ? { left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height, scale: view.scale }
      : { left: 0, top: 0, width: window.innerWidth, height: window.innerHeight, scale: 1 };
  },

  // A screen narrower or lower than the window (a phone, a large zoom) shows
  // it scaled down as a whole, its layout as on the desktop, as a dense
  // screen shows the desktop's: nothing to scroll, and nothing moves from
  // its place within the window. --target is 24 pixels of the screen in the
  // window's pixels, the least a finger is given to press (ormel.css).
  fitWindow() {
    const form = document.getElementById('form');
    const page = document.documentElement;
    // The window at start has the size that the program gives its own.
    const width = this.width || form.offsetWidth;
    const height = this.height || form.offsetHeight;
    // Measured twice: a window larger than the page gives it scroll bars,
    // where the browser shows them beside the page (a desktop's), which take
    // some of its room until the window is scaled down and they go; the
    // second measure is of the page as it is then.
    for (let measure = 0; measure < 2; ++measure) {
      const scale = Math.min(1, page.clientWidth / width, page.clientHeight / height);
      this.scale = scale;
      const scaled = scale < 1;
      // The transform leaves the window's place in the page as it was: the
      // margins give the page the scaled size, in the middle of its width.
      form.style.transform = scaled ? `scale(${scale})` : '';
      form.style.marginLeft = scaled ? `${Math.max(0, (page.clientWidth - width * scale) / 2)}px` : '';
      form.style.marginBottom = scaled ? `${height * (scale - 1)}px` : '';
      form.style.setProperty('--target', `${24 / scale}px`);
    }
  },

  setUpScaling() {
    this.fitWindow();
    this.readView();
    // A turn of the phone or tablet, a window made smaller, the browser's zoom.
    window.addEventListener('resize', () => {
      this.fitWindow();
      this.readView();
    });
  },

  // The pupil changed the box's text (see ComboBox.edited()): gives the end
  // that the program adds after it, or ''. (An entry's end holds no zero
  // byte: UTF8ToString reads it whole.)
  edited(control, text, typedAtEnd) {
    const bytes = this.encoder.encode(text);
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    try {
      return UTF8ToString(_ormel_edited(control, copy, bytes.length, typedAtEnd));
    } finally {
      _free(copy);
    }
  },

  // Enter or Esc in the box's field, its list closed: whether the program
  // uses the key up, doing nothing with it.
  fieldKey(control, key) {
    return _ormel_field_key(control, key === 'Enter' ? 0 : 1) !== 0;
  },
};

ormelPage.setUpScaling();
