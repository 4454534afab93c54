# The menu entry in every language of the game's catalogues: desktop/org.tamborly.game.desktop.in
# with each language's GenericName, Comment and Keywords merged in by gettext's msgfmt.
#
#   cmake -DTEMPLATE=... -DCATALOGUES=assets/languages -DOUT=... -DMSGFMT=... -P cmake/desktop-entry.cmake
cmake_minimum_required(VERSION 3.22)

file(GLOB catalogues "${CATALOGUES}/*.po")
list(SORT catalogues)
set(merged "${OUT}.part")
file(COPY_FILE "${TEMPLATE}" "${merged}")
foreach(catalogue IN LISTS catalogues)
  get_filename_component(language "${catalogue}" NAME_WE)
  if(language STREQUAL "en")
    continue()  # the template's own words
  endif()
  execute_process(COMMAND "${MSGFMT}" --desktop "--template=${merged}" -l "${language}" -o "${merged}.next" "${catalogue}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-entry.cmake: msgfmt could not merge ${catalogue}: ${errors}")
  endif()
  file(RENAME "${merged}.next" "${merged}")
endforeach()
file(RENAME "${merged}" "${OUT}")
