# Stages what the browser build packs into tamborly.data, run as a script at build time:
#
#   OUT/assets/pictures   the SVG pictures and their manifest, as they are
#   OUT/assets/languages  the translation catalogues, their texts only
#   OUT/assets/sounds     the built effects and music, encoded again for a download
#   OUT/assets/voices     the built voice lines, encoded again at telephone quality
#   OUT/fonts             the game's display face, cut down to the characters its sources hold
#   OUT/later/sounds      each kitchen's music (music_*.ogg), left out of tamborly.data: the page
#                         serves them from later/ and the game fetches one when it is first wanted
#
# Only what is missing or older than its source is redone, and staged files whose source is
# gone are removed. STAMP is touched when anything changed, so the link runs again then only.
#
#   cmake -DSOURCE_DIR=... -DBUILT_ASSETS=... -DOUT=... -DSTAMP=... -DSOX=... \
#         -DFONT_SUBSETTER=... -P cmake/web-assets.cmake

cmake_minimum_required(VERSION 3.22)

foreach(required SOURCE_DIR BUILT_ASSETS OUT STAMP SOX FONT_SUBSETTER)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "web-assets.cmake: -D${required}=... is required")
  endif()
endforeach()

set(changed FALSE)

function(_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "web-assets.cmake: '${command}' failed: ${errors}")
  endif()
endfunction()

# Stale: missing, older than its source, or older than this script (whose options made it).
function(_is_stale output input result)
  if(NOT EXISTS "${output}" OR "${input}" IS_NEWER_THAN "${output}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${output}")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Removes files in FOLDER that are not in KEEP (full paths).
function(_remove_strays folder keep)
  file(GLOB staged "${folder}/*")
  foreach(file IN LISTS staged)
    if(NOT file IN_LIST keep)
      file(REMOVE "${file}")
      set(changed TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Files of the source tree's assets/ copied as they are into OUT/assets/<kind>.
function(_stage_as_they_are kind files)
  set(folder "${OUT}/assets/${kind}")
  file(MAKE_DIRECTORY "${folder}")
  set(staged)
  foreach(file IN LISTS files)
    get_filename_component(name "${file}" NAME)
    set(output "${folder}/${name}")
    list(APPEND staged "${output}")
    _is_stale("${output}" "${file}" stale)
    if(stale)
      file(COPY_FILE "${file}" "${output}")
      set(changed TRUE)
    endif()
  endforeach()
  _remove_strays("${folder}" "${staged}")
  set(changed ${changed} PARENT_SCOPE)
endfunction()

function(_stage_pictures)
  file(GLOB pictures "${SOURCE_DIR}/assets/pictures/*.svg")
  list(APPEND pictures "${SOURCE_DIR}/assets/pictures/manifest.json")
  _stage_as_they_are(pictures "${pictures}")
  set(changed ${changed} PARENT_SCOPE)
endfunction()

# The catalogues without what the game does not read in the page: the customers' lines (spoken
# at build time) and the comments for translators, so the first download carries only texts.
function(_stage_catalogues)
  find_program(msggrep_program msggrep)
  if(NOT msggrep_program)
    message(FATAL_ERROR "web-assets.cmake: 'msggrep' missing (Debian package gettext)")
  endif()
  set(folder "${OUT}/assets/languages")
  file(MAKE_DIRECTORY "${folder}")
  file(GLOB catalogues "${SOURCE_DIR}/assets/languages/*.po")
  set(staged)
  foreach(catalogue IN LISTS catalogues)
    get_filename_component(name "${catalogue}" NAME)
    set(output "${folder}/${name}")
    list(APPEND staged "${output}")
    _is_stale("${output}" "${catalogue}" stale)
    if(stale)
      _run("${msggrep_program}" --invert-match --msgctxt "--regexp=^customer voice$" --no-wrap -o "${output}.part" "${catalogue}")
      file(READ "${output}.part" text)
      string(REGEX REPLACE "^#[^\n]*\n" "" text "${text}")
      string(REGEX REPLACE "\n#[^\n]*" "" text "${text}")
      file(WRITE "${output}" "${text}")
      file(REMOVE "${output}.part")
      set(changed TRUE)
    endif()
  endforeach()
  _remove_strays("${folder}" "${staged}")
  set(changed ${changed} PARENT_SCOPE)
endfunction()

# Clips fetched only when first wanted, so the first download stays small.
set(later_clips "/music_[^/]*\\.ogg$")

# Every clip of one built folder through sox with the given options, into FOLDER (the packed
# assets or later/) as the clip is wanted at once or LATER; ALL_LATER: the whole folder later.
function(_stage_clips kind when)
  file(GLOB clips "${BUILT_ASSETS}/${kind}/*.ogg")
  list(FILTER clips EXCLUDE REGEX "\\.part\\.ogg$")  # a recipe half-way through
  if(when STREQUAL "ALL_LATER")
    set(folder "${OUT}/later/${kind}")
  elseif(when STREQUAL "LATER")
    set(folder "${OUT}/later/${kind}")
    list(FILTER clips INCLUDE REGEX "${later_clips}")
  else()
    set(folder "${OUT}/assets/${kind}")
    list(FILTER clips EXCLUDE REGEX "${later_clips}")
  endif()
  file(MAKE_DIRECTORY "${folder}")
  if(NOT clips)
    message(FATAL_ERROR "web-assets.cmake: no built ${kind} in ${BUILT_ASSETS}/${kind}")
  endif()
  set(staged)
  foreach(clip IN LISTS clips)
    get_filename_component(name "${clip}" NAME)
    set(output "${folder}/${name}")
    list(APPEND staged "${output}")
    _is_stale("${output}" "${clip}" stale)
    if(stale)
      _run("${SOX}" "${clip}" ${ARGN} "${output}.part.ogg")
      file(RENAME "${output}.part.ogg" "${output}")
      set(changed TRUE)
    endif()
  endforeach()
  _remove_strays("${folder}" "${staged}")
  set(changed ${changed} PARENT_SCOPE)
endfunction()

# The characters the fonts keep: printable ASCII and every character the sources and the
# translation catalogues hold, which is where every label's text comes from. The list is
# rewritten only when one of them changed.
function(_write_used_characters text_file)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.hpp" "${SOURCE_DIR}/assets/languages/*.po")
  set(stale FALSE)
  if(NOT EXISTS "${text_file}")
    set(stale TRUE)
  endif()
  foreach(source IN LISTS sources)
    if("${source}" IS_NEWER_THAN "${text_file}")
      set(stale TRUE)
    endif()
  endforeach()
  if(NOT stale)
    return()
  endif()
  set(text " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\n")
  foreach(source IN LISTS sources)
    file(READ "${source}" content)
    string(APPEND text "${content}")
  endforeach()
  file(WRITE "${text_file}.new" "${text}")
  file(RENAME "${text_file}.new" "${text_file}")
endfunction()

function(_stage_fonts)
  set(folder "${OUT}/fonts")
  file(MAKE_DIRECTORY "${folder}")
  set(text_file "${OUT}/used-characters.txt")
  _write_used_characters("${text_file}")
  set(staged)
  # Only the display face: the fallback serves where that is missing, and here it is not.
  foreach(name Dosis-ExtraBold.otf)
    set(font "/usr/share/fonts/opentype/dosis/${name}")
    if(NOT EXISTS "${font}")
      message(FATAL_ERROR "web-assets.cmake: '${font}' missing (Debian package fonts-dosis)")
    endif()
    set(output "${folder}/${name}")
    list(APPEND staged "${output}")
    _is_stale("${output}" "${font}" stale_font)
    _is_stale("${output}" "${text_file}" stale_text)
    if(stale_font OR stale_text)
      # Hints are left out: FreeType's own hinter draws these sizes as well, at a third of
      # the bytes.
      _run("${FONT_SUBSETTER}" "${font}" "--text-file=${text_file}" --no-hinting
           "--output-file=${output}.part")
      file(RENAME "${output}.part" "${output}")
      set(changed TRUE)
    endif()
  endforeach()
  _remove_strays("${folder}" "${staged}")
  set(changed ${changed} PARENT_SCOPE)
endfunction()

_stage_pictures()
_stage_catalogues()
# Effects and music at 22.05 kHz and Vorbis quality 0, all a phone's speaker gives back; the
# voices are short synthetic speech, at a telephone's 8 kHz and quality -1.
_stage_clips(sounds AT_ONCE -r 22050 -C 0)
_stage_clips(sounds LATER -r 22050 -C 0)
_stage_clips(voices AT_ONCE -r 8000 -C -1)
# Each other language's voices are fetched when the language is first chosen (or found).
file(GLOB voice_languages LIST_DIRECTORIES true RELATIVE "${BUILT_ASSETS}/voices" "${BUILT_ASSETS}/voices/*")
foreach(language IN LISTS voice_languages)
  if(IS_DIRECTORY "${BUILT_ASSETS}/voices/${language}")
    _stage_clips(voices/${language} ALL_LATER -r 8000 -C -1)
  endif()
endforeach()
_stage_fonts()

if(changed OR NOT EXISTS "${STAMP}")
  file(TOUCH "${STAMP}")
endif()
