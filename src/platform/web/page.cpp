// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "page.h"

#include "platform/form.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Texts cross to the page as UTF-8 with their length, so that nothing is cut
// at a zero byte.
EM_JS(void, pageCreateForm, (const char *caption, int captionLength, int width, int height), {
    ormelPage.createForm(UTF8ToString(caption, captionLength), width, height);
});

EM_JS(int, pageAddControl,
      (const char *kind, const char *name, int nameLength, int left, int top, int width, int height,
       const char *text, int textLength, int visible, int tabOrder, int wordWrap,
       const char *accessibleName, int accessibleNameLength,
       const char *accessibleDescription, int accessibleDescriptionLength), {
    const control = ormelPage.addControl(UTF8ToString(kind), UTF8ToString(name, nameLength),
                                         left, top, width, height, UTF8ToString(text, textLength),
                                         visible !== 0, tabOrder);
    if (wordWrap) ormelPage.setWordWrap(control, width);
    ormelPage.setAccessible(control, UTF8ToString(accessibleName, accessibleNameLength),
                            UTF8ToString(accessibleDescription, accessibleDescriptionLength));
    return control;
});

EM_JS(void, pageSetFont, (int control, const char *family, int familyLength, int pixels, int bold, int italic), {
    ormelPage.setFont(control, UTF8ToString(family, familyLength), pixels, bold !== 0, italic !== 0);
});

EM_JS(void, pageSetVisible, (int control, int visible), {
    ormelPage.setVisible(control, visible !== 0);
});

EM_JS(void, pageSetCaption, (int control, const char *caption, int length), {
    ormelPage.setCaption(control, UTF8ToString(caption, length));
});

// The field's text as UTF-8 in memory the caller frees; a lone surrogate
// that the page may hold becomes U+FFFD.
EM_JS(char *, pageText, (int control, int *length), {
    const bytes = new TextEncoder().encode(ormelPage.text(control));
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAP32[length >> 2] = bytes.length;
    return copy;
});

EM_JS(void, pageSetText, (int control, const char *text, int length), {
    ormelPage.setText(control, UTF8ToString(text, length));
});

EM_JS(void, pageAppendItem, (int control, const char *item, int length), {
    ormelPage.appendItem(control, UTF8ToString(item, length));
});

EM_JS(void, pageFocusFirst, (), {
    ormelPage.focusFirst();
});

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
    return "label";
}

struct ClickHandler
{
    platform::TForm *form = nullptr;
    std::string_view name;
};

std::vector<ClickHandler> &clickHandlers()
{
    static std::vector<ClickHandler> handlers;
    return handlers;
}

int size(std::string_view text)
{
    return static_cast<int>(text.size());
}

} // namespace

namespace platform::web {

void createForm(const FormLayout &layout)
{
    pageCreateForm(layout.caption.data(), size(layout.caption), layout.clientWidth, layout.clientHeight);
    setFont(-1, layout.font);
}

int addControl(const ControlLayout &layout)
{
    const int control = pageAddControl(
        kindName(layout.kind), layout.name.data(), size(layout.name), layout.left, layout.top,
        layout.width, layout.height, layout.text.data(), size(layout.text), layout.visible,
        layout.tabOrder, layout.wordWrap, layout.accessibleName.data(), size(layout.accessibleName),
        layout.accessibleDescription.data(), size(layout.accessibleDescription));
    if (layout.font)
        setFont(control, *layout.font);
    return control;
}

void setFont(int control, const Font &font)
{
    pageSetFont(control, font.family.data(), size(font.family), font.pixelHeight, font.bold, font.italic);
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
    const std::unique_ptr<char, decltype(&std::free)> bytes(pageText(control, &length), &std::free);
    return String(bytes.get(), static_cast<std::size_t>(length));
}

void setText(int control, std::string_view text)
{
    pageSetText(control, text.data(), size(text));
}

void appendItem(int control, std::string_view item)
{
    pageAppendItem(control, item.data(), size(item));
}

void focusFirst()
{
    pageFocusFirst();
}

void onClick(int control, TForm &form, std::string_view handler)
{
    auto &handlers = clickHandlers();
    if (handlers.size() <= static_cast<std::size_t>(control))
        handlers.resize(static_cast<std::size_t>(control) + 1);
    handlers[static_cast<std::size_t>(control)] = {&form, handler};
}

} // namespace platform::web

// The page calls this for a click on a control. The handler may wait for the
// pupil to close a message box; the page then takes no other click until it
// has returned.
extern "C" EMSCRIPTEN_KEEPALIVE void ormel_click(int control)
{
    const auto &handlers = clickHandlers();
    if (control < 0 || static_cast<std::size_t>(control) >= handlers.size())
        return;
    const ClickHandler &handler = handlers[static_cast<std::size_t>(control)];
    if (handler.form)
        handler.form->dispatch(handler.name);
}
