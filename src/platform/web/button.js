// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// A button's part of the page (ormelPage, window.js): its click runs the
// program's handler, one at a time, and what the handler left on its way
// goes once a screen reader has been told where the focus went.
Object.assign(ormelPage, {
  // A button's click, as the browser reports it: runs the program's handler
  // at once; a click that comes while a handler is still running (its message
  // box open) is not taken. Resolves once the handler has returned and the
  // program has settled the focus. (A click on a control that is leaving, as
  // a screen reader may still give one, reaches a button that the program
  // has hidden, and which it takes no click on.)
  click(control) {
    if (this.running) return Promise.resolve();
    // A click quicker than a frame after the last handler.
    this.clearLeftBehind();
    this.letLeavingGo();
    this.running = true;
    const done = () => {
      this.running = false;
      this.leaveBehind();
    };
    let finished;
    try {
      _ormel_click(control.number);
      // A handler that waits for the pupil (a message box) has saved its
      // stack and returned for now (Asyncify); it goes on from there once the
      // box is closed, and is done when Asyncify says so.
      finished = Asyncify.currData ? Asyncify.whenDone() : Promise.resolve();
    } catch (error) {
      finished = Promise.reject(error);
    }
    return finished.then(done, (error) => {
      done();
      throw error;
    });
  },

  // What the handler left on its way (a closed box, a control hidden with
  // the focus in it) looks gone at once, and is hidden a frame later (or at
  // the next click, if that comes sooner), once the browser has told a
  // screen reader where the focus went: gone in the same frame, Firefox
  // tells first that the control with the focus has gone, and Orca takes the
  // control focused next for one it already had. The box goes then; the
  // control keeps its place for a screen reader a while longer
  // (watchForPupil()).
  leaveBehind() {
    this.leaveClosedMessage();
    const mine = ++this.leavings;
    this.leftBehind = true;
    requestAnimationFrame(() => setTimeout(() => {
      if (this.leavings === mine) this.clearLeftBehind();
    }));
  },

  clearLeftBehind() {
    for (const element of this.leaving) element.hidden = true;
    this.removeClosedMessage();
    this.leftBehind = false;
  },

  // A control hidden with the focus in it (pageSetVisible()) stays drawn,
  // transparent and out of the pointer's reach, until the pupil does
  // something next, which proves that the screen reader has been told where
  // the focus went. No frame is late enough: Chromium hands its changes on
  // to a screen reader in batches of its own timing, in each the controls
  // gone before the focus moved, and Orca, told that its control has gone,
  // goes silently to the focused one and then takes the focus there for
  // where it already was: the first question goes unread. The control is
  // gone before the pupil's next key, press or typing has any effect (Tab
  // cannot reach it); a screen reader reading the page by itself moves the
  // focus or the selection out of the focused control before it could.
  watchForPupil() {
    const onAction = (event) => {
      if (this.running || this.leaving.size === 0) return;
      if (event.type === 'selectionchange' && this.selectionStaysInFocus()) return;
      this.letLeavingGo();
    };
    for (const type of ['keydown', 'pointerdown', 'input', 'focusin', 'focusout', 'selectionchange']) {
      document.addEventListener(type, onAction, true);
    }
  },

  // Whether the selection is still where the focus is, or nowhere: the
  // program's own moving of the focus into a box selects in it, and Firefox
  // says so a little later to the whole document.
  selectionStaysInFocus() {
    const anchor = document.getSelection().anchorNode;
    const control = document.activeElement && document.activeElement.closest('.control');
    return !anchor || (control !== null && control.contains(anchor));
  },

  letLeavingGo() {
    for (const element of this.leaving) {
      if (!element.hidden) element.hidden = true;
      element.classList.remove('leaving');
    }
    this.leaving.clear();
  },
});

ormelPage.watchForPupil();
