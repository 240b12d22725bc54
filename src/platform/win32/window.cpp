// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

#include "accessibility.h"
#include "resources.h"
#include "utf16.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform::win32 {

namespace {

constexpr wchar_t windowClass[] = L"OrmelWindow";
constexpr UINT settleMessage = WM_APP + 1;
// Child window ids; Windows' dialog manager keeps 1 and 2 for OK and Cancel.
constexpr int firstControlId = 100;

// Functions of Windows 10 (1607) and later, found at run time, so that the
// program still starts, at 96 pixels per inch, on older versions.
UINT dpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow) {
        if (const UINT dpi = getDpiForWindow(window))
            return dpi;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? UINT(dpi) : USER_DEFAULT_SCREEN_DPI;
}

void outerRect(RECT &rect, DWORD style, DWORD exStyle, UINT dpi)
{
    using AdjustFunction = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustFunction>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi)
        adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
    return text;
}

} // namespace

// A control's window as the platform sees it. It is made at its place, in
// its size and font: each later change of a control costs again what its
// making cost, a drop-down box most (its list is a window of its own).
class View : public ControlView
{
public:
    View(Window &window, const ControlLayout &layout, const wchar_t *windowClass, DWORD style, int height)
        : m_window(window)
        , m_layout(layout)
        , m_control(CreateWindowExW(0, windowClass, toUtf16(layout.text).c_str(),
                                    WS_CHILD | WS_CLIPSIBLINGS | style | (layout.visible ? WS_VISIBLE : 0),
                                    window.x(layout.left), window.y(layout.top), window.scaled(layout.width),
                                    window.scaled(height), window.handle(), nullptr, GetModuleHandleW(nullptr),
                                    nullptr))
    {
        SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        if (!layout.accessibleName.empty())
            setAccessibleName(m_control, String(layout.accessibleName));
        if (!layout.accessibleDescription.empty())
            setAccessibleDescription(m_control, String(layout.accessibleDescription));
    }

    ~View() override
    {
        m_window.forget(this);
        if (IsWindow(m_control)) {
            if (!m_layout.accessibleName.empty() || !m_layout.accessibleDescription.empty())
                forgetAccessibleProperties(m_control);
            DestroyWindow(m_control);
        }
    }

    HWND handle() const { return m_control; }
    const ControlLayout &layout() const { return m_layout; }
    HFONT font() const { return m_window.font(m_layout.font ? &*m_layout.font : nullptr); }

    // Puts the control at its place, in its size and font, at the window's
    // present density.
    virtual void place()
    {
        SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        SetWindowPos(m_control, nullptr, m_window.x(m_layout.left), m_window.y(m_layout.top),
                     m_window.scaled(m_layout.width), m_window.scaled(m_layout.height),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // A notification that the control sent to the window (WM_COMMAND).
    virtual void notified(WORD) {}
    // Enter while the control has the focus; false when it is the control's
    // own key (an open list takes it).
    virtual bool enterPressed() { return true; }
    // Esc or Tab while the control has the focus; the same.
    virtual bool listOpen() const { return false; }
    // The focus comes with Tab.
    virtual void tabbedInto() {}

    void setVisible(bool visible) override { ShowWindow(m_control, visible ? SW_SHOWNA : SW_HIDE); }
    bool hasFocus() const override { return m_window.focusedControl() == m_control; }
    void setFocus() override { m_window.focus(m_control); }

protected:
    Window &m_window;
    const ControlLayout &m_layout;
    HWND m_control;
};

namespace {

class LabelView final : public View
{
public:
    LabelView(Window &window, const ControlLayout &layout)
        : View(window, layout, L"STATIC", SS_NOPREFIX | (layout.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP),
               layout.height)
    {
    }

    void setCaption(const String &caption) override
    {
        m_fitsCaption = !m_layout.wordWrap;
        SetWindowTextW(m_control, toUtf16(caption).c_str());
        place();
    }

    void place() override
    {
        if (!m_fitsCaption) {
            View::place();
            return;
        }
        SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        const SIZE size = captionSize();
        SetWindowPos(m_control, nullptr, m_window.x(m_layout.left), m_window.y(m_layout.top),
                     size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(m_control, nullptr, TRUE);
    }

private:
    // The caption's size in the label's font, the italic overhang of its
    // last letter included; nothing for the empty caption.
    SIZE captionSize() const
    {
        const std::wstring caption = windowText(m_control);
        if (caption.empty())
            return {0, 0};
        HDC dc = GetDC(m_control);
        const HGDIOBJ previous = SelectObject(dc, font());
        SIZE size{};
        GetTextExtentPoint32W(dc, caption.data(), int(caption.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        ABC last{};
        if (GetCharABCWidthsW(dc, caption.back(), caption.back(), &last) && last.abcC < 0)
            size.cx -= last.abcC;
        SelectObject(dc, previous);
        ReleaseDC(m_control, dc);
        return {size.cx, metrics.tmHeight};
    }

    // Until a caption is set, the label keeps the layout's size.
    bool m_fitsCaption = false;
};

class ComboBoxView final : public View
{
public:
    ComboBoxView(Window &window, const ControlLayout &layout, ControlEvents &events)
        // The height given to a drop-down box is that of the box with its
        // list open; Windows takes the closed box's from its font.
        : View(window, layout, L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
               layout.height * 8)
        , m_events(events)
        , m_typed(toUtf16(layout.text))
    {
        // The four entries show without a scroll bar.
        SendMessageW(m_control, CB_SETMINVISIBLE, 8, 0);
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        if (GetComboBoxInfo(m_control, &parts))
            m_field = parts.hwndItem;
        fitClosedHeight();
    }

    void place() override
    {
        SendMessageW(m_control, WM_SETFONT, reinterpret_cast<WPARAM>(font()), FALSE);
        SetWindowPos(m_control, nullptr, m_window.x(m_layout.left), m_window.y(m_layout.top),
                     m_window.scaled(m_layout.width), m_window.scaled(m_layout.height * 8),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        fitClosedHeight();
    }

    // The field's height sets the closed box's, borders aside; a system may
    // keep a field no lower than its font needs (Wine does).
    void fitClosedHeight()
    {
        const int height = m_window.scaled(m_layout.height);
        const LRESULT field = SendMessageW(m_control, CB_GETITEMHEIGHT, WPARAM(-1), 0);
        const int before = closedHeight();
        if (field == CB_ERR || before == height || field + height - before <= 0)
            return;
        SendMessageW(m_control, CB_SETITEMHEIGHT, WPARAM(-1), field + height - before);
        if (std::abs(closedHeight() - height) > std::abs(before - height))
            SendMessageW(m_control, CB_SETITEMHEIGHT, WPARAM(-1), field);
    }

    String text() const override { return toUtf8(windowText(m_control)); }

    int closedHeight() const
    {
        RECT closed{};
        GetWindowRect(m_control, &closed);
        return closed.bottom - closed.top;
    }

    void setText(const String &text) override
    {
        m_typed = toUtf16(text);
        SendMessageW(m_control, CB_SETCURSEL, WPARAM(-1), 0);
        SetWindowTextW(m_control, m_typed.c_str());
    }

    void appendItem(const String &item) override
    {
        SendMessageW(m_control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toUtf16(item).c_str()));
    }

    void setDescription(const String &description) override { setAccessibleDescription(m_control, description); }

    void notified(WORD code) override
    {
        if (code == CBN_EDITCHANGE)
            complete();
        else if (code == CBN_SELCHANGE)
            chosen();
    }

    bool enterPressed() override { return !listOpen(); }
    bool listOpen() const override { return SendMessageW(m_control, CB_GETDROPPEDSTATE, 0, 0) != 0; }
    void tabbedInto() override { SendMessageW(m_control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1)); }

private:
    // The pupil's typing changed the field. When it grew at its end, with
    // nothing selected, the platform may offer the end of an entry: it goes
    // after the caret, selected backwards, so that the next letter replaces
    // it and a screen reader reads the added words once.
    void complete()
    {
        if (m_completing)
            return;
        const std::wstring text = windowText(m_control);
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(m_control, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const bool grewAtEnd = text.size() > m_typed.size() && start == end && end == text.size();
        m_typed = text;
        if (!grewAtEnd || !m_field)
            return;
        const std::wstring added = toUtf16(m_events.completion(toUtf8(text)));
        if (added.empty())
            return;
        m_completing = true;
        SendMessageW(m_field, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
        SendMessageW(m_field, EM_SETSEL, text.size() + added.size(), text.size());
        m_completing = false;
    }

    // An entry chosen from the list is what further typing extends.
    void chosen()
    {
        const LRESULT index = SendMessageW(m_control, CB_GETCURSEL, 0, 0);
        const LRESULT length = index == CB_ERR ? CB_ERR : SendMessageW(m_control, CB_GETLBTEXTLEN, index, 0);
        if (length == CB_ERR)
            return;
        std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(m_control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<std::size_t>(length));
        m_typed = item;
    }

    ControlEvents &m_events;
    HWND m_field = nullptr;
    // What the field held before the last change, without the completion.
    std::wstring m_typed;
    bool m_completing = false;
};

class ButtonView final : public View
{
public:
    ButtonView(Window &window, const ControlLayout &layout, ControlEvents &events)
        : View(window, layout, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, layout.height)
        , m_events(events)
    {
    }

    void notified(WORD code) override
    {
        if (code == BN_CLICKED)
            m_events.clicked();
    }

    bool enterPressed() override
    {
        m_events.clicked();
        return true;
    }

private:
    ControlEvents &m_events;
};

} // namespace

Window::Window(const FormLayout &layout, WindowEvents &events)
    : m_layout(layout)
    , m_events(events)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    static const ATOM registered = [instance] {
        WNDCLASSEXW windowClassInfo{};
        windowClassInfo.cbSize = sizeof windowClassInfo;
        windowClassInfo.lpfnWndProc = procedure;
        windowClassInfo.hInstance = instance;
        windowClassInfo.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ORMEL_ICON), IMAGE_ICON,
                                                              0, 0, LR_DEFAULTSIZE | LR_SHARED));
        windowClassInfo.hIconSm = static_cast<HICON>(LoadImageW(
            instance, MAKEINTRESOURCEW(ORMEL_ICON), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
            GetSystemMetrics(SM_CYSMICON), LR_SHARED));
        windowClassInfo.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        windowClassInfo.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClassInfo.lpszClassName = windowClass;
        return RegisterClassExW(&windowClassInfo);
    }();
    (void)registered;
    // Made where the layout puts it, hidden, so that its density is that of
    // the screen it will open on.
    m_window = CreateWindowExW(0, windowClass, toUtf16(layout.caption).c_str(),
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, layout.left, layout.top,
                               layout.clientWidth, layout.clientHeight, nullptr, nullptr, instance, this);
    m_dpi = dpiOf(m_window);
    makeFonts();
}

Window::~Window()
{
    if (IsWindow(m_window)) {
        m_endsProgram = false;
        DestroyWindow(m_window);
    }
    for (const auto &[layoutFont, font] : m_fonts)
        DeleteObject(font);
}

std::unique_ptr<ControlView> Window::addControl(const ControlLayout &layout, ControlEvents &events)
{
    std::unique_ptr<View> view;
    switch (layout.kind) {
    case ControlClass::Label:
        view = std::make_unique<LabelView>(*this, layout);
        break;
    case ControlClass::ComboBox:
        view = std::make_unique<ComboBoxView>(*this, layout, events);
        break;
    case ControlClass::Button:
        view = std::make_unique<ButtonView>(*this, layout, events);
        break;
    }
    // Later controls lie above earlier ones: each new child window goes
    // beneath its elder siblings, so it is put back on top.
    SetWindowLongPtrW(view->handle(), GWLP_ID, LONG_PTR(firstControlId + m_views.size()));
    SetWindowPos(view->handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    m_views.push_back(view.get());
    if (layout.tabOrder >= 0) {
        const auto place = std::upper_bound(m_tabStops.begin(), m_tabStops.end(), layout.tabOrder,
                                            [](int order, const auto &stop) { return order < stop.first; });
        m_tabStops.emplace(place, layout.tabOrder, view.get());
    }
    return view;
}

void Window::show()
{
    const SIZE outer = outerSize();
    Rect place{m_layout.left, m_layout.top, int(outer.cx), int(outer.cy)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const POINT corner{m_layout.left, m_layout.top};
    if (GetMonitorInfoW(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT &area = monitor.rcWork;
        place = placeOnScreen(place, {int(area.left), int(area.top), int(area.right - area.left),
                                      int(area.bottom - area.top)});
    }
    SetWindowPos(m_window, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The focused control shows its frame from the start, not only once the
    // keyboard has been used: the pupil sees where a key would go.
    SendMessageW(m_window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    ShowWindow(m_window, SW_SHOWNORMAL);
    UpdateWindow(m_window);
}

void Window::settleSoon()
{
    if (m_settlePending)
        return;
    m_settlePending = true;
    PostMessageW(m_window, settleMessage, 0, 0);
}

bool Window::takeKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != m_window && !IsChild(m_window, message.hwnd)))
        return false;
    View *focused = viewOf(focusedControl());
    const bool control = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    switch (message.wParam) {
    case VK_TAB:
        if (control)
            return false;
        moveFocus(GetKeyState(VK_SHIFT) >= 0);
        return true;
    case VK_RETURN:
        if (focused && focused->listOpen())
            return false;
        // A button held down clicks once: its auto-repeat says so.
        if (focused && (message.lParam & (LPARAM(1) << 30)) == 0)
            focused->enterPressed();
        return true;
    case VK_ESCAPE:
        return !(focused && focused->listOpen());
    default:
        return false;
    }
}

int Window::scaled(int pixels) const
{
    return MulDiv(pixels, int(m_dpi), USER_DEFAULT_SCREEN_DPI);
}

int Window::x(int left) const
{
    return scaled(left) - m_scrolled.x;
}

int Window::y(int top) const
{
    return scaled(top) - m_scrolled.y;
}

void Window::updateScrollBars()
{
    // Each bar shows only while the window is smaller than the layout
    // that way; a window made larger again scrolls back.
    RECT client{};
    GetClientRect(m_window, &client);
    const POINT wanted{std::clamp(LONG(m_scrolled.x), LONG(0), std::max(LONG(0), scaled(m_layout.clientWidth) - client.right)),
                       std::clamp(LONG(m_scrolled.y), LONG(0), std::max(LONG(0), scaled(m_layout.clientHeight) - client.bottom))};
    scrollTo(wanted);
    for (const int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = scaled(bar == SB_HORZ ? m_layout.clientWidth : m_layout.clientHeight) - 1;
        info.nPage = UINT(bar == SB_HORZ ? client.right : client.bottom);
        info.nPos = bar == SB_HORZ ? m_scrolled.x : m_scrolled.y;
        SetScrollInfo(m_window, bar, &info, TRUE);
    }
}

void Window::scrolled(int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(m_window, bar, &info);
    const int line = scaled(20);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= int(info.nPage); break;
    case SB_PAGEDOWN: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    position = std::clamp(position, 0, std::max(0, info.nMax + 1 - int(info.nPage)));
    scrollTo(bar == SB_HORZ ? POINT{position, m_scrolled.y} : POINT{m_scrolled.x, position});
    SetScrollPos(m_window, bar, position, TRUE);
}

void Window::scrollTo(POINT position)
{
    if (position.x == m_scrolled.x && position.y == m_scrolled.y)
        return;
    const int dx = int(m_scrolled.x - position.x);
    const int dy = int(m_scrolled.y - position.y);
    m_scrolled = position;
    ScrollWindowEx(m_window, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

HFONT Window::font(const Font *own) const
{
    const Font *wanted = own ? own : &m_layout.font;
    for (const auto &[layoutFont, font] : m_fonts) {
        if (layoutFont == wanted)
            return font;
    }
    return m_fonts.empty() ? nullptr : m_fonts.front().second;
}

bool Window::isActive() const
{
    return GetActiveWindow() == m_window;
}

HWND Window::focusedControl() const
{
    HWND focused = isActive() ? GetFocus() : m_focusWhenInactive;
    if (const View *view = viewOf(focused))
        return view->handle();
    return nullptr;
}

void Window::focus(HWND control)
{
    if (isActive())
        SetFocus(control);
    else
        m_focusWhenInactive = control;
}

void Window::forget(const View *view)
{
    std::erase(m_views, view);
    std::erase_if(m_tabStops, [view](const auto &stop) { return stop.second == view; });
    if (m_focusWhenInactive == view->handle())
        m_focusWhenInactive = nullptr;
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (auto *self = reinterpret_cast<Window *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handle(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (View *view = viewOf(reinterpret_cast<HWND>(lParam)))
            view->notified(HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focused = focusedControl())
                m_focusWhenInactive = focused;
            return 0;
        }
        // Back from a message box: the control that had the keyboard has it
        // again.
        if (!HIWORD(wParam) && m_focusWhenInactive && IsWindowVisible(m_focusWhenInactive)) {
            SetFocus(m_focusWhenInactive);
            m_focusWhenInactive = nullptr;
            return 0;
        }
        m_focusWhenInactive = nullptr;
        break;
    case WM_SETFOCUS:
        // The window itself has the keyboard: the focused control was hidden,
        // or none had it yet. The platform says where it goes.
        settleSoon();
        return 0;
    case settleMessage:
        m_settlePending = false;
        m_events.settle();
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            updateScrollBars();
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scrolled(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        scrolled(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_DPICHANGED: {
        m_dpi = HIWORD(wParam);
        m_scrolled = {0, 0};
        makeFonts();
        for (View *view : m_views)
            view->place();
        const auto *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        // While a message box is open the pupil answers it first: the
        // window stays, and the box comes to the front.
        if (!IsWindowEnabled(m_window)) {
            if (HWND box = GetLastActivePopup(m_window); box != m_window)
                SetForegroundWindow(box);
            return 0;
        }
        DestroyWindow(m_window);
        return 0;
    case WM_DESTROY:
        if (m_endsProgram)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

View *Window::viewOf(HWND control) const
{
    if (!control)
        return nullptr;
    for (View *view : m_views) {
        if (view->handle() == control || IsChild(view->handle(), control))
            return view;
    }
    return nullptr;
}

void Window::makeFonts()
{
    // Pixel heights of characters, as the layout gives them: a negative
    // height leaves the internal leading out.
    auto make = [this](const Font &font) {
        return CreateFontW(-scaled(font.pixelHeight), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                           font.italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_ROMAN,
                           toUtf16(font.family).c_str());
    };
    std::vector<std::pair<const Font *, HFONT>> fonts;
    fonts.emplace_back(&m_layout.font, make(m_layout.font));
    for (const ControlLayout &control : m_layout.controls) {
        if (control.font)
            fonts.emplace_back(&*control.font, make(*control.font));
    }
    // The controls take the new fonts before the old ones go.
    std::swap(fonts, m_fonts);
    for (View *view : m_views)
        view->place();
    for (const auto &[layoutFont, font] : fonts)
        DeleteObject(font);
}

void Window::moveFocus(bool forward)
{
    if (m_tabStops.empty())
        return;
    const HWND focused = focusedControl();
    const auto count = std::ptrdiff_t(m_tabStops.size());
    std::ptrdiff_t at = std::find_if(m_tabStops.begin(), m_tabStops.end(),
                                     [focused](const auto &stop) { return stop.second->handle() == focused; })
        - m_tabStops.begin();
    if (at == count)
        at = forward ? count - 1 : 0;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        View *next = m_tabStops[std::size_t(((at + (forward ? step : -step)) % count + count) % count)].second;
        if (IsWindowVisible(next->handle()) && IsWindowEnabled(next->handle())) {
            SendMessageW(m_window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            SetFocus(next->handle());
            next->tabbedInto();
            return;
        }
    }
}

SIZE Window::outerSize() const
{
    RECT rect{0, 0, scaled(m_layout.clientWidth), scaled(m_layout.clientHeight)};
    outerRect(rect, DWORD(GetWindowLongPtrW(m_window, GWL_STYLE)), DWORD(GetWindowLongPtrW(m_window, GWL_EXSTYLE)),
              m_dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace platform::win32
