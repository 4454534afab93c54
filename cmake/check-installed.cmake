# The game installed into a prefix of its own runs from another folder and reads its assets
# from that prefix, not from the build tree it was built in.
#
#   cmake -DBUILD_DIR=... -DPREFIX=... -P cmake/check-installed.cmake
cmake_minimum_required(VERSION 3.22)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed")
endif()
set(elsewhere "${PREFIX}/elsewhere")
file(MAKE_DIRECTORY "${elsewhere}")
execute_process(COMMAND "${PREFIX}/games/tamborly" --headless --level 1 --seconds 2 --store :memory: --verbose
                         --screenshot shot.png
                WORKING_DIRECTORY "${elsewhere}" OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
file(REAL_PATH "${PREFIX}/share/games/tamborly" data)
string(FIND "${output}" "assets from '${data}/'" at)
if(NOT result EQUAL 0 OR at EQUAL -1 OR NOT EXISTS "${elsewhere}/shot.png")
  message(FATAL_ERROR "the installed game (exit ${result}) did not read its assets from ${data}:\n${output}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "the game installed in ${PREFIX} read its assets from ${data}")
