// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// The page's side of the platform: the window's area and its controls, the
// modal message box, and the clicks that reach the program. The program calls
// these functions (through EM_JS) with a control's number, the order in which
// it was added. Texts go into the page as text only, never as HTML.
const ormelPage = {
  form: null,
  controls: [],
  // Set while a click's handler runs, a message box included: the program
  // takes one click at a time, as on the desktop.
  busy: false,
  messagesShown: 0,
  messageClosed: null,
  focusBeforeMessage: null,
  lastShown: null,
  settleDue: false,
  descriptionsDue: false,
  // The program file: its code, as the page loads it.
  programFile() {
    return new URL('ormel.wasm', document.baseURI).pathname;
  },

  // The window's area, size and font; its caption is the page's title.
  createForm(caption, width, height) {
    document.title = caption;
    this.form = document.getElementById('form');
    // The window at start that the page showed until now gives way to the
    // program's, the focus staying where the pupil put it.
    this.focusedAtStart = this.form.contains(document.activeElement) ? document.activeElement.id : null;
    this.form.replaceChildren();
    this.form.removeAttribute('aria-busy');
    this.form.style.width = `${width}px`;
    this.form.style.height = `${height}px`;
    Object.assign(this, { width, height });
    // Tab goes round the window's controls, from the last back to the first,
    // as in the desktop window; the browser's own keys still leave the page.
    this.form.addEventListener('keydown', (event) => {
      if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
      const shown = this.tabStops().filter((control) => !control.element.hidden);
      const ends = event.shiftKey ? [shown[0], shown[shown.length - 1]] : [shown[shown.length - 1], shown[0]];
      if (shown.length > 0 && ends[0].element.contains(event.target)) {
        event.preventDefault();
        this.focusControl(ends[1]);
      }
    });
  },

  setFont(control, family, pixels, bold, italic) {
    const element = control < 0 ? this.form : this.controls[control].element;
    element.style.fontFamily = `"${family}"`;
    element.style.fontSize = `${pixels}px`;
    element.style.fontWeight = bold ? 'bold' : 'normal';
    element.style.fontStyle = italic ? 'italic' : 'normal';
  },

  // kind: 'label', 'combobox' or 'button'. Returns the control's number.
  addControl(kind, name, left, top, width, height, text, visible, tabOrder) {
    let control;
    if (kind === 'combobox') {
      control = new ComboBox(name);
      control.text = text;
      control.field.tabIndex = tabOrder + 1;
      control.field.addEventListener('focus', () => this.describeLine(control));
    } else {
      const element = document.createElement(kind === 'button' ? 'button' : 'span');
      element.id = name;
      element.textContent = text;
      if (kind === 'button') {
        element.type = 'button';
        element.tabIndex = tabOrder + 1;
        element.addEventListener('click', () => this.click(control));
      }
      control = { element };
    }
    control.kind = kind;
    control.number = this.controls.length;
    control.tabOrder = tabOrder;
    control.element.classList.add('control', kind);
    const style = control.element.style;
    style.left = `${left}px`;
    style.top = `${top}px`;
    // A label takes the size of its caption, unless it wraps within its width.
    if (kind !== 'label') {
      style.width = `${width}px`;
      style.height = `${height}px`;
    }
    control.element.hidden = !visible;
    this.controls.push(control);
    // The reading order is the window's, top to bottom and left to right;
    // the tab order is the layout's, through tabindex.
    Object.assign(control, { left, top, height });
    // Controls whose heights overlap stand in one line, read left to right.
    const before = (a, b) => (a.top < b.top + b.height && b.top < a.top + a.height
      ? a.left < b.left : a.top < b.top);
    const next = this.controls.filter((other) => before(control, other))
      .reduce((first, other) => (!first || before(other, first) ? other : first), null);
    this.form.insertBefore(control.element, next ? next.element : null);
    return control.number;
  },

  setWordWrap(control, width) {
    const element = this.controls[control].element;
    element.classList.add('wrap');
    element.style.width = `${width}px`;
  },

  // The accessible name and description that the layout gives a control.
  setAccessible(control, name, description) {
    const target = this.focusTarget(this.controls[control]);
    if (name) {
      if (this.controls[control].setLabel) this.controls[control].setLabel(name);
      else target.setAttribute('aria-label', name);
    }
    this.controls[control].instruction = description;
    if (description) this.describe(this.controls[control], description);
  },

  // A description is read from a hidden element, which every browser and
  // screen reader supports.
  describe(control, text) {
    const target = this.focusTarget(control);
    if (!control.description) {
      control.description = document.createElement('span');
      control.description.id = `${control.element.id}-description`;
      control.description.hidden = true;
      control.element.append(control.description);
      target.setAttribute('aria-describedby', control.description.id);
    }
    control.description.textContent = text;
  },

  focusTarget(control) {
    return control.field || control.element;
  },

  setVisible(control, visible) {
    const element = this.controls[control].element;
    if (element.hidden === !visible) return;
    element.hidden = !visible;
    if (visible && this.controls[control].kind !== 'label') this.lastShown = this.controls[control];
    this.describeLinesSoon();
    // A change from elsewhere than a click's handler settles the focus too.
    if (!this.busy) this.settleFocusSoon();
  },

  setCaption(control, text) {
    const element = this.controls[control].element;
    if (element.textContent === text) return;
    element.textContent = text;
    this.describeLinesSoon();
  },

  text(control) {
    return this.controls[control].text;
  },

  setText(control, text) {
    this.controls[control].text = text;
  },

  appendItem(control, text) {
    this.controls[control].appendItem(text);
  },

  tabStops() {
    return this.controls.filter((control) => control.kind !== 'label')
      .sort((a, b) => a.tabOrder - b.tabOrder);
  },

  // Where the focus goes when the controls change, as in the desktop window:
  // once the change is over (the click's handler has returned), to the
  // control shown last during it; if none was shown, back to the control
  // that had it before any message box, or if that one is gone, to the
  // first shown control in tab order. A control that appears is what the
  // pupil is asked to use next (the box of a new question, « Nouvelle
  // série » at the end of a series), and the focus on the box makes a
  // screen reader read the question's sentence.
  settleFocus() {
    this.settleDue = false;
    const target = this.lastShown;
    const before = this.focusBeforeMessage;
    this.lastShown = null;
    this.focusBeforeMessage = null;
    if (target && !target.element.hidden) {
      this.focusControl(target);
      return;
    }
    const focused = this.controls.find((control) => control.kind !== 'label'
      && control.element.contains(before || document.activeElement));
    if (focused && !focused.element.hidden) {
      this.focusControl(focused);
      return;
    }
    const first = this.tabStops().find((control) => !control.element.hidden);
    if (first) this.focusControl(first);
  },

  // The browser scrolls a control that takes the focus into view, which
  // costs it much of an answer's time; only a screen narrower or lower than
  // the window (a phone, a large zoom) has anything to scroll.
  focusControl(control) {
    // The window stands at the top of the page, in the middle of its width.
    const scrolls = window.innerWidth < this.width || window.innerHeight < this.height;
    this.focusTarget(control).focus({ preventScroll: !scrolls });
  },

  settleFocusSoon() {
    if (this.settleDue) return;
    this.settleDue = true;
    queueMicrotask(() => {
      if (this.settleDue && !this.busy) this.settleFocus();
    });
  },

  // The first control shown in tab order takes the focus, as in a window
  // that opens.
  focusFirst() {
    const shown = this.tabStops().filter((control) => !control.element.hidden);
    const first = shown.find((control) => control.element.id === this.focusedAtStart) || shown[0];
    if (first) this.focusControl(first);
    // A click that came before the program takes effect now, once the
    // program has finished starting. The first one only: it may open a
    // message box, which takes no click behind it.
    const waiting = window.ormelWaiting;
    window.ormelWaiting = null;
    if (waiting && waiting.clicks.length > 0) {
      setTimeout(() => {
        const button = document.getElementById(waiting.clicks[0]);
        if (button) button.click();
      });
    }
  },

  // A box that stands in a line of text describes itself with that line, its
  // own place left blank ("16 … 4"), after the description that says what
  // to do with it. Done once the program has finished putting up a question.
  describeLinesSoon() {
    if (this.descriptionsDue) return;
    this.descriptionsDue = true;
    queueMicrotask(() => {
      this.descriptionsDue = false;
      for (const control of this.controls) {
        if (control.kind === 'combobox' && !control.element.hidden) this.describeLine(control);
      }
    });
  },

  // The places come from the layout, not from the page, so that describing
  // costs the browser no layout.
  describeLine(box) {
    const words = [{ left: box.left, text: '…' }];
    for (const control of this.controls) {
      const text = control.element.textContent.trim();
      const middle = control.top + control.height / 2;
      if (control.kind === 'label' && !control.element.hidden && text
          && middle >= box.top && middle < box.top + box.height) {
        words.push({ left: control.left, text });
      }
    }
    let described = box.instruction || '';
    if (words.length > 1) {
      const sentence = words.sort((a, b) => a.left - b.left).map((word) => word.text).join(' ');
      described = described ? `${described} : ${sentence}` : sentence;
    }
    this.describe(box, described);
  },

  // A click runs the program's handler; a click that comes while a handler
  // is still running (its message box open) is not taken. Resolves once the
  // handler has returned.
  click(control) {
    if (this.busy) return Promise.resolve();
    this.busy = true;
    const done = () => {
      this.busy = false;
      this.settleFocus();
    };
    return ccall('ormel_click', null, ['number'], [control.number], { async: true }).then(done, (error) => {
      done();
      throw error;
    });
  },

  // The modal message box: one OK button, its default and its escape. The
  // window behind it is inert, and a backdrop over the whole page takes the
  // clicks beside the box, so that the focus stays on OK. Resolves as soon as
  // the pupil has closed it.
  //
  // The box is the page's own rather than a modal <dialog>: the dialog's
  // top layer and its focus coming back to « Valider » on closing, just
  // before the next question's box takes it, cost the browser more than
  // the rest of an answer together.
  showMessage(title, text) {
    const box = document.getElementById('message');
    box.querySelector('.title').textContent = title;
    box.querySelector('.text').textContent = text;
    // The focus goes back where it was once the handler is over, unless the
    // handler has shown what comes next (see settleFocus). The score's box
    // comes right after the judging one: the place is the first box's.
    if (!this.focusBeforeMessage) this.focusBeforeMessage = document.activeElement;
    this.form.inert = true;
    document.getElementById('message-backdrop').hidden = false;
    box.hidden = false;
    // The box stands in the middle of the screen: there is nothing to scroll,
    // and the browser's scrolling into view would cost more than the rest of
    // its opening.
    box.querySelector('.ok').focus({ preventScroll: true });
    ++this.messagesShown;
    return new Promise((resolve) => { this.messageClosed = resolve; });
  },

  closeMessage() {
    const box = document.getElementById('message');
    if (box.hidden) return;
    box.hidden = true;
    document.getElementById('message-backdrop').hidden = true;
    this.form.inert = false;
    const closed = this.messageClosed;
    this.messageClosed = null;
    if (closed) closed();
  },

  setUpMessageBox() {
    const box = document.getElementById('message');
    const close = () => this.closeMessage();
    box.querySelector('.close').addEventListener('click', close);
    box.querySelector('.ok').addEventListener('click', close);
    // Enter anywhere in the box answers OK, as the default button does; Esc
    // too, as its escape button. Tab stays on OK, the box's one tab stop.
    box.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === 'Escape') {
        event.preventDefault();
        close();
      } else if (event.key === 'Tab') {
        event.preventDefault();
      }
    });
    // A press beside the box leaves the focus on OK.
    const backdrop = document.getElementById('message-backdrop');
    backdrop.addEventListener('mousedown', (event) => event.preventDefault());
    box.addEventListener('mousedown', (event) => {
      if (event.target.tagName !== 'BUTTON') event.preventDefault();
    });
  },
};

ormelPage.setUpMessageBox();
