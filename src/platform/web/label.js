// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// A label's part of the page (ormelPage, window.js): a caption that wraps
// keeps within the lines its layout gives it.
Object.assign(ormelPage, {
  // A wrapping label keeps to as many lines as its layout's height holds: a
  // reader's wider spacing of lines, letters and words (a style sheet of
  // their own, WCAG's text spacing) widens it to the right, within the
  // window, rather than let its last line slip under the box below it.
  keepLines(element, width, height) {
    // Read as the label is laid out, not as it is made: reading a style
    // there and then would have the browser work out the window's styles
    // before the program has started.
    const linesHeld = () => Math.max(1, Math.round(height / parseFloat(getComputedStyle(element).lineHeight)));
    const linesNow = () => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return new Set([...range.getClientRects()].map((rect) => Math.round(rect.top))).size;
    };
    const fit = () => {
      let wider = width;
      element.style.width = `${wider}px`;
      const room = this.form.clientWidth - element.offsetLeft;
      const lines = linesHeld();
      while (linesNow() > lines && wider < room) {
        wider = Math.min(wider + 8, room);
        element.style.width = `${wider}px`;
      }
    };
    // In the next frame: a change of size within the observer's own turn
    // would be put off by the browser with an error.
    new ResizeObserver(() => requestAnimationFrame(fit)).observe(element);
  },
});
