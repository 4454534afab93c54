# check-game-wide-reset.cmake - fails when a piece of game-wide state is missing from the one
# reset, app::resetGameWideState() (src/app/GameWideState.cpp).
#   cmake -DOBJDUMP=<objdump> -DLIBRARIES="a.a;b.a" -DSOURCE_DIR=<src> -DRESET=<GameWideState.cpp> -P ...
# The compiler knows every object of static storage that can change: the writable data (.data,
# .bss) of the game's libraries. Each one of ours (namespaces platform and tamborly) must be
# either
#   - a class's static field named in the reset as Class::field (Singleton<T>'s as T::field),
#   - declared const or constexpr (scene data built once, at first use), or
#   - marked on its declaration line: "// reset by <call>" where the reset holds <call>, or
#     "// outlives games: <why>" for what is the process's, not a game's (caches, test hooks).

cmake_policy(VERSION 3.20)

foreach(required OBJDUMP LIBRARIES SOURCE_DIR RESET)
  if(NOT ${required})
    message(FATAL_ERROR "check-game-wide-reset: ${required} is required")
  endif()
endforeach()

file(READ ${RESET} reset_text)
string(REGEX MATCH "void resetGameWideState\\(\\)[^\n]*\n(.*)" reset_body "${reset_text}")
if(NOT reset_body)
  message(FATAL_ERROR "check-game-wide-reset: no resetGameWideState() in ${RESET}")
endif()
string(REGEX REPLACE "//[^\n]*" "" reset_body "${reset_body}")  # a name in a comment resets nothing

file(GLOB_RECURSE all_sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.h)

# The source lines that may declare `name`: in `files`, lines naming it as a word.
function(declaration_lines out name files)
  set(found)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
    foreach(line IN LISTS lines)
      if(line MATCHES "(static|constexpr|const|inline|outlives games|reset by)" AND NOT line MATCHES "^[ \t]*(//|return|if|for|while)")
        list(APPEND found "${line}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(faults)
set(checked 0)
foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${OBJDUMP} -t -C ${library} OUTPUT_VARIABLE table RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "check-game-wide-reset: ${OBJDUMP} cannot read ${library}")
  endif()
  string(REPLACE ";" "\\;" table "${table}")
  string(REPLACE "\n" ";" table "${table}")
  set(object "")
  foreach(row IN LISTS table)
    if(row MATCHES "^([^ \t]+)\\.o:[ \t]+file format")
      set(object "${CMAKE_MATCH_1}")
      continue()
    endif()
    # writable data only: .data.rel.ro is const data that needed relocations
    if(NOT row MATCHES "[ \t]O[ \t]+\\.(bss|data)" OR row MATCHES "\\.data\\.rel\\.ro")
      continue()
    endif()
    string(REGEX REPLACE "^.*[ \t][0-9a-f]+[ \t]+" "" symbol "${row}")
    if(NOT symbol MATCHES "^(platform|tamborly)::" OR symbol MATCHES "^guard variable|::methods\\(\\) const::namedMethods$")
      continue()
    endif()
    list(APPEND symbols "${symbol}|${object}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES symbols)
set(seen_symbols)

foreach(entry IN LISTS symbols)
  string(REGEX MATCH "^(.*)\\|(.*)$" _ "${entry}")
  set(symbol "${CMAKE_MATCH_1}")
  get_filename_component(unit "${CMAKE_MATCH_2}" NAME_WE)
  if(symbol IN_LIST seen_symbols)
    continue()  # a class's field is in every unit that uses it
  endif()
  list(APPEND seen_symbols "${symbol}")
  math(EXPR checked "${checked} + 1")
  string(REGEX REPLACE "\\(anonymous namespace\\)::" "" plain "${symbol}")
  string(REGEX REPLACE "\\([^()]*\\)( const)?" "()" plain "${plain}")        # f(int)::x -> f()::x
  string(REGEX REPLACE "(\\[abi:[a-z0-9]+\\])" "" plain "${plain}")
  string(REGEX MATCH "[A-Za-z0-9_]+$" name "${plain}")
  string(REGEX REPLACE "::[A-Za-z0-9_]+$" "" owner "${plain}")
  string(REGEX REPLACE "^.*Singleton<[a-z:]*([A-Za-z0-9_]+)>$" "\\1" owner "${owner}")
  string(REGEX REPLACE "^.*::" "" owner "${owner}")
  # A class's field named in the reset.
  string(REGEX MATCH "(^|[^A-Za-z0-9_])${owner}::${name}([^A-Za-z0-9_]|$)" in_reset "${reset_body}")
  if(in_reset AND NOT owner MATCHES "\\(\\)$")
    continue()
  endif()
  # Its declaration: in the unit that holds it, or the header of the class that owns it.
  # Files named for the unit, or for a class on the way to the field (snake_case for the
  # engine's own files): a template's field is declared in the template's header.
  string(REGEX REPLACE "<[^<>]*>" "" path "${plain}")
  string(REGEX REPLACE "<[^<>]*>" "" path "${path}")
  string(REPLACE "::" ";" stems "${path}")
  list(APPEND stems ${unit})
  set(wanted)
  foreach(stem IN LISTS stems)
    string(REGEX REPLACE "\\(\\)$" "" stem "${stem}")
    string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" snake "${stem}")
    string(TOLOWER "${snake}" snake)
    list(APPEND wanted ${stem} ${snake})
  endforeach()
  set(files)
  foreach(source IN LISTS all_sources)
    get_filename_component(stem "${source}" NAME_WE)
    if(stem IN_LIST wanted)
      list(APPEND files ${source})
    endif()
  endforeach()
  declaration_lines(lines "${name}" "${files}")
  set(settled FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "outlives games:" OR line MATCHES "(const|constexpr)[^=;]*(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
      set(settled TRUE)
    elseif(line MATCHES "reset by ([^;]*[^; ])")
      string(FIND "${reset_body}" "${CMAKE_MATCH_1}" at)
      if(NOT at EQUAL -1)
        set(settled TRUE)
      endif()
    endif()
  endforeach()
  if(NOT settled)
    list(APPEND faults "${plain} (${unit}): give it its line in resetGameWideState(), or mark its declaration \"// reset by <call>\" or \"// outlives games: <why>\"")
  endif()
endforeach()

if(checked EQUAL 0)
  list(APPEND faults "no static data found in ${LIBRARIES}: nothing was checked")
endif()
if(faults)
  list(JOIN faults "\n  " report)
  message(FATAL_ERROR "Game-wide state the reset leaves alone:\n  ${report}")
endif()
message(STATUS "check-game-wide-reset: ${checked} pieces of static data, each reset or settled")
