// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors

// A drop-down list of entries with a text field the pupil may also type into,
// built as an editable combobox with a listbox popup (the WAI-ARIA combobox
// pattern, list closed while typing, inline completion).
//
// It behaves like the desktop's box:
// - the entries keep the order in which they were added; none is chosen at
//   first;
// - each change of the field is reported to the program (a letter that an
//   input method composes, once composed), which proposes the end to add
//   after the typed letters (ormel_edited), selected after the caret;
// - Enter and Esc in the field, its list closed, are the program's (they
//   change nothing); F4 and Alt+Down open the list, the
//   arrows move in it, Enter takes the entry, Esc, F4 or Alt+Up close it and
//   change nothing; with the list closed, Down and Up take the next or the
//   previous entry;
// - everything the pupil types stays text: it only ever goes into the field's
//   value, never into the page as HTML.
//
// On a touch screen, the screen's keyboard would cover half of it at each
// question: a tap anywhere on the box opens or closes the list, and a tap into
// the field while its list is open, or while the pupil types, is one to type.
// Only then does the field ask for the keyboard (inputmode); the focus that
// the program moves and a choice from the list never do.
class ComboBox {
  // name: the control's name, also the element's id. program: what the
  // program answers of the box: edited(text, typedAtEnd), the end to add
  // after the field's new text, or ''; fieldKey(key), whether it uses up
  // Enter or Escape in the field.
  constructor(name, program) {
    this.program = program;
    this.element = document.createElement('div');
    this.element.className = 'combobox';
    this.element.id = name;

    this.field = document.createElement('input');
    this.field.type = 'text';
    this.field.id = name + '-field';
    this.field.autocomplete = 'off';
    this.field.spellcheck = false;
    this.field.setAttribute('autocapitalize', 'off');
    // No screen's keyboard until the pupil taps into the text (pressed()).
    this.field.inputMode = 'none';
    this.field.setAttribute('role', 'combobox');
    this.field.setAttribute('aria-autocomplete', 'inline');
    this.field.setAttribute('aria-expanded', 'false');
    this.field.setAttribute('aria-controls', name + '-list');
    // The field holds at most as many characters as the desktop's box does
    // (Qt's line edit: 32767); a longer paste is cut there, in the field,
    // where the pupil sees it. Every answer that can be right is a few words
    // long, and the program's memory is fixed: without this bound, a few
    // million pasted characters copied into it would stop the program.
    this.field.maxLength = ComboBox.maxLength;

    // The arrow opens the list with the mouse; the keyboard has F4 and
    // Alt+Down, so the arrow is no tab stop.
    this.arrow = document.createElement('span');
    this.arrow.className = 'arrow';
    this.arrow.setAttribute('aria-hidden', 'true');

    this.list = document.createElement('ul');
    this.list.id = name + '-list';
    this.list.className = 'listbox';
    this.list.setAttribute('role', 'listbox');
    this.list.hidden = true;

    // Says each completion the box adds: a screen reader reads the letter
    // typed, but not the words the page puts after it (Chromium tells it of
    // the field's whole new text, which Orca does not read). Emptied when
    // the pupil leaves the field and at each question (see text): Chromium
    // reads what it still holds when the box goes or comes back.
    this.said = document.createElement('span');
    this.said.className = 'said';
    this.said.setAttribute('aria-live', 'polite');

    this.element.append(this.field, this.arrow, this.list, this.said);

    // The entry last taken from the list, -1 when the field holds anything
    // else; the highlighted entry while the list is open.
    this.chosen = -1;
    this.active = -1;
    // The field's text as the last composition's end left it.
    this.composed = null;

    // A letter that an input method composes (a dead key and its letter, a
    // phone's keyboard composing a whole word) is typed once the composition
    // ends: the program hears of the field then, as of a letter typed
    // directly, and completion never changes the text under the input
    // method while it composes. Safari sends the end's input after the end:
    // it brings nothing new.
    this.field.addEventListener('input', (event) => {
      if (!event.isComposing && this.field.value !== this.composed) this.edited();
      this.composed = null;
    });
    this.field.addEventListener('compositionend', () => {
      this.edited();
      this.composed = this.field.value;
    });
    this.field.addEventListener('keydown', (event) => this.keyDown(event));
    this.field.addEventListener('blur', () => {
      this.close();
      if (this.said.firstChild) this.said.textContent = '';
      if (this.field.inputMode !== 'none') this.field.inputMode = 'none';
    });
    // What presses: a finger, a mouse or a pen. A finger's tap comes as a
    // press of the mouse once it is over.
    this.pointer = 'mouse';
    this.element.addEventListener('pointerdown', (event) => { this.pointer = event.pointerType; });
    // The arrow takes its own presses: Chromium moves a finger's tap to the
    // nearest element that takes presses of its own, and the box around the
    // arrow does not count as one beside the field; the tap would land in the
    // text.
    this.arrow.addEventListener('mousedown', (event) => this.pressed(event));
    this.element.addEventListener('mousedown', (event) => {
      if (event.target !== this.arrow) this.pressed(event);
    });
    // Only an open list's entries can be clicked: a script's click() on a
    // closed one, as on a hidden box's, writes nothing.
    this.list.addEventListener('click', (event) => {
      const option = event.target.closest('[role="option"]');
      if (option && !this.list.hidden) this.take(Number(option.dataset.index));
    });
  }

  // The field keeps the focus while the list is used; a press on the arrow,
  // or a finger's on the box, opens or closes the list; a press into the
  // text places the caret there, to type.
  pressed(event) {
    if (!this.list.contains(event.target)) {
      const touch = this.pointer === 'touch';
      const typing = this.field.inputMode !== 'none'
        || (document.activeElement === this.field && !this.list.hidden);
      if (event.target === this.field && (!touch || typing)) {
        if (touch) this.close();
        this.field.inputMode = 'text';
        return;
      }
      this.field.inputMode = 'none';
      this.field.focus();
      if (this.list.hidden) this.open(); else this.close();
    }
    event.preventDefault();
  }

  setLabel(label) {
    this.field.setAttribute('aria-label', label);
    this.list.setAttribute('aria-label', label);
  }

  // A script may have put more into the field than it takes: the program
  // gets what the field would hold.
  get text() {
    return this.field.value.slice(0, ComboBox.maxLength);
  }

  // Replaces the field's content; no entry stays chosen. The list stays.
  set text(text) {
    if (this.field.value !== text) this.field.value = text;
    this.chosen = -1;
    if (this.said.firstChild) this.said.textContent = '';
  }

  // Adds an entry at the end of the list, leaving the field as it is.
  appendItem(text) {
    const option = document.createElement('li');
    const index = this.list.children.length;
    option.id = `${this.list.id}-${index}`;
    option.dataset.index = String(index);
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    option.textContent = text;
    this.list.append(option);
  }

  edited() {
    this.chosen = -1;
    const value = this.field.value;
    // A field that holds more than the program takes is never completed.
    const typedAtEnd = this.field.selectionStart === value.length && this.field.selectionEnd === value.length
      && value.length <= ComboBox.maxLength;
    const end = this.program.edited(value, typedAtEnd);
    if (!end) return;
    // Only the proposed end is added, after the pupil's letters, and
    // selected backwards: a screen reader reads the new words once, not the
    // whole line.
    this.field.setRangeText(end, value.length, value.length, 'select');
    this.field.setSelectionRange(value.length, this.field.value.length, 'backward');
    this.say(end.trim());
  }

  // Orca takes words the same as the last a live region was given, in any
  // box, for the same message again, and leaves them unsaid: the same
  // completion again comes with a no-break space after it, which says
  // nothing, and is new.
  say(words) {
    const text = words === ComboBox.lastSaid ? `${words}\u00a0` : words;
    ComboBox.lastSaid = text;
    this.said.textContent = text;
  }

  keyDown(event) {
    const key = event.key;
    const open = !this.list.hidden;
    const alt = event.altKey && !event.ctrlKey && !event.metaKey;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    let handled = true;
    if ((key === 'F4' && plain) || (alt && (key === 'ArrowDown' || key === 'ArrowUp'))) {
      if (open) this.close(); else if (key !== 'ArrowUp') this.open();
    } else if (key === 'Enter' && open) {
      if (this.active >= 0) this.take(this.active);
    } else if (key === 'Escape' && plain && open) {
      this.close();
    } else if ((key === 'Enter' || (key === 'Escape' && plain)) && !open) {
      handled = this.program.fieldKey(key);
    } else if ((key === 'ArrowDown' || key === 'ArrowUp') && plain) {
      const step = key === 'ArrowDown' ? 1 : -1;
      if (open) {
        this.highlight(clamp(this.active + step, 0, this.list.children.length - 1));
      } else {
        const next = this.chosen + step;
        if (next >= 0 && next < this.list.children.length) this.take(next);
      }
    } else {
      handled = false;
    }
    if (handled) event.preventDefault();
  }

  open() {
    if (this.list.children.length === 0) return;
    this.list.hidden = false;
    this.element.classList.add('open');
    this.field.setAttribute('aria-expanded', 'true');
    this.highlight(this.chosen >= 0 ? this.chosen : 0);
  }

  close() {
    if (this.list.hidden) return;
    this.list.hidden = true;
    this.element.classList.remove('open');
    this.field.setAttribute('aria-expanded', 'false');
    this.field.removeAttribute('aria-activedescendant');
    this.active = -1;
  }

  highlight(index) {
    Array.from(this.list.children).forEach((option, i) => {
      option.setAttribute('aria-selected', String(i === index));
    });
    this.active = index;
    this.field.setAttribute('aria-activedescendant', this.list.children[index].id);
  }

  // Puts the entry into the field, as a pick from the list does.
  take(index) {
    this.close();
    this.text = this.list.children[index].textContent;
    // What further typing extends.
    this.program.edited(this.text, false);
    this.chosen = index;
    this.field.setSelectionRange(this.field.value.length, this.field.value.length);
  }
}

// What a field holds at most: see the constructor.
ComboBox.maxLength = 32767;
// What the boxes' live regions were last given (see say()).
ComboBox.lastSaid = '';

function clamp(value, low, high) {
  return Math.min(Math.max(value, low), high);
}
