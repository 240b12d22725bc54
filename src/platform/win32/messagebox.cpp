// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"

#include "utf16.h"

namespace platform::win32 {

namespace {

// The hooks watch only this thread's messages, and only while a box is open.
HHOOK activationHook = nullptr;
HHOOK keyHook = nullptr;
HWND boxOwner = nullptr;
bool boxPlaced = false;

bool isDialog(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpW(className, L"#32770") == 0;
}

// Centres the box, once, when it first becomes active: it has its size then.
LRESULT CALLBACK onActivation(int code, WPARAM wParam, LPARAM lParam)
{
    const auto box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && !boxPlaced && isDialog(box) && GetWindow(box, GW_OWNER) == boxOwner) {
        boxPlaced = true;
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
    return CallNextHookEx(activationHook, code, wParam, lParam);
}

// A key's auto-repeat says that it was already down: one that went down
// before the box opened (Enter on « Valider », held) must not close it.
LRESULT CALLBACK onMessage(int code, WPARAM wParam, LPARAM lParam)
{
    auto *message = reinterpret_cast<MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        const bool keyDown = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN
            || message->message == WM_CHAR || message->message == WM_SYSCHAR;
        const bool wasDown = (message->lParam & (LPARAM(1) << 30)) != 0;
        if (keyDown && wasDown && message->wParam != VK_MENU)
            message->message = WM_NULL;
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
    boxPlaced = false;
    activationHook = SetWindowsHookExW(WH_CBT, onActivation, nullptr, thread);
    keyHook = SetWindowsHookExW(WH_GETMESSAGE, onMessage, nullptr, thread);
    MessageBoxW(owner, wideText.c_str(), wideTitle.c_str(), MB_OK | MB_SETFOREGROUND);
    UnhookWindowsHookEx(keyHook);
    UnhookWindowsHookEx(activationHook);
    keyHook = activationHook = nullptr;
}

} // namespace platform::win32
