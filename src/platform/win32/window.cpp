// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "window.h"

#include "button.h"
#include "combobox.h"
#include "label.h"
#include "resources.h"
#include "scaling.h"
#include "utf16.h"

#include <commctrl.h>

namespace platform::win32 {

namespace {

// Runs a top-level window and passes what happens in it to the platform and to the controls'
// views. Messages enter at procedure(), which finds the Window in the handle's user data, and go
// on to handle(); the message loop offers keys to takeKey() first. The density and scroll offset
// feed scaled(), x() and y(), by which views place themselves, and m_fonts serves them all.
// m_views holds plain pointers: the caller of addControl() owns each view, whose destructor takes
// it off the list.
constexpr wchar_t windowClass[] = L"OrmelWindow";
constexpr UINT settleMessage = WM_APP + 1;
// Child window ids; Windows' dialog manager keeps 1 and 2 for OK and Cancel.
constexpr int firstControlId = 100;

} // namespace

Window::Window(const FormLayout &layout, WindowEvents &events)
    : m_layout(layout)
    , m_events(events)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A static, so that the class is registered once however many windows are made.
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
        // Windows expects a system colour's index plus one here, so that index 0 differs from a
        // null brush.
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
    // The density must be known before the fonts are made, and the fonts before the first control
    // asks for one.
    m_dpi = dpiOf(m_window);
    makeFonts();
}

Window::~Window()
{
    if (IsWindow(m_window)) {
        // DestroyWindow() sends WM_DESTROY at once; with the flag off, that posts no quit message.
        m_endsProgram = false;
        DestroyWindow(m_window);
    }
    // The fonts go last, as the child windows use them until they are destroyed.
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
    return view;
}

void Window::show()
{
    const SIZE outer = outerSize();
    // The layout's size is the client area's, but fitting the window on the screen takes the outer
    // size, frame and title bar included.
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
    // One posted message serves every request made before it arrives. Its handler clears the flag
    // before calling settle(), so a request made during settle() posts another.
    m_settlePending = true;
    PostMessageW(m_window, settleMessage, 0, 0);
}

// True means that the key is used up: the message loop then neither offers it to the dialog
// manager nor dispatches it.
bool Window::takeKey(const MSG &message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != m_window && !IsChild(m_window, message.hwnd)))
        return false;
    View *focused = viewOf(focusedControl());
    switch (message.wParam) {
    case VK_TAB: {
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
            return false;
        // The argument is true for forward, without Shift. When the platform names no control, the
        // Tab is used up all the same.
        if (ControlView *next = m_events.tabbed(GetKeyState(VK_SHIFT) >= 0)) {
            auto *view = static_cast<View *>(next);
            SendMessageW(m_window, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            SetFocus(view->handle());
            view->tabbedInto();
        }
        return true;
    }
    case VK_RETURN:
    case VK_ESCAPE: {
        // Its auto-repeat says that the key was held down since before.
        const bool repeated = (message.lParam & (LPARAM(1) << 30)) != 0;
        // With no control focused the key is used up too; otherwise the dialog manager would turn
        // it into an OK or Cancel command.
        return !focused || focused->pressed(message.wParam == VK_RETURN ? Key::Enter : Key::Escape, repeated);
    }
    default:
        return false;
    }
}

int Window::scaled(int pixels) const
{
    // At 144 pixels per inch, 100 layout pixels become 150; MulDiv() rounds to the nearest.
    return MulDiv(pixels, int(m_dpi), USER_DEFAULT_SCREEN_DPI);
}

int Window::x(int left) const
{
    // May be negative: a left of 10 at 144 pixels per inch, scrolled by 30, gives 15 - 30 = -15.
    return scaled(left) - m_scrolling.offset().x;
}

int Window::y(int top) const
{
    return scaled(top) - m_scrolling.offset().y;
}

SIZE Window::contentSize() const
{
    return {scaled(m_layout.clientWidth), scaled(m_layout.clientHeight)};
}

// Fonts are matched by address, not by value, so `own` must point into the layout itself. Anything
// else gets the window's font, which makeFonts() puts first.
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
    // A remembered control counts as focused before the real focus is asked. The keyboard may be
    // in a child of a control, such as a drop-down box's edit field; the control's own window is
    // returned, which View::hasFocus() compares with.
    HWND focused = m_focusWhenInactive ? m_focusWhenInactive : isActive() ? GetFocus() : nullptr;
    if (const View *view = viewOf(focused))
        return view->handle();
    return nullptr;
}

void Window::focus(HWND control)
{
    if (isActive()) {
        m_focusWhenInactive = nullptr;
        SetFocus(control);
    } else {
        // SetFocus() would activate the window and take the keyboard from whatever has it. The
        // control is only remembered, and counts as focused until the window is activated and the
        // platform has its say.
        m_focusWhenInactive = control;
    }
}

void Window::forget(const View *view)
{
    std::erase(m_views, view);
    // Left in place, the dead handle would keep focusedControl() from ever asking GetFocus().
    if (m_focusWhenInactive == view->handle())
        m_focusWhenInactive = nullptr;
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // This arrives before CreateWindowExW() returns, so m_window is set here for the messages sent
    // while the window is being made.
    if (message == WM_NCCREATE) {
        auto *self = static_cast<Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Messages before WM_NCCREATE and after WM_NCDESTROY find no Window and get the default
    // handling.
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
        // Back from a message box or another program. Windows would give the
        // keyboard to the window itself; the platform names the control
        // that takes it, seeing the one that had it as focused still.
        if (!HIWORD(wParam)) {
            // activated() must run before the remembered control is cleared, as focusedControl()
            // answers from it.
            const ControlView *target = m_events.activated();
            m_focusWhenInactive = nullptr;
            if (target) {
                SetFocus(static_cast<const View *>(target)->handle());
                return 0;
            }
        }
        // With no target, DefWindowProcW() gives the focus to the window itself, and WM_SETFOCUS
        // then has the platform settle it.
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
        // A minimised window has no client area to fit; it keeps its offset and bars until it is
        // restored.
        if (wParam != SIZE_MINIMIZED)
            m_scrolling.fit(m_window, contentSize());
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        m_scrolling.scroll(m_window, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), scaled(20));
        return 0;
    case WM_MOUSEWHEEL:
        // Only the sign of the wheel's delta counts: each message scrolls one line, 20 layout
        // pixels.
        m_scrolling.scroll(m_window, SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, scaled(20));
        return 0;
    case WM_DPICHANGED: {
        // The new density and a zero offset come first, since makeFonts() and place() compute from
        // both. The resize at the end brings WM_SIZE, by which fit() sets the bars anew.
        m_dpi = HIWORD(wParam);
        m_scrolling.reset();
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
        if (!m_events.closeRequested()) {
            // With no popup open, GetLastActivePopup() returns the window itself.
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
        // From here on no message reaches this object through its handle. m_window keeps its
        // value, which the default handling below still needs.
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
    std::vector<std::pair<const Font *, HFONT>> fonts;
    // Must stay first in the list: font() falls back on the front entry.
    fonts.emplace_back(&m_layout.font, makeFont(m_layout.font, m_dpi));
    for (const ControlLayout &control : m_layout.controls) {
        if (control.font)
            fonts.emplace_back(&*control.font, makeFont(*control.font, m_dpi));
    }
    // The controls take the new fonts before the old ones go.
    std::swap(fonts, m_fonts);
    for (View *view : m_views)
        view->place();
    // After the swap `fonts` holds the old set, which is empty when the constructor calls.
    for (const auto &[layoutFont, font] : fonts)
        DeleteObject(font);
}

SIZE Window::outerSize() const
{
    // The rectangle grows outwards from the client area, so its left and top turn negative: from
    // -8 to 808 makes a width of 816.
    RECT rect{0, 0, scaled(m_layout.clientWidth), scaled(m_layout.clientHeight)};
    outerRect(rect, DWORD(GetWindowLongPtrW(m_window, GWL_STYLE)), DWORD(GetWindowLongPtrW(m_window, GWL_EXSTYLE)),
              m_dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace platform::win32
