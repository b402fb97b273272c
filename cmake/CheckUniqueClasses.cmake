# A test of the house: no two headers of the program, its tests and benchmarks define a class (or
# struct) of the same name at namespace level. Two definitions of one name linked into one program
# break the one-definition rule (which body runs is left to the linker); in two namespaces they still
# leave a reader guessing which one is meant.
#   SOURCE_DIR: the project folder

cmake_minimum_required(VERSION 3.25)

set(folders store framework output shell maintenance payments directories tools app cli tests bench)
set(definitions)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE headers ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(STRINGS ${header} lines REGEX "^(class|struct) [A-Za-z_][A-Za-z0-9_]*( final)?( *:[^:].*| *\\{.*|)$")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${header})
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^(class|struct) ([A-Za-z_][A-Za-z0-9_]*).*$" "\\2" name "${line}")
      list(APPEND definitions "${name}")
      set(where_${name} "${where_${name}} ${shown}")
    endforeach()
  endforeach()
endforeach()

set(twice)
list(SORT definitions)
set(previous "")
foreach(name IN LISTS definitions)
  if(name STREQUAL previous AND NOT name IN_LIST twice)
    list(APPEND twice ${name})
  endif()
  set(previous ${name})
endforeach()

if(twice)
  set(text)
  foreach(name IN LISTS twice)
    string(APPEND text "\n  ${name}:${where_${name}}")
  endforeach()
  message(FATAL_ERROR "Classes defined in more than one header:${text}")
endif()
message(STATUS "Every class of the program is defined once.")
