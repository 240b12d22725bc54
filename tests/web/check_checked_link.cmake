# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The ORMEL authors
#
# The web page's link (src/platform/web/build/checked-link around em++) fails when
# binaryen says that a name in the Asyncify lists matches no function, and
# leaves no program behind, so that the next build links again; a link that
# went well passes as it is. A stand-in for em++ writes the program and says
# what binaryen would.
#
# cmake -DCHECKED_LINK=... -DWORK=folder -P check_checked_link.cmake
cmake_minimum_required(VERSION 3.25)

set(program ${WORK}/ormel.js)
set(asyncify_warning "warning: Asyncify addlist contained")
# what the linker says, its status, whether the link must pass
set(cases
    "|0|passes"
    "warning: some other warning|0|passes"
    "${asyncify_warning} a non-existing function name: platform::TButton::pressed() (platform::TButton::pressed\\28\\29)|0|fails"
    "${asyncify_warning} a non-matching pattern: platform::TForm::runHandler* (platform::TForm::runHandler*)|0|fails"
    "error: undefined symbol: ormel_click|1|fails")

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 said)
    list(GET case 1 linker_status)
    list(GET case 2 expected)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    execute_process(
        COMMAND ${CHECKED_LINK} sh -c "touch \"$2\" \"\${2%.js}.wasm\"; printf '%s\\n' \"$3\" >&2; exit $4"
                em++ -o ${program} "${said}" ${linker_status}
        RESULT_VARIABLE status
        ERROR_VARIABLE errors)
    string(FIND "${errors}" "${said}" repeated)
    if(repeated EQUAL -1)
        message(FATAL_ERROR "'${said}': what the linker said is not shown:\n${errors}")
    endif()
    if(expected STREQUAL "passes")
        if(NOT status EQUAL 0 OR NOT EXISTS ${program} OR NOT EXISTS ${WORK}/ormel.wasm)
            message(FATAL_ERROR "'${said}': the link should pass with its program, got status ${status}:\n${errors}")
        endif()
    elseif(status EQUAL 0 OR EXISTS ${program} OR EXISTS ${WORK}/ormel.wasm)
        message(FATAL_ERROR "'${said}': the link should fail and leave no program, got status ${status}:\n${errors}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
