// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include "platform/frontend.h"
#include "utf16.h"

#include <chrono>

namespace platform::win32 {

namespace {

// The hooks watch only this thread's messages, and only while a box is open.
HHOOK activationHook = nullptr;
HHOOK keyHook = nullptr;
HWND boxOwner = nullptr;
HWND openBox = nullptr;
// When the box opened, on the clock of the messages' own time stamps.
DWORD openedAt = 0;
int refusedPresses = 0;
UINT_PTR answeringTimer = 0;

// What the box shows of itself to whoever drives it (the tests): how many
// presses came too early to answer it, and, once one would, that it answers.
constexpr wchar_t refusedProperty[] = L"ormel.refused";
constexpr wchar_t answeringProperty[] = L"ormel.answering";

bool isDialog(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpW(className, L"#32770") == 0;
}

bool answersAt(DWORD time)
{
    // Unsigned differences, so that the tick count may wrap round; a press
    // from before the box comes out as a negative time.
    const auto since = static_cast<long>(time - openedAt);
    return platform::pressAnswersMessageBox(std::chrono::milliseconds(since),
                                            std::chrono::milliseconds(GetDoubleClickTime()));
}

void refuse(MSG &message)
{
    message.message = WM_NULL;
    if (openBox)
        SetPropW(openBox, refusedProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(++refusedPresses)));
}

void CALLBACK sayWhenAnswering(HWND, UINT, UINT_PTR, DWORD)
{
    if (!openBox)
        return;
    if (!answersAt(GetTickCount())) {
        // The tick count moves by steps: soon, then.
        answeringTimer = SetTimer(nullptr, answeringTimer, USER_TIMER_MINIMUM, sayWhenAnswering);
        return;
    }
    KillTimer(nullptr, answeringTimer);
    answeringTimer = 0;
    SetPropW(openBox, answeringProperty, reinterpret_cast<HANDLE>(1));
}

// Centres the box, once, when it first becomes active: it has its size then.
LRESULT CALLBACK onActivation(int code, WPARAM wParam, LPARAM lParam)
{
    const auto box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && !openBox && isDialog(box) && GetWindow(box, GW_OWNER) == boxOwner) {
        openBox = box;
        answeringTimer = SetTimer(nullptr, 0, GetDoubleClickTime(), sayWhenAnswering);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        RECT outer{};
        if (GetWindowRect(box, &outer)
            && GetMonitorInfoW(MonitorFromWindow(boxOwner ? boxOwner : box, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT &area = monitor.rcWork;
            const int width = outer.right - outer.left;
            const int height = outer.bottom - outer.top;
            SetWindowPos(box, nullptr, area.left + (area.right - area.left - width) / 2,
                         area.top + (area.bottom - area.top - height) / 2, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    if (code == HCBT_DESTROYWND && box == openBox && openBox) {
        RemovePropW(box, refusedProperty);
        RemovePropW(box, answeringProperty);
    }
    return CallNextHookEx(activationHook, code, wParam, lParam);
}

// A press that would close the box: a key (Enter, Esc, Space on OK) going
// down, or the mouse's button on OK or the close button.
bool closingPress(const MSG &message)
{
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return message.wParam == VK_RETURN || message.wParam == VK_ESCAPE || message.wParam == VK_SPACE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

// The box takes a press only once the pupil has had the time to see it
// (platform::pressAnswersMessageBox): not Enter tapped twice on « Valider »,
// nor the second half of a double click on the last verdict's OK, which
// lands on the score's box, nor a key held down since before the box opened,
// whose auto-repeat goes on into it. Each message says when its press came.
LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    auto *message = reinterpret_cast<MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const bool keyDown = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN
            || message->message == WM_CHAR || message->message == WM_SYSCHAR;
        const bool wasDown = (message->lParam & (LPARAM(1) << 30)) != 0;
        if (keyDown && wasDown && message->wParam != VK_MENU) {
            if (closingPress(*message))
                refuse(*message);
            message->message = WM_NULL;
        } else if (closingPress(*message) && !answersAt(message->time)) {
            refuse(*message);
        }
    }
    return CallNextHookEx(keyHook, code, wParam, lParam);
}

} // namespace

void showMessageBox(HWND owner, const String &title, const String &text)
{
    const std::wstring wideTitle = toUtf16(title);
    const std::wstring wideText = toUtf16(text);
    const DWORD thread = GetCurrentThreadId();
    // The score's box opens while the last judging one's hooks are gone: a
    // box never opens inside another.
    boxOwner = owner;
    openBox = nullptr;
    refusedPresses = 0;
    openedAt = GetTickCount();
    activationHook = SetWindowsHookExW(WH_CBT, onActivation, nullptr, thread);
    keyHook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, thread);
    MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_SETFOREGROUND);
    UnhookWindowsHookEx(keyHook);
    UnhookWindowsHookEx(activationHook);
    keyHook = activationHook = nullptr;
    if (answeringTimer)
        KillTimer(nullptr, answeringTimer);
    answeringTimer = 0;
    openBox = nullptr;
}

} // namespace platform::win32
