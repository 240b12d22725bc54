// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The functions of the page that the program calls, written in JavaScript in
// page.js and messagebox.js (the message box), which say what each does. A
// control is known by its number, the order in which it was added to the
// page. A text crosses as UTF-8 with its length in bytes, a zero byte in it
// included; a text from the page is in memory that the caller frees
// (taken()).
#pragma once

#include "platform/strings.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

extern "C" {

void pageCreateWindow(const char *caption, std::size_t captionLength, int width, int height);
void pageSetFont(int control, const char *family, std::size_t familyLength, int pixels, bool bold, bool italic);
int pageAddControl(const char *kind, const char *name, std::size_t nameLength, int readingPlace, int left, int top,
                   int width, int height, const char *text, std::size_t textLength, bool visible, int tabOrder,
                   bool wordWrap, const char *accessibleName, std::size_t accessibleNameLength,
                   const char *accessibleDescription, std::size_t accessibleDescriptionLength);
void pageSetVisible(int control, bool visible);
void pageSetCaption(int control, const char *caption, std::size_t length);
char *pageText(int control, std::size_t *length);
void pageSetText(int control, const char *text, std::size_t length);
void pageAppendItem(int control, const char *item, std::size_t length);
void pageSetDescription(int control, const char *description, std::size_t length);
bool pageHasFocus(int control);
void pageSetFocus(int control);
void pageShow(void);
void pageSettleSoon(void);
void pageKeepRunning(void);
void pageShowMessage(const char *title, std::size_t titleLength, const char *text, std::size_t textLength);
char *pageProgramFile(std::size_t *length);

} // extern "C"

namespace platform::web {

// A text that the page gave the program, its memory freed.
inline String taken(char *bytes, std::size_t length)
{
    const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
    return String(owned.get(), length);
}

} // namespace platform::web
