// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "messagebox.h"
#include "utf16.h"
#include "window.h"

#include "platform/frontend.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include <string>

namespace platform::win32 {

class FrontEnd final : public platform::FrontEnd
{
public:
    void start(char *) override
    {
        // Windows' own controls in the look of the system (common controls 6,
        // which the program's manifest asks for).
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        // The screen readers' annotations of the controls are COM objects.
        m_com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }

    void stop() override
    {
        if (m_com)
            CoUninitialize();
        m_com = false;
    }

    std::unique_ptr<WindowView> createWindow(const FormLayout &layout, WindowEvents &events) override
    {
        auto window = std::make_unique<Window>(layout, events);
        if (!m_mainWindow)
            m_mainWindow = window->handle();
        return window;
    }

    // The message boxes' owner: the program's window while it is there.
    HWND messageOwner() const { return IsWindow(m_mainWindow) ? m_mainWindow : nullptr; }

    // The program file's own name, whatever the folder's characters: the
    // arguments' narrow text could not spell every one.
    String programFile() const override
    {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
            if (length < path.size()) {
                path.resize(length);
                return toUtf8(path);
            }
            path.resize(path.size() * 2);
        }
    }

    std::optional<int> run(WindowView &mainWindow) override
    {
        auto &window = static_cast<Window &>(mainWindow);
        window.setEndsProgram(true);
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (window.takeKey(message) || IsDialogMessageW(window.handle(), &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return int(message.wParam);
    }

private:
    HWND m_mainWindow = nullptr;
    bool m_com = false;
};

} // namespace platform::win32

namespace platform {

FrontEnd &frontEnd()
{
    static win32::FrontEnd frontEnd;
    return frontEnd;
}

void showMessageBox(const String &title, const String &text)
{
    win32::showMessageBox(static_cast<win32::FrontEnd &>(frontEnd()).messageOwner(), title, text);
}

} // namespace platform
