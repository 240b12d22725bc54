// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// A button's part of the page (ormelPage, window.js): its click runs the
// program's handler, one at a time, and what the handler left on its way
// goes once the browser has told a screen reader where the focus went.
Object.assign(ormelPage, {
  // A button's click, as the browser reports it: runs the program's handler
  // at once; a click that comes while a handler is still running (its message
  // box open) is not taken. Resolves once the handler has returned and the
  // program has settled the focus.
  click(control) {
    if (this.running) return Promise.resolve();
    // A click quicker than a frame after the last handler.
    this.clearLeftBehind();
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
  // the focus in it) looks gone at once, and leaves the page once the
  // browser has told a screen reader where the focus went, a frame later
  // (or at the next click, if that comes sooner). Gone in the same frame,
  // Firefox tells first that the control with the focus has gone, and Orca
  // takes the control focused next for one it already had: the new question
  // goes unread.
  leaveBehind() {
    this.leaveClosedMessage();
    const mine = ++this.leavings;
    this.leftBehind = true;
    requestAnimationFrame(() => setTimeout(() => {
      if (this.leavings === mine) this.clearLeftBehind();
    }));
  },

  clearLeftBehind() {
    for (const element of this.leaving) {
      element.hidden = true;
      element.classList.remove('leaving');
    }
    this.leaving.clear();
    this.removeClosedMessage();
    this.leftBehind = false;
  },
});
