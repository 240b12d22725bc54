// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// The functions of the page that the program calls, as page.h declares them
// for C++: an Emscripten library (--js-library), each function beside its C
// prototype; the message box's is in messagebox.js. What they share is
// ormelPage (window.js). A control is known by its number, the order in
// which it was added; a text comes as UTF-8 with its length in bytes, read
// whole (ormelPage.textAt()).
//
// Each function is written `name: function (...)`: Emscripten takes the
// library's functions by their source and names them _name in the program's
// script.
mergeInto(LibraryManager.library, {
  // void pageCreateWindow(const char *caption, size_t captionLength, int width, int height)
  //
  // The window's area and size; its caption is the page's title. The page
  // shows the window at start until the program shows its own (pageShow()).
  // The window at start, written from the same layout, has the caption
  // already: written again, it would have the browser show it again.
  pageCreateWindow: function (caption, captionLength, width, height) {
    const page = ormelPage;
    const title = page.textAt(caption, captionLength);
    if (document.title !== title) document.title = title;
    page.form = document.getElementById('form');
    page.form.style.width = `${width}px`;
    page.form.style.height = `${height}px`;
    Object.assign(page, { width, height });
    page.fitWindow();
    page.goRoundWithTab();
  },

  // void pageSetFont(int control, const char *family, size_t familyLength, int pixels, bool bold, bool italic)
  //
  // The font of a control, or of the window with control -1. The window and
  // the controls that the page showed at start have theirs already: written
  // again, the window's would have the browser look again at the styles of
  // everything in it.
  pageSetFont: function (control, family, familyLength, pixels, bold, italic) {
    const page = ormelPage;
    if (control < 0 || page.controls[control].adopted) return;
    const element = page.controls[control].element;
    element.style.fontFamily = `"${page.textAt(family, familyLength)}"`;
    element.style.fontSize = `${pixels}px`;
    element.style.fontWeight = bold ? 'bold' : 'normal';
    element.style.fontStyle = italic ? 'italic' : 'normal';
  },

  // int pageAddControl(const char *kind, const char *name, size_t nameLength, int readingPlace,
  //                    int left, int top, int width, int height, const char *text, size_t textLength,
  //                    bool visible, int tabOrder, bool wordWrap,
  //                    const char *accessibleName, size_t accessibleNameLength,
  //                    const char *accessibleDescription, size_t accessibleDescriptionLength)
  //
  // A control as the layout describes it (kind: "label", "combobox" or
  // "button", ending with a zero byte). The element that the page showed at
  // start for it, written from the same layout, is taken as it stands: the
  // pupil may have put the focus on it, and building it again would cost the
  // page's start. Returns the control's number.
  pageAddControl: function (kindName, nameBytes, nameLength, readingPlace, left, top, width, height,
    textBytes, textLength, visible, tabOrder, wordWrap, accessibleNameBytes, accessibleNameLength,
    accessibleDescriptionBytes, accessibleDescriptionLength) {
    const page = ormelPage;
    const kind = UTF8ToString(kindName);
    const name = page.textAt(nameBytes, nameLength);
    const text = page.textAt(textBytes, textLength);
    const accessibleName = page.textAt(accessibleNameBytes, accessibleNameLength);
    const accessibleDescription = page.textAt(accessibleDescriptionBytes, accessibleDescriptionLength);
    const number = page.controls.length;
    let control;
    if (kind === 'combobox') {
      control = new ComboBox(name, {
        edited: (typed, typedAtEnd) => page.edited(number, typed, typedAtEnd),
        fieldKey: (key) => page.fieldKey(number, key),
      });
      control.text = text;
    } else {
      const tag = kind === 'button' ? 'BUTTON' : 'SPAN';
      const shown = document.getElementById(name);
      const adopted = shown && shown.parentElement === page.form && shown.tagName === tag;
      control = { element: adopted ? shown : page.buildElement(kind, name, text), adopted };
      if (kind === 'button') control.element.addEventListener('click', page.click.bind(page, control));
    }
    Object.assign(control, { kind, number, tabOrder, readingPlace });
    page.controls.push(control);
    if (kind === 'label' && wordWrap) page.keepLines(control.element, width, height);
    if (!control.adopted) {
      const element = control.element;
      element.classList.add('control', kind);
      element.style.left = `${left}px`;
      element.style.top = `${top}px`;
      // A label takes the size of its caption, unless it wraps within its width.
      if (kind !== 'label') {
        element.style.width = `${width}px`;
        element.style.height = `${height}px`;
      } else if (wordWrap) {
        element.classList.add('wrap');
        element.style.width = `${width}px`;
      }
      element.hidden = !visible;
      if (accessibleName) {
        if (control.setLabel) control.setLabel(accessibleName);
        else element.setAttribute('aria-label', accessibleName);
      }
      if (accessibleDescription) page.describe(number, accessibleDescription);
    }
    return number;
  },

  // void pageSetVisible(int control, bool visible)
  //
  // A control hidden with the focus in it (« Nouvelle série » as it is
  // pressed) only looks gone until the pupil does something next, the focus
  // put elsewhere (ormelPage.watchForPupil()).
  pageSetVisible: function (control, visible) {
    const page = ormelPage;
    const element = page.controls[control].element;
    // Only what changes is written: each write of a class or an attribute,
    // even the same, has the browser look again at the element's styles.
    if (page.leaving.delete(element)) element.classList.remove('leaving');
    if (!visible && page.running && element.contains(document.activeElement)) {
      page.leaving.add(element);
      element.classList.add('leaving');
    } else if (element.hidden !== !visible) {
      element.hidden = !visible;
    }
  },

  // void pageSetCaption(int control, const char *caption, size_t length)
  //
  // Only a caption that changes is written (see pageSetVisible()): a new
  // question clears every number before it writes its own.
  pageSetCaption: function (control, caption, length) {
    const element = ormelPage.controls[control].element;
    const text = ormelPage.textAt(caption, length);
    if (element.textContent !== text) element.textContent = text;
  },

  // char *pageText(int control, size_t *length)
  //
  // A box's text as UTF-8 in memory the caller frees, its length in *length;
  // a lone surrogate that the page may hold becomes U+FFFD.
  pageText: function (control, length) {
    return ormelPage.copyToProgram(ormelPage.controls[control].text, length);
  },

  // void pageSetText(int control, const char *text, size_t length)
  pageSetText: function (control, text, length) {
    ormelPage.controls[control].text = ormelPage.textAt(text, length);
  },

  // void pageAppendItem(int control, const char *item, size_t length)
  pageAppendItem: function (control, item, length) {
    ormelPage.controls[control].appendItem(ormelPage.textAt(item, length));
  },

  // void pageSetDescription(int control, const char *description, size_t length)
  pageSetDescription: function (control, description, length) {
    ormelPage.describe(control, ormelPage.textAt(description, length));
  },

  // bool pageHasFocus(int control)
  pageHasFocus: function (control) {
    return document.activeElement === ormelPage.focusTarget(ormelPage.controls[control]);
  },

  // void pageSetFocus(int control)
  pageSetFocus: function (control) {
    ormelPage.focusControl(ormelPage.controls[control]);
  },

  // void pageShow(void)
  //
  // Every control is there. The program's window takes the place of the one
  // shown at start: the elements it built go in among those it took, in
  // reading order, which is also the order the build wrote them in. The page
  // then reads the window top to bottom, left to right, and Tab follows the
  // same order.
  pageShow: function () {
    const page = ormelPage;
    const inOrder = [...page.controls].sort((a, b) => a.readingPlace - b.readingPlace);
    let next = null;
    for (let i = inOrder.length - 1; i >= 0; --i) {
      if (!inOrder[i].adopted) page.form.insertBefore(inOrder[i].element, next);
      next = inOrder[i].element;
    }
    page.form.removeAttribute('aria-busy');
    // A click that came before the program takes effect now, once the
    // program has finished starting. The first one only: it may open a
    // message box, which takes no click behind it. Its button, shown
    // pressed meanwhile (index.html), is released as the click runs. (One
    // named by the address after a new version's reload, start.js, is
    // taken only if it is a button of the window.)
    const waiting = window.ormelWaiting;
    window.ormelWaiting = null;
    if (waiting && waiting.clicks.length > 0) {
      setTimeout(() => {
        const button = document.getElementById(waiting.clicks[0]);
        page.form.classList.remove('waiting');
        if (button && button.tagName === 'BUTTON' && button.parentElement === page.form) {
          button.classList.remove('pressed');
          button.click();
        }
      });
    }
  },

  // void pageKeepRunning(void)
  //
  // The program goes on after main has returned: the runtime counts it as
  // alive, which its exit, as main returns, then leaves so.
  pageKeepRunning__deps: ['$runtimeKeepalivePush'],
  pageKeepRunning: function () {
    runtimeKeepalivePush();
  },

  // void pageSettleSoon(void)
  //
  // The program settles the focus (ormel_settle()) once it is done with what
  // it is doing now.
  pageSettleSoon: function () {
    queueMicrotask(() => _ormel_settle());
  },

  // char *pageProgramFile(size_t *length)
  //
  // The program file's path, its code as the page loads it (ormel.wasm), in
  // memory the caller frees, its length in *length.
  pageProgramFile: function (length) {
    return ormelPage.copyToProgram(new URL('ormel.wasm', document.baseURI).pathname, length);
  },
});
