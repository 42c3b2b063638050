# Starts the program where it has no display to draw on: none named, or one named that does not
# answer. It must say so in German and English and end with exit code 1, not abort inside Qt.
#   cmake -DPROGRAM=... [-DX11_DISPLAY=...] [-DWAYLAND_SOCKET_NAME=... -DRUNTIME_DIR=...]
#         -P without_display.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
if(DEFINED X11_DISPLAY)
    set(ENV{DISPLAY} "${X11_DISPLAY}")
endif()
if(DEFINED WAYLAND_SOCKET_NAME)
    set(ENV{WAYLAND_DISPLAY} "${WAYLAND_SOCKET_NAME}")
    set(ENV{XDG_RUNTIME_DIR} "${RUNTIME_DIR}")
endif()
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
