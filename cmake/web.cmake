# The browser build (cmake --preset web): the game as tamborly.html, .js, .wasm and .data.
# Read right after project() through CMAKE_PROJECT_INCLUDE, so the project's own files stay as
# they are; the link is set up once the whole project has been read and the game target and
# its sounds exist.
include_guard(GLOBAL)

if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "cmake/web.cmake belongs to the browser build: cmake --preset web")
endif()

set(CMAKE_EXECUTABLE_SUFFIX ".html")

# Every compile and link sees the toolchain's environment, so a plain `cmake --build build/web`
# works as well as the preset.
set(_tamborly_web_environment "${CMAKE_COMMAND}" -E env "EM_CACHE=$ENV{EM_CACHE}" "EM_FROZEN_CACHE="
    "NODE_PATH=$ENV{NODE_PATH}")
set(CMAKE_CXX_COMPILER_LAUNCHER ${_tamborly_web_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${_tamborly_web_environment})

# The page downloads the code: optimised for size. The frame's own work is small beside what
# the browser does for it, and the libraries (scripts/web-deps) are built for size as well.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Oz>)
add_link_options($<$<NOT:$<CONFIG:Debug>>:-Oz>)

# Optimised across the game's own files at the link, which drops code no call reaches and
# inlines across them: about 20 KB less of the download, for a link twice as long.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-flto>)
add_link_options($<$<NOT:$<CONFIG:Debug>>:-flto>)

# Routines hand over by symmetric transfer, a tail call that only unoptimised code leaves to
# the engine; optimised builds run without wasm tail calls, which older phone browsers lack.
add_compile_options($<$<CONFIG:Debug>:-mtail-call>)
add_link_options($<$<CONFIG:Debug>:-mtail-call>)

# What this C++ library lacks, given to every source; its coroutines are still experimental.
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/float_from_chars.hpp"
                    -Wno-deprecated-experimental-coroutine)

# The game catches exceptions (the store's faults, bad data); the browser's own exception
# handling is smaller and faster than Emscripten's emulation of it.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# SDL2_image's installed package asks for libpng even though its own decoder reads PNG.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

find_program(TAMBORLY_FONT_SUBSETTER pyftsubset)
if(NOT TAMBORLY_FONT_SUBSETTER)
  message(FATAL_ERROR "'pyftsubset' was not found; run scripts/web-deps (Debian package fonttools)")
endif()

find_program(TAMBORLY_SVG_RENDERER rsvg-convert)
if(NOT TAMBORLY_SVG_RENDERER)
  message(FATAL_ERROR "'rsvg-convert' was not found; run scripts/web-deps (Debian package librsvg2-bin)")
endif()

function(_tamborly_web_link)
  # The SDL libraries were built static, and name their targets so; the project asks by the
  # plain names.
  foreach(library SDL2 SDL2_image SDL2_ttf SDL2_mixer)
    if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
      add_library(${library}::${library} ALIAS ${library}::${library}-static)
    endif()
  endforeach()

  set(staging "${CMAKE_BINARY_DIR}/web-assets")
  set(stamp "${staging}/packed.stamp")
  add_custom_target(tamborly_web_assets
    COMMAND "${CMAKE_COMMAND}"
      "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "-DBUILT_ASSETS=${CMAKE_BINARY_DIR}/assets"
      "-DOUT=${staging}"
      "-DSTAMP=${stamp}"
      "-DSOX=${TAMBORLY_SOX}"
      "-DFONT_SUBSETTER=${TAMBORLY_FONT_SUBSETTER}"
      -P "${CMAKE_SOURCE_DIR}/cmake/web-assets.cmake"
    BYPRODUCTS "${stamp}"
    COMMENT "Staging pictures, sounds and fonts for the browser"
    VERBATIM)
  add_dependencies(tamborly_web_assets tamborly_sounds)
  add_dependencies(tamborly tamborly_web_assets)

  # Two names need a '$', which no build tool passes through untouched: a response file.
  set(library_functions "${CMAKE_BINARY_DIR}/web-library-functions.rsp")
  file(WRITE "${library_functions}"
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")

  set(shell "${CMAKE_SOURCE_DIR}/web/shell.html")
  set_property(TARGET tamborly APPEND PROPERTY LINK_DEPENDS "${stamp}" "${shell}" "${CMAKE_SOURCE_DIR}/web/canvas_pixels.js"
    "${CMAKE_SOURCE_DIR}/web/service-worker.js" "${CMAKE_SOURCE_DIR}/web/tamborly.webmanifest"
    "${CMAKE_SOURCE_DIR}/cmake/web-offline.cmake")
  target_link_options(tamborly PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=ccall
    # SDL's renderer draws with WebGL 1 alone: enabling every extension the browser offers, one
    # by one, only slows the start on a slow phone.
    -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
    -lidbfs.js
    "--shell-file=${shell}"
    "--js-library=${CMAKE_SOURCE_DIR}/web/canvas_pixels.js"
    "SHELL:--preload-file ${staging}/assets@/assets"
    # The game opens its display face where Debian keeps it.
    "SHELL:--preload-file ${staging}/fonts@/usr/share/fonts/opentype/dosis"
    "@${library_functions}"
    # tamborly.html.symbols, the names of the code's functions by number (never downloaded), so
    # that a profile of the page (tests/web/speed.mjs --profile) reads as the game's functions.
    --emit-symbol-map)

  # The manifest, its icons, the page's own pictures and the service worker sit next to it.
  add_custom_command(TARGET tamborly POST_BUILD
    COMMAND "${CMAKE_COMMAND}"
      "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}"
      "-DBUILD_DIR=${CMAKE_BINARY_DIR}"
      "-DSVG_RENDERER=${TAMBORLY_SVG_RENDERER}"
      -P "${CMAKE_SOURCE_DIR}/cmake/web-offline.cmake"
    COMMENT "Writing the manifest, the icons and the service worker"
    VERBATIM)
endfunction()

cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _tamborly_web_link)
