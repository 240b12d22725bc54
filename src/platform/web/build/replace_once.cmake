# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Puts text in place of placeholder in the variable named, which must hold it
# exactly once: a page's template that changes fails the build here rather
# than giving a page without its part.
function(replace_once variable placeholder text)
    string(FIND "${${variable}}" "${placeholder}" first)
    string(FIND "${${variable}}" "${placeholder}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "no single place for ${placeholder}")
    endif()
    string(REPLACE "${placeholder}" "${text}" result "${${variable}}")
    set(${variable} "${result}" PARENT_SCOPE)
endfunction()
