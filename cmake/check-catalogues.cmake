# check-catalogues.cmake - fails when a translation catalogue is malformed, when a text the code
# shows (tr("...") in the sources) is missing from the English catalogue, or when a language's
# catalogue leaves an English entry untranslated.
#   cmake -DSOURCE_DIR=<src> -DCATALOGUES=<assets/languages> [-DWORK_DIR=<dir>] -P check-catalogues.cmake
# gettext's own tools do the work: msgfmt --check, xgettext and msgcmp.

cmake_policy(SET CMP0007 NEW)  # keep the empty lines of a file split into a list

if(NOT SOURCE_DIR OR NOT CATALOGUES)
  message(FATAL_ERROR "check-catalogues: SOURCE_DIR and CATALOGUES are required")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
get_filename_component(CATALOGUES "${CATALOGUES}" ABSOLUTE)
if(NOT WORK_DIR)
  set(WORK_DIR "${CMAKE_CURRENT_BINARY_DIR}")
endif()
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(tool msgfmt xgettext msgcmp)
  find_program(${tool}_program ${tool})
  if(NOT ${tool}_program)
    message(FATAL_ERROR "check-catalogues: '${tool}' is missing; install Debian's gettext")
  endif()
endforeach()

set(faults)
file(GLOB catalogues "${CATALOGUES}/*.po")
set(english "${CATALOGUES}/en.po")
if(NOT EXISTS "${english}")
  list(APPEND faults "there is no English catalogue ${english}")
endif()

foreach(catalogue IN LISTS catalogues)
  execute_process(COMMAND ${msgfmt_program} --check -o /dev/null "${catalogue}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    list(APPEND faults "msgfmt --check fails on ${catalogue}:\n${errors}")
  endif()
endforeach()

# Every text the sources hand to tr() or trIn() is in the English catalogue.
file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.hpp")
list(SORT sources)
set(extracted "${WORK_DIR}/texts-in-code.pot")
execute_process(COMMAND ${xgettext_program} --language=C++ --from-code=UTF-8 --keyword= --keyword=tr:1,1t --keyword=tr:1,2,3t
                        --keyword=trIn:1c,2 --omit-header -o "${extracted}" ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  list(APPEND faults "xgettext could not read the sources:\n${errors}")
elseif(EXISTS "${extracted}" AND EXISTS "${english}")
  execute_process(COMMAND ${msgcmp_program} --use-untranslated "${english}" "${extracted}"
                  RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    # msgcmp names the extracted entry's line: show where the code has it and its text.
    file(READ "${extracted}" pot)
    string(REPLACE ";" "," pot "${pot}")
    string(REPLACE "\n" ";" pot "${pot}")
    string(REGEX MATCHALL "texts-in-code.pot:[0-9]+: this message is used but not defined" missing "${errors}")
    set(named)
    foreach(line IN LISTS missing)
      string(REGEX MATCH ":([0-9]+):" ignored "${line}")
      math(EXPR at "${CMAKE_MATCH_1} - 1")  # lines count from 1, the list from 0
      # Back from the line msgcmp names to the entry's msgid and the "#:" place before it.
      set(text "")
      set(where "")
      while(at GREATER_EQUAL 0)
        list(GET pot ${at} candidate)
        if(candidate MATCHES "^msgid ")
          set(text "${candidate}")
        elseif(candidate MATCHES "^#: ")
          set(where "${candidate}")
          break()
        endif()
        math(EXPR at "${at} - 1")
      endwhile()
      string(APPEND named "\n  ${text}   (${where})")
    endforeach()
    list(APPEND faults "texts in code that the English catalogue lacks (add them to ${english} and every language's file):${named}")
  endif()
endif()

# Every other language translates every English entry.
foreach(catalogue IN LISTS catalogues)
  if(catalogue STREQUAL english)
    continue()
  endif()
  execute_process(COMMAND ${msgcmp_program} "${catalogue}" "${english}" RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    list(APPEND faults "${catalogue} leaves English texts untranslated:\n${errors}")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" message)
  message(FATAL_ERROR "${message}")
endif()
list(LENGTH catalogues count)
message(STATUS "check-catalogues: ${count} catalogues well formed and complete")
