# check-floors.cmake - fails when a source folder includes a folder above it or has no floor.
#   cmake -DSOURCE_DIR=<src> -DFLOORS="platform;navigation;..." [-DREADME=<README.md>] -P check-floors.cmake
# FLOORS lists the folders lowest first; a file may include its own folder and any below it.
# A folder missing from FLOORS fails too, so a new one gets its place on purpose. With README,
# the folders its layout lists (lines starting "src/<folder>/") must come in the same order.

if(NOT SOURCE_DIR OR NOT FLOORS)
  message(FATAL_ERROR "check-floors: SOURCE_DIR and FLOORS are required")
endif()

# Relative paths are taken from the working directory: IS_DIRECTORY holds only for full ones.
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
if(README)
  get_filename_component(README "${README}" ABSOLUTE)
endif()

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(faults)
set(checked 0)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  list(FIND FLOORS ${folder} floor)
  if(floor EQUAL -1)
    list(APPEND faults "${folder}/ has no floor: add it to TAMBORLY_FLOORS and to README.md's layout")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*$" "\\1" target "${line}")
      list(FIND FLOORS ${target} target_floor)
      if(target_floor GREATER floor)
        list(APPEND faults "${source} (${folder}) includes ${target}/, a floor above it")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  list(APPEND faults "no source files under ${SOURCE_DIR}: nothing was checked")
endif()

if(README)
  file(STRINGS ${README} layout_lines REGEX "^src/[a-z_]+/")
  set(listed)
  foreach(line IN LISTS layout_lines)
    string(REGEX REPLACE "^src/([a-z_]+)/.*$" "\\1" folder "${line}")
    list(FIND listed ${folder} seen)
    if(seen EQUAL -1)
      list(APPEND listed ${folder})
    endif()
  endforeach()
  if(NOT listed STREQUAL FLOORS)
    list(JOIN listed " " listed_text)
    list(APPEND faults "README.md's layout lists the folders as ${listed_text}: not the floors' order")
  endif()
endif()

if(faults)
  list(JOIN faults "\n  " report)
  list(JOIN FLOORS " " floors_text)
  message(FATAL_ERROR "Folders must include only their own folder and those below it "
                      "(lowest first: ${floors_text}):\n  ${report}")
endif()
message(STATUS "check-floors: every include of ${checked} files points down")
