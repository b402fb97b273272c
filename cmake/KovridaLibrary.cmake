# The libraries of the program, one a layer: the core of a subsystem (its folder without ui/) and its
# windows (its ui/ folder). A library may include the headers of its own folder and of the libraries
# it links (directly or through them), and nothing else; the build checks every include of every
# file and fails on one that runs the wrong way. Only a library of windows (and the program's own
# wiring) may include Qt Widgets.

set(KOVRIDA_INCLUDE_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# The headers of Qt Widgets and Qt Print Support by name, for the check of the core libraries.
set(KOVRIDA_WIDGET_HEADERS ${CMAKE_BINARY_DIR}/kovrida-widget-headers.txt)
set(widgetHeaders)
foreach(module Widgets PrintSupport)
  get_target_property(moduleIncludes Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(folder IN LISTS moduleIncludes)
    if(folder MATCHES "Qt${module}$")
      file(GLOB names RELATIVE ${folder} ${folder}/Q*)
      list(APPEND widgetHeaders ${names})
    endif()
  endforeach()
endforeach()
list(JOIN widgetHeaders "\n" widgetHeaderLines)
file(CONFIGURE OUTPUT ${KOVRIDA_WIDGET_HEADERS} CONTENT "${widgetHeaderLines}\n")

# kovrida_library(NAME FOLDER folder [UI | WIDGETS] SOURCES ... [PUBLIC libraries...] [PRIVATE libraries...])
#   UI       the library of folder/ui: windows, over Qt Widgets
#   WIDGETS  the folder itself uses Qt Widgets (the program's wiring)
function(kovrida_library name)
  cmake_parse_arguments(KL "UI;WIDGETS" "FOLDER" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${KL_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${KL_PUBLIC} PRIVATE ${KL_PRIVATE})
  if(KL_UI OR KL_WIDGETS)
    kovrida_use_precompiled_headers(${name} UI)
  else()
    kovrida_use_precompiled_headers(${name} CORE)
  endif()

  set(home ${KL_FOLDER})
  if(KL_UI)
    set(home ${KL_FOLDER}/ui)
  endif()
  set(allowed ${home})
  foreach(library IN LISTS KL_PUBLIC KL_PRIVATE)
    get_property(reachable GLOBAL PROPERTY KOVRIDA_REACHABLE_${library})
    list(APPEND allowed ${reachable})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY KOVRIDA_REACHABLE_${name} ${allowed})

  # Every file of the library: its sources and the headers of its folder (a core folder's subfolders
  # but ui/ are its own too).
  if(KL_UI)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${home}/*.h)
  else()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${home}/*.h)
    list(FILTER headers EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${home}/ui/")
  endif()
  list(TRANSFORM KL_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set(files ${KL_SOURCES} ${headers})
  list(JOIN files "\n" fileLines)
  set(fileList ${CMAKE_CURRENT_BINARY_DIR}/${name}-files.txt)
  file(CONFIGURE OUTPUT ${fileList} CONTENT "${fileLines}\n")

  set(widgets OFF)
  if(KL_UI OR KL_WIDGETS)
    set(widgets ON)
  endif()
  list(JOIN allowed "|" allowedText)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLIBRARY=${name} -DFILE_LIST=${fileList} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            "-DALLOWED=${allowedText}" -DWIDGETS=${widgets} -DWIDGET_HEADERS=${KOVRIDA_WIDGET_HEADERS}
            -DSTAMP=${stamp} -P ${KOVRIDA_INCLUDE_CHECK}
    DEPENDS ${files} ${fileList} ${KOVRIDA_INCLUDE_CHECK} ${KOVRIDA_WIDGET_HEADERS}
    COMMENT "Checking the includes of ${name}"
    VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()
