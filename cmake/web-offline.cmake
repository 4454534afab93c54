# The browser build's installable, offline side, run as a script after each link:
#
#   BUILD_DIR/tamborly.webmanifest, turn-phone.svg, icon.svg   copied from web/ and the art
#   BUILD_DIR/icon-192.png, icon-512.png   the burger picture on the palette's orange, drawn
#                                          with rsvg-convert (only when the picture changed)
#   BUILD_DIR/later/  what the game fetches only when first wanted (each kitchen's music)
#   BUILD_DIR/tamborly.html   the sizes of its code and data written in, for its download bar
#   BUILD_DIR/sw.js   the service worker, whose version is a hash of every file it keeps
#   BUILD_DIR/served-files.txt   every file a host serves, one a line (paths from BUILD_DIR)
#
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DSVG_RENDERER=... -P cmake/web-offline.cmake

cmake_minimum_required(VERSION 3.22)

foreach(required SOURCE_DIR BUILD_DIR SVG_RENDERER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "web-offline.cmake: -D${required}=... is required")
  endif()
endforeach()

set(art "${SOURCE_DIR}/assets/pictures/MeatBurger.svg")

# What the first visit fetches besides the worker itself, and so what it keeps.
set(offline_files tamborly.html tamborly.js tamborly.wasm tamborly.data tamborly.webmanifest
    icon.svg icon-192.png icon-512.png turn-phone.svg)

file(COPY_FILE "${SOURCE_DIR}/web/tamborly.webmanifest" "${BUILD_DIR}/tamborly.webmanifest" ONLY_IF_DIFFERENT)
file(COPY_FILE "${SOURCE_DIR}/web/turn-phone.svg" "${BUILD_DIR}/turn-phone.svg" ONLY_IF_DIFFERENT)
file(COPY_FILE "${art}" "${BUILD_DIR}/icon.svg" ONLY_IF_DIFFERENT)

# The picture, as it is, nested in a square of the palette's orange, within the middle 64 %
# (inside the circle that a phone's round mask keeps).
function(_draw_icons)
  set(square "${BUILD_DIR}/web-icon/icon.svg")
  file(MAKE_DIRECTORY "${BUILD_DIR}/web-icon")
  if(EXISTS "${square}" AND NOT "${art}" IS_NEWER_THAN "${square}" AND NOT "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${square}")
    return()
  endif()
  file(READ "${art}" picture)
  string(REGEX REPLACE "^<svg([^>]*) width=\"[^\"]*\" height=\"[^\"]*\"" "<svg\\1 x=\"18\" y=\"18\" width=\"64\" height=\"64\"" nested "${picture}")
  if(nested STREQUAL picture)
    message(FATAL_ERROR "web-offline.cmake: '${art}' does not open with <svg ... width=\"..\" height=\"..\"")
  endif()
  file(WRITE "${square}.part"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
    "<rect width=\"100\" height=\"100\" fill=\"#ff9a2e\"/>${nested}</svg>\n")
  foreach(size 192 512)
    execute_process(COMMAND "${SVG_RENDERER}" -w ${size} -h ${size} -o "${BUILD_DIR}/icon-${size}.png" "${square}.part"
      RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "web-offline.cmake: the ${size} px icon could not be drawn: ${errors}")
    endif()
  endforeach()
  file(RENAME "${square}.part" "${square}")
endfunction()
_draw_icons()

# The page fills its download bar by the bytes of the code and the data it fetches: their sizes,
# written into the page where it asks for them.
function(_write_download_sizes)
  file(READ "${BUILD_DIR}/tamborly.html" page)
  if(NOT page MATCHES "@TAMBORLY_DOWNLOAD_BYTES@")
    return()  # already written after this link
  endif()
  file(SIZE "${BUILD_DIR}/tamborly.wasm" code)
  file(SIZE "${BUILD_DIR}/tamborly.data" data)
  string(REPLACE "@TAMBORLY_DOWNLOAD_BYTES@" "{&quot;tamborly.wasm&quot;: ${code}, &quot;tamborly.data&quot;: ${data}}" page "${page}")
  file(WRITE "${BUILD_DIR}/tamborly.html" "${page}")
endfunction()
_write_download_sizes()

set(hashes "")
set(quoted "")
foreach(name IN LISTS offline_files)
  file(SHA256 "${BUILD_DIR}/${name}" hash)
  string(APPEND hashes "${name} ${hash}\n")
  list(APPEND quoted "\"${name}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 TAMBORLY_BUILD_VERSION)
list(JOIN quoted ", " TAMBORLY_OFFLINE_FILES)
# Each kitchen's music, beside the page: fetched by the game when first wanted, and kept by the
# worker from then on, not by the first visit.
if(EXISTS "${BUILD_DIR}/web-assets/later")
  file(COPY "${BUILD_DIR}/web-assets/later/" DESTINATION "${BUILD_DIR}/later")
endif()

configure_file("${SOURCE_DIR}/web/service-worker.js" "${BUILD_DIR}/sw.js" @ONLY)

# What a host serves: the files the worker keeps, the worker, and what the game fetches later
# (make web-dist packs them).
file(GLOB_RECURSE later RELATIVE "${BUILD_DIR}" "${BUILD_DIR}/later/*")
list(SORT later)
set(served ${offline_files} sw.js ${later})
list(JOIN served "\n" served)
file(WRITE "${BUILD_DIR}/served-files.txt" "${served}\n")
