# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Started where no window can open (no X server, no Wayland compositor), the
# program says so in French on its error output and ends with a failure
# status, instead of aborting.
#
# cmake -DPROGRAM=... -P check_no_display.cmake

execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent "${PROGRAM}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    TIMEOUT 60)
if(NOT status STREQUAL "1")
    message(FATAL_ERROR "expected status 1, got '${status}'; error output:\n${errors}")
endif()
string(FIND "${errors}" "impossible d'ouvrir la fenêtre du programme" found)
if(found EQUAL -1)
    message(FATAL_ERROR "no French message on the error output:\n${errors}")
endif()
