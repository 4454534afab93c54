# The menu entry and the software centre's metadata in every language of the game's
# catalogues: gettext's msgfmt merges each language's words into the English template
# (--desktop for the .desktop file, --xml for the AppStream metainfo).
#
#   cmake -DKIND=desktop|xml -DTEMPLATE=... -DCATALOGUES=assets/languages -DOUT=... -DMSGFMT=...
#         -P cmake/desktop-entry.cmake
cmake_minimum_required(VERSION 3.22)

# msgfmt reads the languages from a LINGUAS file beside their catalogues: a folder of its own.
set(work "${OUT}.languages")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
file(GLOB catalogues "${CATALOGUES}/*.po")
list(SORT catalogues)
set(languages)
foreach(catalogue IN LISTS catalogues)
  get_filename_component(language "${catalogue}" NAME_WE)
  if(language STREQUAL "en")
    continue()  # the template's own words
  endif()
  file(COPY_FILE "${catalogue}" "${work}/${language}.po")
  string(APPEND languages "${language}\n")
endforeach()
file(WRITE "${work}/LINGUAS" "${languages}")
execute_process(COMMAND "${MSGFMT}" "--${KIND}" "--template=${TEMPLATE}" -d "${work}" -o "${OUT}.part"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
file(REMOVE_RECURSE "${work}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "desktop-entry.cmake: msgfmt --${KIND} could not merge the catalogues into ${TEMPLATE}: ${errors}")
endif()
file(RENAME "${OUT}.part" "${OUT}")
