# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# Runs PROGRAM (through EMULATOR, if any) and checks that it stopped with a
# failure status and named the missing handler.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE out)
if(status EQUAL 0)
    message(FATAL_ERROR "the program went on with an unknown handler")
endif()
if(NOT said MATCHES "« valid » demande le gestionnaire « validClik », que la fenêtre Form1 n'a pas")
    message(FATAL_ERROR "the program did not say which handler is missing: ${said}")
endif()
