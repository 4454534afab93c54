# Every flag the program's --help lists has its entry in the manual page (desktop/tamborly.6),
# so a new flag cannot ship undocumented there.
#
#   cmake -DPROGRAM=.../tamborly -DMANUAL=desktop/tamborly.6 -P cmake/check-manual.cmake
cmake_minimum_required(VERSION 3.22)

execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "'${PROGRAM} --help' failed")
endif()
file(READ "${MANUAL}" manual)
string(REGEX MATCHALL "--[a-z][a-z-]*" flags "${help}")
list(REMOVE_DUPLICATES flags)
set(missing)
foreach(flag IN LISTS flags)
  string(REPLACE "-" "\\-" written "${flag}")  # roff writes a hyphen-minus as \-
  string(FIND "${manual}" "${written}" at)
  if(at EQUAL -1)
    list(APPEND missing "${flag}")
  endif()
endforeach()
list(LENGTH flags count)
if(missing)
  message(FATAL_ERROR "${MANUAL} lacks: ${missing}")
endif()
message(STATUS "all ${count} flags of --help are in ${MANUAL}")
