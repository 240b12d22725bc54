// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "page.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// Texts cross to the page as UTF-8 with their length, so that nothing is cut
// at a zero byte.
EM_JS(void, pageCreateWindow, (const char *caption, int captionLength, int width, int height), {
    ormelPage.createWindow(UTF8ToString(caption, captionLength), width, height);
});

// The flags cross as int and turn into real booleans here by the test against 0. kind alone comes
// without a length, so UTF8ToString reads it up to its zero byte: it must be a zero-terminated
// string, as the literals of kindName() are. The result is the number by which the other calls
// name the control.
EM_JS(int, pageAddControl,
      (const char *kind, const char *name, int nameLength, int readingPlace, int left, int top, int width,
       int height, const char *text, int textLength, int visible, int tabOrder, int wordWrap,
       const char *accessibleName, int accessibleNameLength,
       const char *accessibleDescription, int accessibleDescriptionLength), {
    return ormelPage.addControl({
        kind: UTF8ToString(kind), name: UTF8ToString(name, nameLength), readingPlace,
        left, top, width, height, text: UTF8ToString(text, textLength), visible: visible !== 0, tabOrder,
        wordWrap: wordWrap !== 0, accessibleName: UTF8ToString(accessibleName, accessibleNameLength),
        accessibleDescription: UTF8ToString(accessibleDescription, accessibleDescriptionLength),
    });
});

// control is a control's number, or -1 for the font of the window itself.
EM_JS(void, pageSetFont, (int control, const char *family, int familyLength, int pixels, int bold, int italic), {
    ormelPage.setFont(control, UTF8ToString(family, familyLength), pixels, bold !== 0, italic !== 0);
});

EM_JS(void, pageSetVisible, (int control, int visible), {
    ormelPage.setVisible(control, visible !== 0);
});

EM_JS(void, pageSetCaption, (int control, const char *caption, int length), {
    ormelPage.setCaption(control, UTF8ToString(caption, length));
});

// A text of the page as UTF-8 in memory the caller frees, its length in
// *length; a lone surrogate that the page may hold becomes U+FFFD.
EM_JS(char *, pageText, (int control, int *length), {
    return ormelPage.copyToProgram(ormelPage.text(control), length);
});

// As with pageText, the caller frees the block and finds its size in *length.
EM_JS(char *, pageProgramFile, (int *length), {
    return ormelPage.copyToProgram(ormelPage.programFile(), length);
});

EM_JS(void, pageSetText, (int control, const char *text, int length), {
    ormelPage.setText(control, UTF8ToString(text, length));
});

EM_JS(void, pageAppendItem, (int control, const char *item, int length), {
    ormelPage.appendItem(control, UTF8ToString(item, length));
});

EM_JS(void, pageSetDescription, (int control, const char *description, int length), {
    ormelPage.setDescription(control, UTF8ToString(description, length));
});

// The page's answer is brought down to 1 or 0, since the import is declared to return an int.
EM_JS(int, pageHasFocus, (int control), {
    return ormelPage.hasFocus(control) ? 1 : 0;
});

EM_JS(void, pageSetFocus, (int control), {
    ormelPage.setFocus(control);
});

EM_JS(void, pageShow, (), {
    ormelPage.show();
});

EM_JS(void, pageSettleSoon, (), {
    ormelPage.settleSoon();
});

// The program waits in here, with its stack saved (Asyncify), until the pupil
// has closed the page's modal box; the browser goes on meanwhile.
EM_ASYNC_JS(void, pageShowMessage, (const char *title, int titleLength, const char *text, int textLength), {
    await ormelPage.showMessage(UTF8ToString(title, titleLength), UTF8ToString(text, textLength));
});

// The word by which the page knows the kind of control. Each result is a literal, so it ends in a
// zero byte and outlives the call.
const char *kindName(platform::ControlClass kind)
{
    switch (kind) {
    case platform::ControlClass::Label:
        return "label";
    case platform::ControlClass::ComboBox:
        return "combobox";
    case platform::ControlClass::Button:
        return "button";
    }
    // Reached only by a value outside the cases above, which then counts as a label.
    return "label";
}

// The length in bytes, not in characters: "é" in UTF-8 gives 2. The imports take it as an int, so
// a text must stay below 2 GiB.
int size(std::string_view text)
{
    return static_cast<int>(text.size());
}

void setFont(int control, const platform::Font &font)
{
    pageSetFont(control, font.family.data(), size(font.family), font.pixelHeight, font.bold, font.italic);
}

// Takes over a block allocated by the page's side and gives its text. The String is copied out
// before `owned` frees the block, which also happens if the copy throws. The explicit length keeps
// zero bytes inside the text.
platform::String taken(char *bytes, int length)
{
    const std::unique_ptr<char, decltype(&std::free)> owned(bytes, &std::free);
    return platform::String(owned.get(), static_cast<std::size_t>(length));
}

} // namespace

namespace platform::web::page {

void createWindow(const FormLayout &layout)
{
    pageCreateWindow(layout.caption.data(), size(layout.caption), layout.clientWidth, layout.clientHeight);
    // The area must exist before it can get its font. No control has the number -1: they count
    // from 0.
    setFont(-1, layout.font);
}

// The number returned becomes an index into controlEvents in window.cpp, so it must not be
// negative.
int addControl(const ControlLayout &layout, int readingPlace)
{
    const int control = pageAddControl(
        kindName(layout.kind), layout.name.data(), size(layout.name), readingPlace, layout.left, layout.top,
        layout.width, layout.height, layout.text.data(), size(layout.text), layout.visible, layout.tabOrder,
        layout.wordWrap, layout.accessibleName.data(), size(layout.accessibleName),
        layout.accessibleDescription.data(), size(layout.accessibleDescription));
    // Only a control with a font of its own gets this call, which needs the number just given.
    if (layout.font)
        setFont(control, *layout.font);
    return control;
}

void setVisible(int control, bool visible)
{
    pageSetVisible(control, visible);
}

void setCaption(int control, std::string_view caption)
{
    pageSetCaption(control, caption.data(), size(caption));
}

String text(int control)
{
    int length = 0;
    // A statement of its own, because the call fills in length: written as an argument of taken()
    // beside length, it might be evaluated after length had been read as 0.
    char *bytes = pageText(control, &length);
    return taken(bytes, length);
}

void setText(int control, std::string_view text)
{
    pageSetText(control, text.data(), size(text));
}

void appendItem(int control, std::string_view item)
{
    pageAppendItem(control, item.data(), size(item));
}

void setDescription(int control, std::string_view description)
{
    pageSetDescription(control, description.data(), size(description));
}

bool hasFocus(int control)
{
    return pageHasFocus(control) != 0;
}

void setFocus(int control)
{
    pageSetFocus(control);
}

void show()
{
    pageShow();
}

void settleSoon()
{
    pageSettleSoon();
}

// Both texts are turned into JavaScript strings before the wait begins, so the page does not read
// the program's memory for them while the box is open.
void showMessage(std::string_view title, std::string_view text)
{
    pageShowMessage(title.data(), size(title), text.data(), size(text));
}

String programFile()
{
    int length = 0;
    // Fetched before length is read, as in text(); taken() then frees the block.
    char *bytes = pageProgramFile(&length);
    return taken(bytes, length);
}

} // namespace platform::web::page
