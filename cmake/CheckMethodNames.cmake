# cmake -DSOURCE_DIR=<src> -DMETHODS=<a;b> -P CheckMethodNames.cmake
# Fails when a source or header of SOURCE_DIR names a method by its folder's name (or
# --json's name of it) outside that method's own folder, the registry of methods and the
# build files: everything else speaks of "a method", so a new method is its folder and
# one entry.

cmake_minimum_required(VERSION 3.25)

# CMake's regular expressions have no case-insensitive mode: each letter in both cases.
function(either_case word out)
  string(LENGTH "${word}" length)
  math(EXPR last "${length} - 1")
  set(pattern "")
  foreach(i RANGE ${last})
    string(SUBSTRING "${word}" ${i} 1 letter)
    string(TOUPPER "${letter}" upper)
    string(APPEND pattern "[${letter}${upper}]")
  endforeach()
  set(${out} "${pattern}" PARENT_SCOPE)
endfunction()

set(patterns "")
foreach(name IN LISTS METHODS)
  either_case("${name}" pattern)
  list(APPEND patterns "${pattern}")
endforeach()
list(JOIN patterns "|" names)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
if(NOT sources)
  message(FATAL_ERROR "No sources under ${SOURCE_DIR}")
endif()
set(found "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder "${source}")
  if(folder IN_LIST METHODS OR source MATCHES "method_registry\\.(h|cpp)$")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" lines ENCODING UTF-8 REGEX "${names}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    list(APPEND found "${source}: ${line}")
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "A method is named outside its folder and the registry of methods:\n  ${text}")
endif()
