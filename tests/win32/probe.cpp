// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The tests' eyes inside Wine: a separate Windows program, run in the same
// Wine prefix and desktop as ormel.exe, that reads ORMEL's windows from
// outside through the window tree, as a screen reader or a person's eyes
// would: which controls are shown, where, with what text, which one has the
// keyboard, and the message box's title and text. It acts on nothing but the
// clipboard, which it fills as another program would before the pupil pastes.
//
// It reads one command a line on its standard input and answers each with
// one line of JSON on its standard output:
//   window     waits for ORMEL's window, then tells its place and controls
//   box        waits for a message box owned by that window, active and
//              taking an answer (none comes right after it has opened),
//              then tells its title, text and places
//   box after H  the same, for a box other than H (one just closed)
//   shown after H  a box other than H, active, whether or not it takes an
//              answer yet
//   nobox      waits until no box is open and the window is active again
//   list       waits for the open list of a choice box, tells its entries' places
//   pushed     waits until the message box's OK button is held down
//   refused N  waits until the open message box has refused N presses, come
//              too early to answer it
//   gone       waits until the window has gone
//   close      asks the window to close, as the taskbar's « Fermer la
//              fenêtre » does, and answers once the window has handled it
//   clipboard N  puts N characters of every script, control characters
//              included, on the clipboard
//   xwindows   tells the X windows under Wine's desktop and its foreground
//              window (Wine's own property), for the tests' keyboard
//   windows    tells every shown window of any program (an installer's):
//              title, handle, and each shown control's class, id, place,
//              text, whether it takes clicks and whether a label's text
//              fits in it
//   field PIXELS ITALIC BOLD FAMILY  tells what the shown choice box's
//              field shows of its text, measured in that font: where its
//              first and last characters stand, against the rectangle the
//              field draws its text in
// A wait that lasts a minute means a hung program: the answer is then
// {"error": ...}.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr DWORD hangMs = 60'000;

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(), length, nullptr, nullptr);
    return result;
}

std::string json(const std::wstring &text)
{
    std::string result = "\"";
    for (const char c : utf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            result += escaped;
        } else {
            result += c;
        }
    }
    return result + "\"";
}

std::string json(const RECT &rect)
{
    return "[" + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + ","
        + std::to_string(rect.bottom) + "]";
}

// A message to a window of another program; nothing (0) from a program
// that does not answer, so that one hung window never hangs the tests.
LRESULT ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_BLOCK, 5000, &result))
        return 0;
    return LRESULT(result);
}

std::wstring textOf(HWND window)
{
    // WM_GETTEXT crosses processes; GetWindowText would not read a control
    // of another program.
    const auto length = ask(window, WM_GETTEXTLENGTH);
    std::wstring text(std::size_t(length) + 1, L'\0');
    const auto copied = ask(window, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
    text.resize(std::size_t(std::min<LRESULT>(std::max<LRESULT>(copied, 0), length)));
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool waitFor(const std::function<bool()> &condition)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > hangMs)
            return false;
        Sleep(5);
    }
    return true;
}

// The window titled exactly "ORMEL" (Windows compares titles whatever their
// letter case, and the message boxes are titled "Ormel").
HWND findMainWindow()
{
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            if (textOf(window) == L"ORMEL" && classOf(window) != L"#32770") {
                *reinterpret_cast<HWND *>(result) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND mainWindow()
{
    HWND found = findMainWindow();
    return found && IsWindowVisible(found) ? found : nullptr;
}

GUITHREADINFO threadInfo(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}

// The message box that the window owns, if one is open.
HWND openBox(HWND main)
{
    struct Search
    {
        HWND owner;
        HWND box;
    } search{main, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto *search = reinterpret_cast<Search *>(parameter);
            if (classOf(window) == L"#32770" && GetWindow(window, GW_OWNER) == search->owner
                && IsWindowVisible(window)) {
                search->box = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

RECT clientRectOnScreen(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&rect), 2);
    return rect;
}

RECT screenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT workArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

std::string describeWindow(HWND main)
{
    const GUITHREADINFO info = threadInfo(main);
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    std::string answer = "{\"window\":" + json(screenRect(main)) + ",\"client\":" + json(clientRectOnScreen(main))
        + ",\"title\":" + json(textOf(main)) + ",\"active\":" + (info.hwndActive == main ? "true" : "false")
        + ",\"enabled\":" + (IsWindowEnabled(main) ? "true" : "false") + ",\"screen\":" + json(screen)
        + ",\"work\":" + json(workArea(main)) + ",\"scrollBars\":["
        + ((GetWindowLongW(main, GWL_STYLE) & WS_HSCROLL) ? "true" : "false") + ","
        + ((GetWindowLongW(main, GWL_STYLE) & WS_VSCROLL) ? "true" : "false") + "],\"controls\":[";
    bool first = true;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = classOf(child);
        const bool focused = info.hwndFocus && (info.hwndFocus == child || IsChild(child, info.hwndFocus));
        answer += std::string(first ? "" : ",") + "{\"class\":" + json(kind) + ",\"rect\":"
            + json(screenRect(child)) + ",\"visible\":" + (IsWindowVisible(child) ? "true" : "false")
            + ",\"focused\":" + (focused ? "true" : "false") + ",\"text\":" + json(textOf(child));
        first = false;
        if (_wcsicmp(kind.c_str(), L"ComboBox") == 0) {
            answer += ",\"items\":[";
            const auto count = ask(child, CB_GETCOUNT, 0, 0);
            for (LRESULT i = 0; i < count; ++i) {
                const auto length = ask(child, CB_GETLBTEXTLEN, WPARAM(i), 0);
                std::wstring item(std::size_t(length) + 1, L'\0');
                ask(child, CB_GETLBTEXT, WPARAM(i), LPARAM(item.data()));
                item.resize(std::size_t(length));
                answer += std::string(i ? "," : "") + json(item);
            }
            DWORD start = 0;
            DWORD end = 0;
            ask(child, CB_GETEDITSEL, WPARAM(&start), LPARAM(&end));
            answer += "],\"selection\":[" + std::to_string(start) + "," + std::to_string(end) + "]";
            answer += std::string(",\"dropped\":") + (ask(child, CB_GETDROPPEDSTATE, 0, 0) ? "true" : "false");
        }
        answer += "}";
    }
    return answer + "]}";
}

std::string describeBox(HWND main, HWND box)
{
    const HWND text = GetDlgItem(box, 0xFFFF);
    const HWND ok = GetDlgItem(box, IDOK);
    return "{\"box\":" + json(screenRect(box)) + ",\"title\":" + json(textOf(box)) + ",\"text\":"
        + json(text ? textOf(text) : std::wstring()) + ",\"textRect\":" + json(text ? screenRect(text) : RECT{})
        + ",\"ok\":" + json(ok ? screenRect(ok) : RECT{}) + ",\"okText\":" + json(ok ? textOf(ok) : std::wstring())
        + ",\"work\":" + json(workArea(main)) + ",\"ownerEnabled\":" + (IsWindowEnabled(main) ? "true" : "false")
        + ",\"handle\":" + std::to_string(reinterpret_cast<std::uintptr_t>(box)) + "}";
}

// The open list of a choice box: a window of its own, on top of the others.
std::string describeList()
{
    HWND list = nullptr;
    if (!waitFor([&] {
            list = nullptr;
            EnumWindows(
                [](HWND window, LPARAM found) -> BOOL {
                    if (classOf(window) == L"ComboLBox" && IsWindowVisible(window)) {
                        *reinterpret_cast<HWND *>(found) = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&list));
            return list != nullptr;
        }))
        return R"({"error":"no list opened"})";
    const RECT client = clientRectOnScreen(list);
    const auto count = ask(list, LB_GETCOUNT, 0, 0);
    const auto height = ask(list, LB_GETITEMHEIGHT, 0, 0);
    const auto top = ask(list, LB_GETTOPINDEX, 0, 0);
    std::string answer = "{\"list\":" + json(screenRect(list)) + ",\"items\":[";
    for (LRESULT i = 0; i < count; ++i) {
        const RECT item{client.left, LONG(client.top + (i - top) * height), client.right,
                        LONG(client.top + (i - top + 1) * height)};
        answer += std::string(i ? "," : "") + json(item);
    }
    return answer + "]}";
}

// Whether a label's whole text shows in it, drawn with its own font as the
// label draws it: a label too small shows the start of its text and hides
// the rest, with nothing to tell it is cut.
bool labelFits(HWND label, const std::wstring &text)
{
    const LONG style = GetWindowLongW(label, GWL_STYLE);
    const LONG kind = style & SS_TYPEMASK;
    if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT && kind != SS_SIMPLE && kind != SS_LEFTNOWORDWRAP)
        return true; // a picture, not a text
    LOGFONTW logFont{};
    const auto font = reinterpret_cast<HFONT>(ask(label, WM_GETFONT));
    const HFONT copy = font && GetObjectW(font, sizeof logFont, &logFont) ? CreateFontIndirectW(&logFont) : nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, copy ? HGDIOBJ(copy) : GetStockObject(DEFAULT_GUI_FONT));
    RECT client{};
    GetClientRect(label, &client);
    RECT needed{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), int(text.size()), &needed,
              DT_CALCRECT | DT_EXPANDTABS | (kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE ? 0 : DT_WORDBREAK)
                  | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0));
    SelectObject(dc, before);
    DeleteDC(dc);
    if (copy)
        DeleteObject(copy);
    return needed.right <= client.right && needed.bottom <= client.bottom;
}

std::string describeShownWindows()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND> *>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::string answer = "{\"windows\":[";
    for (const HWND window : windows) {
        std::vector<HWND> controls;
        EnumChildWindows(
            window,
            [](HWND child, LPARAM found) -> BOOL {
                if (IsWindowVisible(child))
                    reinterpret_cast<std::vector<HWND> *>(found)->push_back(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&controls));
        answer += std::string(window == windows.front() ? "" : ",") + "{\"title\":" + json(textOf(window))
            + ",\"class\":" + json(classOf(window))
            + ",\"handle\":" + std::to_string(reinterpret_cast<std::uintptr_t>(window)) + ",\"controls\":[";
        for (const HWND control : controls) {
            const std::wstring kind = classOf(control);
            const std::wstring text = textOf(control);
            const bool label = _wcsicmp(kind.c_str(), L"Static") == 0 && !text.empty();
            answer += std::string(control == controls.front() ? "" : ",") + "{\"class\":" + json(kind)
                + ",\"id\":" + std::to_string(GetDlgCtrlID(control)) + ",\"rect\":" + json(screenRect(control))
                + ",\"enabled\":" + (IsWindowEnabled(control) ? "true" : "false")
                + ",\"text\":" + json(text) + ",\"fits\":" + (!label || labelFits(control, text) ? "true" : "false")
                + "}";
        }
        answer += "]}";
    }
    return answer + "]}";
}

// The width of a text in a font.
int textWidth(HFONT font, const std::wstring &text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    SelectObject(dc, before);
    DeleteDC(dc);
    return size.cx;
}

// What the shown choice box's field shows of its text, measured in the font
// that the field should draw it with (that of another program cannot be
// read): where its first character starts and its last one starts and ends,
// and the caret when the field has the focus. A field narrower than its text
// scrolls it: its first characters then stand left of the rectangle it draws
// in, or its last ones right of it.
std::string describeField(HWND main, const std::string &font)
{
    HWND box = nullptr;
    for (HWND child = GetWindow(main, GW_CHILD); child && !box; child = GetWindow(child, GW_HWNDNEXT)) {
        if (_wcsicmp(classOf(child).c_str(), L"ComboBox") == 0 && IsWindowVisible(child))
            box = child;
    }
    const HWND field = box ? FindWindowExW(box, nullptr, L"Edit", nullptr) : nullptr;
    if (!field)
        return R"({"error":"no choice box with a field shown"})";
    // "PIXELS ITALIC BOLD FAMILY": the characters' height, 0 or 1 twice, the name.
    int pixels = 0;
    int italic = 0;
    int bold = 0;
    int familyAt = 0;
    std::sscanf(font.c_str(), "%d %d %d %n", &pixels, &italic, &bold, &familyAt);
    const std::wstring family(font.begin() + familyAt, font.end());
    const HFONT drawing = CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, DWORD(italic), FALSE, FALSE,
                                      DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                      DEFAULT_PITCH | FF_ROMAN, family.c_str());
    const std::wstring text = textOf(field);
    RECT drawn{};
    ask(field, EM_GETRECT, 0, LPARAM(&drawn));
    const auto x = [&](std::size_t index) { return int(short(LOWORD(ask(field, EM_POSFROMCHAR, index, 0)))); };
    const int first = text.empty() ? drawn.left : x(0);
    const int width = textWidth(drawing, text);
    const int lastStart = text.empty() ? drawn.left : x(text.size() - 1);
    const int lastWidth = width - textWidth(drawing, text.substr(0, text.empty() ? 0 : text.size() - 1));
    DeleteObject(drawing);
    const GUITHREADINFO info = threadInfo(main);
    const bool focused = info.hwndFocus == field;
    return "{\"text\":" + json(text) + ",\"drawn\":" + json(drawn) + ",\"first\":" + std::to_string(first)
        + ",\"width\":" + std::to_string(width) + ",\"last\":" + std::to_string(lastStart + lastWidth)
        + ",\"box\":" + json(screenRect(box)) + ",\"focused\":" + (focused ? "true" : "false")
        + ",\"caret\":" + (focused && info.hwndCaret == field ? std::to_string(info.rcCaret.left) : "null") + "}";
}

// Characters of many scripts, spaces and control characters, then more of
// the same until there are `count` of them.
bool fillClipboard(std::size_t count)
{
    const std::wstring pattern = L"est le double de \x0416\x0436 \x05D0\x05D1 \x0639\x0631 \x4E2D\x6587 "
                                 L"\xD83D\xDE00 \x0301\x200B\x200E\t\x0001\x001B\x007F\x00E9\x00C9 ";
    std::wstring text;
    text.reserve(count);
    while (text.size() < count)
        text += pattern;
    text.resize(count);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    if (!memory)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory)) {
        CloseClipboard();
        GlobalFree(memory);
        return false;
    }
    CloseClipboard();
    // What another program pastes now is this text.
    return waitFor([&] {
        if (!OpenClipboard(nullptr))
            return false;
        const HANDLE data = GetClipboardData(CF_UNICODETEXT);
        const bool there = data && GlobalSize(data) >= (count + 1) * sizeof(wchar_t);
        CloseClipboard();
        return there;
    });
}

std::string answer(const std::string &command)
{
    HWND main = nullptr;
    auto haveWindow = [&] { return waitFor([&] { return (main = mainWindow()) != nullptr; }); };
    if (command == "window") {
        if (!haveWindow())
            return R"({"error":"ORMEL's window never showed"})";
        return describeWindow(main);
    }
    const bool shownAfter = command.rfind("shown after ", 0) == 0;
    if (command == "box" || command.rfind("box after ", 0) == 0 || shownAfter) {
        // "box after H": a box that is not H, which the tests have just closed.
        const auto closed = command == "box" ? 0 : std::stoull(command.substr(shownAfter ? 12 : 10));
        HWND box = nullptr;
        if (!haveWindow() || !waitFor([&] {
                return (box = openBox(main)) && reinterpret_cast<std::uintptr_t>(box) != closed
                    && threadInfo(main).hwndActive == box && (shownAfter || GetPropW(box, L"ormel.answering"));
            }))
            return R"({"error":"no message box became active"})";
        return describeBox(main, box);
    }
    if (command == "nobox") {
        if (!haveWindow() || !waitFor([&] {
                return !openBox(main) && IsWindowEnabled(main) && threadInfo(main).hwndActive == main;
            }))
            return R"({"error":"the message box stayed open"})";
        return describeWindow(main);
    }
    if (command == "pushed") {
        HWND box = nullptr;
        if (!haveWindow() || !waitFor([&] {
                box = openBox(main);
                return box && (ask(GetDlgItem(box, IDOK), BM_GETSTATE, 0, 0) & BST_PUSHED);
            }))
            return R"({"error":"the OK button was never held down"})";
        return describeBox(main, box);
    }
    if (command.rfind("refused ", 0) == 0) {
        const auto count = std::stoull(command.substr(8));
        HWND box = nullptr;
        if (!haveWindow() || !waitFor([&] {
                box = openBox(main);
                return box && reinterpret_cast<std::uintptr_t>(GetPropW(box, L"ormel.refused")) >= count;
            }))
            return R"({"error":"the message box refused no press"})";
        return describeBox(main, box);
    }
    if (command == "close") {
        if (!haveWindow())
            return R"({"error":"no window to close"})";
        ask(main, WM_SYSCOMMAND, SC_CLOSE, 0);
        return R"({"asked":true})";
    }
    if (command == "list")
        return describeList();
    if (command == "gone") {
        if (!waitFor([] { return findMainWindow() == nullptr; }))
            return R"({"error":"ORMEL's window stayed"})";
        return R"({"gone":true})";
    }
    if (command == "xwindows") {
        const auto xWindow = [](HWND window) {
            return std::to_string(reinterpret_cast<std::uintptr_t>(GetPropA(window, "__wine_x11_whole_window")));
        };
        return "{\"desktop\":" + xWindow(GetDesktopWindow()) + ",\"foreground\":" + xWindow(GetForegroundWindow())
            + "}";
    }
    if (command == "windows")
        return describeShownWindows();
    if (command.rfind("field ", 0) == 0) {
        if (!haveWindow())
            return R"({"error":"ORMEL's window never showed"})";
        return describeField(main, command.substr(6));
    }
    if (command.rfind("clipboard ", 0) == 0) {
        const std::size_t count = std::stoul(command.substr(10));
        return fillClipboard(count) ? R"({"clipboard":true})" : R"({"error":"the clipboard refused the text"})";
    }
    return R"({"error":"unknown command"})";
}

} // namespace

int main()
{
    std::string command;
    while (std::getline(std::cin, command)) {
        while (!command.empty() && (command.back() == '\r' || command.back() == ' '))
            command.pop_back();
        if (command.empty())
            continue;
        std::cout << answer(command) << std::endl;
    }
    return 0;
}
