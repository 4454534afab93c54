# Builds the game's sounds at build time from the recipes in assets/: every
# assets/sounds/NAME.sh becomes OUT_DIR/sounds/NAME.ogg, and every line of
# assets/voices/lines.tsv (clip<TAB>text) becomes OUT_DIR/voices/CLIP_0.ogg (the lady's
# voice) and CLIP_1.ogg (everyone else's). Each other language's catalogue
# (assets/languages/<code>.po) translates the lines (context "customer voice"); they become
# OUT_DIR/voices/<code>/CLIP_0.ogg and CLIP_1.ogg, in espeak-ng's voice for that language.
# Nothing is downloaded: sox synthesises the effects and music, espeak-ng speaks the lines.
#
#   include(cmake/sounds.cmake)
#   tamborly_add_sounds(${CMAKE_BINARY_DIR}/assets)   # adds the ALL target tamborly_sounds
#
# Each clip depends only on its own recipe (and, for a voice, on its own text), so editing
# one recipe or one line rebuilds only that clip.

include_guard(GLOBAL)

# Resolved here: inside the function CMAKE_CURRENT_LIST_DIR is the caller's folder.
get_filename_component(TAMBORLY_SOUND_ASSETS "${CMAKE_CURRENT_LIST_DIR}/../assets" ABSOLUTE)

# The voice numbers the game passes: 0 the lady customer, 1 every other customer.
set(TAMBORLY_VOICE_NUMBERS 0 1)
# The languages besides English whose customers speak: their catalogues' codes.
set(TAMBORLY_VOICE_LANGUAGES es pt_BR fr de id)

function(_tamborly_require_program variable program debian_package)
  find_program(${variable} ${program})
  if(NOT ${variable})
    message(FATAL_ERROR
      "'${program}' was not found; it builds the game's sounds. "
      "Install the Debian package: apt-get install ${debian_package}")
  endif()
endfunction()

# One clip: the recipe writes next to the output and the result is renamed into place,
# so a recipe that fails half-way never leaves a clip that looks up to date.
function(_tamborly_add_clip output comment)
  cmake_parse_arguments(PARSE_ARGV 2 clip "" "" "COMMAND;DEPENDS")
  get_filename_component(folder "${output}" DIRECTORY)
  get_filename_component(stem "${output}" NAME_WLE)
  set(partial "${folder}/${stem}.part.ogg")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND ${clip_COMMAND} "${partial}"
    COMMAND "${CMAKE_COMMAND}" -E rename "${partial}" "${output}"
    DEPENDS ${clip_DEPENDS}
    COMMENT "${comment}"
    VERBATIM)
endfunction()

# Reads lines.tsv into CLIPS (the clip names, in file order) and TEXT_<clip> in the
# caller's scope. A malformed line stops the configure step with its line number.
function(_tamborly_read_voice_lines file)
  file(STRINGS "${file}" lines ENCODING UTF-8)
  file(READ "${file}" content)
  if(content MATCHES ";")
    message(FATAL_ERROR "${file}: a ';' cannot be passed through the build; reword the line")
  endif()
  set(clips)
  set(folded_clips)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z0-9_]+)\t([^\t]*[^\t ][^\t]*)$")
      message(FATAL_ERROR
        "${file}:${number}: expected 'clip<TAB>text' (clip: letters, digits, '_'), got '${line}'")
    endif()
    set(clip "${CMAKE_MATCH_1}")
    # Compared without case: on a case-blind file system two such clips share one file.
    string(TOLOWER "${clip}" folded)
    if(folded IN_LIST folded_clips)
      message(FATAL_ERROR "${file}:${number}: clip '${clip}' is listed twice")
    endif()
    list(APPEND folded_clips "${folded}")
    list(APPEND clips "${clip}")
    set(TEXT_${clip} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  endforeach()
  set(CLIPS "${clips}" PARENT_SCOPE)
endfunction()

function(_tamborly_add_effects out_dir outputs_variable)
  file(GLOB recipes CONFIGURE_DEPENDS "${TAMBORLY_SOUND_ASSETS}/sounds/*.sh")
  set(outputs)
  foreach(recipe IN LISTS recipes)
    get_filename_component(name "${recipe}" NAME_WLE)
    set(output "${out_dir}/sounds/${name}.ogg")
    _tamborly_add_clip("${output}" "Sound ${name}"
      COMMAND sh "${recipe}"
      DEPENDS "${recipe}" "${TAMBORLY_SOUND_ASSETS}/sounds/common/start.sh")
    list(APPEND outputs "${output}")
  endforeach()
  set(${outputs_variable} "${outputs}" PARENT_SCOPE)
endfunction()

# Reads the "customer voice" translations of languages/<language>.po into TRANSLATED_<md5 of
# the English line> in the caller's scope (gettext's msgcat writes each string on one line).
function(_tamborly_read_translated_voices language)
  set(catalogue "${TAMBORLY_SOUND_ASSETS}/languages/${language}.po")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${catalogue}")
  execute_process(COMMAND "${TAMBORLY_MSGCAT}" --no-wrap --no-location "${catalogue}"
                  OUTPUT_VARIABLE content RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${catalogue}: msgcat cannot read it: ${errors}")
  endif()
  string(REPLACE ";" "<semicolon>" content "${content}")  # the header's plural rule has them
  string(REPLACE "\n" ";" lines "${content}")
  set(in_voice FALSE)
  set(english "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "msgctxt \"customer voice\"")
      set(in_voice TRUE)
    elseif(in_voice AND line MATCHES "^msgid \"(.*)\"$")
      set(english "${CMAKE_MATCH_1}")
    elseif(in_voice AND line MATCHES "^msgstr \"(.*)\"$")
      string(REPLACE "\\\"" "\"" spoken "${CMAKE_MATCH_1}")
      string(REPLACE "\\\"" "\"" english "${english}")
      if(spoken MATCHES "<semicolon>")
        message(FATAL_ERROR "${catalogue}: the line for '${english}' has a ';', which cannot be passed through the build; reword it")
      endif()
      string(MD5 key "${english}")
      set(TRANSLATED_${key} "${spoken}" PARENT_SCOPE)
      set(in_voice FALSE)
    elseif(line MATCHES "^msgctxt ")
      set(in_voice FALSE)
    endif()
  endforeach()
endfunction()

function(_tamborly_add_voices out_dir outputs_variable)
  set(lines_file "${TAMBORLY_SOUND_ASSETS}/voices/lines.tsv")
  set(speak "${TAMBORLY_SOUND_ASSETS}/voices/speak.sh")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${lines_file}")
  _tamborly_read_voice_lines("${lines_file}")

  # Each line's text is kept in a file of its own that is rewritten only when the text
  # changes: that file is what a clip depends on, whatever the generator.
  set(text_dir "${CMAKE_CURRENT_BINARY_DIR}/tamborly_voice_lines")
  set(outputs)
  foreach(clip IN LISTS CLIPS)
    set(text_file "${text_dir}/${clip}.txt")
    file(WRITE "${text_file}.new" "${TEXT_${clip}}\n")
    file(COPY_FILE "${text_file}.new" "${text_file}" ONLY_IF_DIFFERENT)
    file(REMOVE "${text_file}.new")
    foreach(voice IN LISTS TAMBORLY_VOICE_NUMBERS)
      set(output "${out_dir}/voices/${clip}_${voice}.ogg")
      _tamborly_add_clip("${output}" "Voice ${clip} (${voice})"
        COMMAND sh "${speak}" ${voice} "${TEXT_${clip}}"
        DEPENDS "${speak}" "${text_file}")
      list(APPEND outputs "${output}")
    endforeach()
  endforeach()

  # The other languages: a line the catalogue does not translate is heard in English.
  foreach(language IN LISTS TAMBORLY_VOICE_LANGUAGES)
    _tamborly_read_translated_voices(${language})
    foreach(clip IN LISTS CLIPS)
      string(MD5 key "${TEXT_${clip}}")
      if(NOT DEFINED TRANSLATED_${key} OR TRANSLATED_${key} STREQUAL "")
        continue()
      endif()
      set(text_file "${text_dir}/${language}/${clip}.txt")
      file(WRITE "${text_file}.new" "${TRANSLATED_${key}}\n")
      file(COPY_FILE "${text_file}.new" "${text_file}" ONLY_IF_DIFFERENT)
      file(REMOVE "${text_file}.new")
      foreach(voice IN LISTS TAMBORLY_VOICE_NUMBERS)
        set(output "${out_dir}/voices/${language}/${clip}_${voice}.ogg")
        _tamborly_add_clip("${output}" "Voice ${clip} (${voice}, ${language})"
          COMMAND sh "${speak}" ${voice} "${TRANSLATED_${key}}" ${language}
          DEPENDS "${speak}" "${text_file}")
        list(APPEND outputs "${output}")
      endforeach()
    endforeach()
  endforeach()
  set(${outputs_variable} "${outputs}" PARENT_SCOPE)
endfunction()

function(tamborly_add_sounds OUT_DIR)
  _tamborly_require_program(TAMBORLY_SOX sox sox)
  _tamborly_require_program(TAMBORLY_ESPEAK_NG espeak-ng espeak-ng)
  _tamborly_require_program(TAMBORLY_MSGCAT msgcat gettext)
  _tamborly_add_effects("${OUT_DIR}" effects)
  _tamborly_add_voices("${OUT_DIR}" voices)
  add_custom_target(tamborly_sounds ALL DEPENDS ${effects} ${voices})
endfunction()
