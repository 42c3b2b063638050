# Starts the program with no display in its environment: it must say so in German and English
# and end with exit code 1, not abort inside Qt.
#   cmake -DPROGRAM=... -P without_display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result ERROR_VARIABLE said TIMEOUT 60)
if(NOT result STREQUAL "1")
    message(FATAL_ERROR "ended with \"${result}\" instead of exit code 1; it said: ${said}")
endif()
foreach(expected "braucht eine grafische Sitzung" "needs a graphical session")
    string(FIND "${said}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "did not say \"${expected}\"; it said: ${said}")
    endif()
endforeach()
