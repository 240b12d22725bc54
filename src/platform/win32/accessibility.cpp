// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The ORMEL authors
#include "accessibility.h"

#include "utf16.h"

#include <initguid.h>
#include <oleacc.h>

namespace platform::win32 {

namespace {

// Made at the first annotation; none when the system has no such service, and
// then the controls are read with what they show.
IAccPropServices *service()
{
    static IAccPropServices *const instance = [] {
        IAccPropServices *created = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void **>(&created))))
            return static_cast<IAccPropServices *>(nullptr);
        return created;
    }();
    return instance;
}

void annotate(HWND control, const MSAAPROPID &property, const String &text)
{
    if (IAccPropServices *accessibility = service())
        accessibility->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, property, toUtf16(text).c_str());
}

} // namespace

void setAccessibleName(HWND control, const String &name)
{
    annotate(control, PROPID_ACC_NAME, name);
}

void setAccessibleDescription(HWND control, const String &description)
{
    annotate(control, PROPID_ACC_DESCRIPTION, description);
}

void forgetAccessibleProperties(HWND control)
{
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    if (IAccPropServices *accessibility = service())
        accessibility->ClearHwndProps(control, OBJID_CLIENT, CHILDID_SELF, properties, 2);
}

} // namespace platform::win32
