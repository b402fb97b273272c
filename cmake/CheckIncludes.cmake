# Run by the build for one library (see KovridaLibrary.cmake): fails when a file includes a header
# of a folder the library may not reach, or, outside the windows, a header of Qt Widgets.
#   LIBRARY, FILE_LIST (one file a line), SOURCE_DIR, ALLOWED (folders joined by "|"), WIDGETS (ON/OFF),
#   WIDGET_HEADERS (the names of the Qt Widgets headers, one a line), STAMP (touched when all is well)

cmake_minimum_required(VERSION 3.25)

set(projectFolders store framework output shell maintenance payments directories tools app cli tests)
string(REPLACE "|" ";" allowed "${ALLOWED}")
file(STRINGS ${FILE_LIST} files)
file(STRINGS ${WIDGET_HEADERS} widgetHeaders)

# Whether the project header `path` lies in one of the allowed folders: a core folder holds all
# below it but its ui/ folder.
function(reachable path result)
  foreach(folder IN LISTS allowed)
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(start STREQUAL "${folder}/" AND (folder MATCHES "/ui$" OR NOT path MATCHES "^${folder}/ui/"))
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

set(problems)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  file(RELATIVE_PATH shownFile ${SOURCE_DIR} ${file})
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"].*$" "\\1;\\2" parts "${line}")
    list(GET parts 0 bracket)
    list(GET parts 1 header)
    if(bracket STREQUAL "\"")
      string(REGEX MATCH "^[^/]+" top "${header}")
      if(header MATCHES "/" AND top IN_LIST projectFolders)
        reachable("${header}" ok)
        if(NOT ok)
          list(APPEND problems "${shownFile} includes \"${header}\", which ${LIBRARY} cannot reach")
        endif()
      endif()
    elseif(NOT WIDGETS)
      string(REGEX REPLACE "^Qt(Widgets|PrintSupport)/" "" name "${header}")
      if(NOT name STREQUAL header OR name IN_LIST widgetHeaders)
        list(APPEND problems "${shownFile} includes <${header}>: only the windows (ui/) use Qt Widgets")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  string(REPLACE "|" ", " shownAllowed "${ALLOWED}")
  message(FATAL_ERROR "Includes that run the wrong way in ${LIBRARY}:\n  ${text}\n"
                      "${LIBRARY} may include the headers of: ${shownAllowed}.")
endif()
file(TOUCH ${STAMP})
