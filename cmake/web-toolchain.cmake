# The browser build's toolchain: Debian's Emscripten, finding libraries only in the prefix
# that scripts/web-deps builds (never the machine's own, which are not WebAssembly).
set(TAMBORLY_EMSCRIPTEN_ROOT /usr/share/emscripten)
if(NOT EXISTS "${TAMBORLY_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "Emscripten is not installed; run scripts/web-deps")
endif()
get_filename_component(TAMBORLY_WEB_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/web-deps" ABSOLUTE)
set(TAMBORLY_WEB_PREFIX "${TAMBORLY_WEB_DEPS}/prefix")

# Debian's compiler cache is read-only; ours is a copy that missing libraries can be built
# into. Optimised links run node tools from Debian's node modules.
set(ENV{EM_CACHE} "${TAMBORLY_WEB_DEPS}/em-cache")
set(ENV{EM_FROZEN_CACHE} "")
set(ENV{NODE_PATH} "/usr/share/nodejs")
include("${TAMBORLY_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

if(NOT EXISTS "${TAMBORLY_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "The browser build's libraries are missing; run scripts/web-deps")
endif()
# First, before the compiler's own sysroot: that one holds stand-ins for its SDL port.
list(PREPEND CMAKE_FIND_ROOT_PATH "${TAMBORLY_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${TAMBORLY_WEB_PREFIX}")
