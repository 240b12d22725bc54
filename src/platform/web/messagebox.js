// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// The page's modal message box: the function of the page that the program
// calls to show it, as page.h declares it for C++ (a second Emscripten
// library, beside page.js), and what the box keeps on ormelPage (window.js):
// its place, its keys and clicks, its closing.
//
// Each function is written `name: function (...)`: Emscripten takes the
// library's functions, and the box's part of ormelPage, by their source.
mergeInto(LibraryManager.library, {
  // The box's part of ormelPage, added to it as the program's script starts,
  // its events taken from then on.
  $ormelMessageBox: {
    messagesShown: 0,
    messageClosed: null,
    // When the open box was shown, and when the last press in it began, on
    // the clock of the events' time stamps (performance.now()): null while
    // no press has begun in it, -Infinity for a key held since before it.
    messageOpenedAt: 0,
    messagePressBegan: null,
    // The presses that came too early to answer the box (pressAnswers()),
    // counted for the tests to see that one came.
    messagePressesRefused: 0,
    // The keys down now (a Set, made in setUpMessageBox(): the library's
    // values are copied as JSON), and whether the box waits for them to be
    // up before it takes the focus (pageShowMessage()).
    keysDown: null,
    messageFocusWaits: false,

    // Whether a press that began at `began` answers the open box: the program
    // decides (ormel_message_press_answers). A press that began before the
    // box, as a key held down since then, never does.
    pressAnswers: function (began) {
      const answers = began !== null && began >= this.messageOpenedAt
        && _ormel_message_press_answers(began - this.messageOpenedAt);
      if (!answers) ++this.messagePressesRefused;
      return answers;
    },

    // Says on the box, for whoever drives the page (the tests), once a press
    // would answer it: asked of the program a double-click time after the box
    // opened, and then every few milliseconds until it says so.
    sayWhenAnswering: function (box, after) {
      setTimeout(() => {
        if (box.hidden || !this.messageClosed || box !== document.getElementById('message')) return;
        if (_ormel_message_press_answers(performance.now() - this.messageOpenedAt)) box.dataset.answering = '';
        else this.sayWhenAnswering(box, 10);
      }, after);
    },

    // The box takes the focus, and a screen reader reads it then. The box
    // stands in the middle of the screen: there is nothing to scroll, and the
    // browser's scrolling into view would cost more than the rest of its
    // opening.
    focusMessage: function () {
      this.messageFocusWaits = false;
      const box = document.getElementById('message');
      if (!box.hidden && this.messageClosed) box.querySelector('.ok').focus({ preventScroll: true });
    },

    closeMessage: function () {
      const box = document.getElementById('message');
      if (box.hidden || !this.messageClosed) return;
      delete box.dataset.answering;
      this.form.inert = false;
      const closed = this.messageClosed;
      this.messageClosed = null;
      closed();
      if (!this.running) this.removeClosedMessage();
    },

    // The box closed while a handler ran looks gone at once, and goes with
    // what else the handler left on its way (ormelPage.leaveBehind()).
    leaveClosedMessage: function () {
      const box = document.getElementById('message');
      if (!box.hidden && !this.messageClosed) box.classList.add('leaving');
    },

    // The closed box goes once the handler that showed it has returned and
    // the focus has left it (leaveBehind()).
    removeClosedMessage: function () {
      const box = document.getElementById('message');
      if (this.messageClosed || box.hidden) return;
      box.hidden = true;
      box.classList.remove('leaving');
      document.getElementById('message-backdrop').hidden = true;
    },

    // The box stands in the middle of what the pupil sees, all of it within:
    // on a phone zoomed in with the fingers, or with its keyboard up, that is
    // only a part of the page. The styles centre it in the rectangle given.
    placeMessage: function () {
      const view = this.view;
      const style = document.getElementById('message').style;
      style.setProperty('--view-left', `${view.left}px`);
      style.setProperty('--view-top', `${view.top}px`);
      style.setProperty('--view-width', `${view.width}px`);
      style.setProperty('--view-height', `${view.height}px`);
    },

    // The box's events are taken where it stands, since a box may be
    // replaced by a new one (pageShowMessage()).
    setUpMessageBox: function () {
      const box = () => document.getElementById('message');
      // The box's place follows the view as it changes, shown or not, rather
      // than being set again at each box.
      this.placeMessage();
      const follow = () => {
        this.readView();
        this.placeMessage();
      };
      if (window.visualViewport) {
        window.visualViewport.addEventListener('resize', follow);
        window.visualViewport.addEventListener('scroll', follow);
      } else {
        window.addEventListener('resize', follow);
      }
      const close = () => this.closeMessage();
      const parent = box().parentElement;
      const inBox = (event) => event.target instanceof Element && event.target.closest('#message');
      // A click (or Space on OK) answers as the press that began it; one
      // whose press came before the box (its second half on the score's box
      // that the last verdict's OK, clicked twice, gave way to) does not. A
      // click that no press began, as a screen reader's activation of OK (a
      // phone's double tap, Orca's Enter in browse mode), answers as of when
      // it came: the box must never be left with no way to close it.
      parent.addEventListener('click', (event) => {
        if (inBox(event) && event.target.closest('.ok, .close')
            && this.pressAnswers(this.messagePressBegan ?? event.timeStamp)) close();
      });
      parent.addEventListener('pointerdown', (event) => {
        if (inBox(event)) this.messagePressBegan = event.timeStamp;
      });
      // Enter anywhere in the box answers OK, as the default button does; Esc
      // too, as its escape button. Tab stays on OK, the box's one tab stop. A
      // key held down since before the box opened (Enter on « Valider ») only
      // repeats, and one tapped twice comes too early: the box stays until the
      // pupil has read it and presses again.
      parent.addEventListener('keydown', (event) => {
        if (!inBox(event)) return;
        if (!event.repeat) this.messagePressBegan = event.timeStamp;
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          if (this.pressAnswers(event.repeat ? null : event.timeStamp)) close();
        } else if (event.key === 'Tab') {
          event.preventDefault();
        } else if (event.key === ' ' && event.repeat) {
          this.messagePressBegan = -Infinity;
        }
      });
      // A key held down as the box opens repeats, and a screen reader speaks
      // each repeat, cutting short what it reads of the box: the box takes the
      // focus, and so is read, once every key is up.
      this.keysDown = new Set();
      document.addEventListener('keydown', (event) => this.keysDown.add(event.code), true);
      const keyUp = (event) => {
        this.keysDown.delete(event.code);
        if (this.keysDown.size === 0 && this.messageFocusWaits) this.focusMessage();
      };
      document.addEventListener('keyup', keyUp, true);
      window.addEventListener('blur', () => {
        this.keysDown.clear();
        if (this.messageFocusWaits) this.focusMessage();
      });
      // A press beside the box leaves the focus on OK.
      const backdrop = document.getElementById('message-backdrop');
      backdrop.addEventListener('mousedown', (event) => event.preventDefault());
      parent.addEventListener('mousedown', (event) => {
        if (inBox(event) && event.target.tagName !== 'BUTTON') event.preventDefault();
      });
    },
  },
  $ormelMessageBox__postset: 'Object.assign(ormelPage, ormelMessageBox); ormelPage.setUpMessageBox();',

  // void pageShowMessage(const char *title, size_t titleLength, const char *text, size_t textLength)
  //
  // The modal message box: one OK button, its default and its escape. The
  // window behind it is inert, and a backdrop over the whole page takes the
  // clicks beside the box, so that the focus stays on OK. Returns to the
  // program as soon as the pupil has closed it; the program waits meanwhile,
  // its stack saved (Asyncify: the build lists the function among Asyncify's
  // imports), while the browser goes on. The program then puts the focus
  // where it goes.
  //
  // The box is the page's own rather than a modal <dialog>, whose top layer
  // costs the browser much of an answer. On closing, the program puts the
  // focus back where it was, or on what the handler has shown since; the box
  // stays in the page meanwhile (ormelPage.leaveBehind()).
  pageShowMessage__deps: ['$Asyncify', '$ormelMessageBox'],
  pageShowMessage: function (titleBytes, titleLength, textBytes, textLength) {
    const page = ormelPage;
    const title = page.textAt(titleBytes, titleLength);
    const text = page.textAt(textBytes, textLength);
    return Asyncify.handleAsync(() => {
      // In the middle of what the pupil sees (placeMessage(), kept as the
      // view changes); a box that replaces this one below keeps the place.
      let box = document.getElementById('message');
      // A box that follows one just closed (the score after the last verdict)
      // is a new one, as on the desktop: a screen reader that saw the focus
      // come back to the same OK would not read it.
      if (!box.hidden) {
        const fresh = box.cloneNode(true);
        fresh.classList.remove('leaving');
        box.replaceWith(fresh);
        box = fresh;
      }
      delete box.dataset.answering;
      // The title is the program's name, the same at each box: written
      // again, the browser would lay out the title bar again.
      const titleElement = box.querySelector('.title');
      if (titleElement.textContent !== title) titleElement.textContent = title;
      box.querySelector('.text').textContent = text;
      page.form.inert = true;
      document.getElementById('message-backdrop').hidden = false;
      box.hidden = false;
      page.messageOpenedAt = performance.now();
      page.messagePressBegan = null;
      page.messageFocusWaits = page.keysDown.size > 0;
      ++page.messagesShown;
      const closed = new Promise((resolve) => { page.messageClosed = resolve; });
      if (!page.messageFocusWaits) page.focusMessage();
      page.sayWhenAnswering(box, _ormel_double_click_time());
      return closed;
    });
  },
});
