// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
//
// The floor of ORMEL's start-up on Windows: a bare Win32 program that shows
// the same window, from the same layout table, with the same standard
// controls, fonts, icon and manifest, scaled in the same way, and does
// nothing else: no quiz, no platform, no screen-reader annotations.
#include "quiz/jeu.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace {

// UTF-16 never needs more units than UTF-8 has bytes, so a buffer of text.size() is enough; "é"
// takes two bytes but one unit, and the resize cuts the surplus. Empty text makes the call return
// 0 and gives an empty string.
std::wstring wide(std::string_view text)
{
    std::wstring result(text.size(), L'\0');
    result.resize(std::size_t(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), int(result.size()))));
    return result;
}

// Holds 96 until the window exists; scaled() and makeFont() read it, so it must be set before
// either is called.
UINT dpi = USER_DEFAULT_SCREEN_DPI;

// MulDiv rounds to the nearest pixel: at 144 dpi, 21 becomes 31.5 and then 32.
int scaled(int pixels)
{
    return MulDiv(pixels, int(dpi), USER_DEFAULT_SCREEN_DPI);
}

HFONT makeFont(const platform::Font &font)
{
    // A negative height asks for the height of the characters, not of the whole line cell.
    return CreateFontW(-scaled(font.pixelHeight), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH | FF_ROMAN, wide(font.family).c_str());
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Closing the window destroys it, and the quit message posted here ends the loop in main().
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int main()
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // LR_SHARED leaves the icon to the system, so it is never destroyed here.
    windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, 0, 0,
                                                      LR_DEFAULTSIZE | LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    // A system colour passed as a brush must be its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"FloorWindow";
    RegisterClassExW(&windowClass);

    const platform::FormLayout &layout = TForm1::layout;
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // Created hidden and with unscaled sizes, because the DPI can only be asked of an existing
    // window; the final size is set before it is shown.
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, wide(layout.caption).c_str(), style, layout.left,
                                  layout.top, layout.clientWidth, layout.clientHeight, nullptr, nullptr, instance,
                                  nullptr);
    dpi = GetDpiForWindow(window);
    const HFONT windowFont = makeFont(layout.font);
    for (const platform::ControlLayout &control : layout.controls) {
        const wchar_t *kind = control.kind == platform::ControlClass::Label ? L"STATIC"
            : control.kind == platform::ControlClass::ComboBox               ? L"COMBOBOX"
                                                                             : L"BUTTON";
        DWORD controlStyle = WS_CHILD | WS_CLIPSIBLINGS | (control.visible ? WS_VISIBLE : 0);
        if (control.kind == platform::ControlClass::Label)
            controlStyle |= SS_NOPREFIX | (control.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
        else if (control.kind == platform::ControlClass::ComboBox)
            controlStyle |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
        else
            controlStyle |= WS_TABSTOP | BS_PUSHBUTTON;
        // A drop-down box's height includes its open list: a height of 31 becomes 248 before
        // scaling.
        const int height = control.kind == platform::ControlClass::ComboBox ? control.height * 8 : control.height;
        HWND child = CreateWindowExW(0, kind, wide(control.text).c_str(), controlStyle, scaled(control.left),
                                     scaled(control.top), scaled(control.width), scaled(height), window, nullptr,
                                     instance, nullptr);
        SendMessageW(child, WM_SETFONT, WPARAM(control.font ? makeFont(*control.font) : windowFont), FALSE);
        // Raising each child in turn puts later controls above earlier ones where they overlap.
        SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // The layout gives the client area; the frame and title bar are added around it, which makes
    // left and top negative, hence the subtractions below.
    RECT outer{0, 0, scaled(layout.clientWidth), scaled(layout.clientHeight)};
    AdjustWindowRectExForDpi(&outer, style, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, layout.left, layout.top, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles keys such as Tab between controls; a message it has taken must not be dispatched
        // again.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
