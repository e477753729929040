# A cross build (for Windows, cmake/MinGW.cmake) makes programs that only Windows or Wine
# can run, so it runs none of them while it builds: the generators that draw the
# pictures and write the string tables, help texts and templates run in a build of this
# same tree for the build machine, KORVEL_HOST_BUILD, and the cross build copies what
# they wrote. `tools/dev.sh windows` makes that build (build/) first. Everything else a
# build runs (windres, lld-link, rcc) is a tool of the build machine in both builds.
if(CMAKE_CROSSCOMPILING)
  set(KORVEL_HOST_BUILD "" CACHE PATH "A build of this tree for the build machine, whose generated files this build takes")
  if(NOT EXISTS "${KORVEL_HOST_BUILD}/CMakeCache.txt")
    message(FATAL_ERROR "A cross build takes its generated files from a build of this tree for the build machine: "
                        "configure one (cmake -S . -B build -G Ninja) and name it with -DKORVEL_HOST_BUILD=<its folder>")
  endif()
  get_filename_component(KORVEL_HOST_BUILD "${KORVEL_HOST_BUILD}" ABSOLUTE)
  load_cache("${KORVEL_HOST_BUILD}" READ_WITH_PREFIX host_ CMAKE_HOME_DIRECTORY BUILD_TESTING)
  if(NOT host_CMAKE_HOME_DIRECTORY STREQUAL PROJECT_SOURCE_DIR)
    message(FATAL_ERROR "${KORVEL_HOST_BUILD} is a build of ${host_CMAKE_HOME_DIRECTORY}, not of ${PROJECT_SOURCE_DIR}")
  endif()
  if(BUILD_TESTING AND NOT host_BUILD_TESTING)
    message(FATAL_ERROR "The tests take fixtures from the host build: configure ${KORVEL_HOST_BUILD} with BUILD_TESTING")
  endif()
endif()

# korvel_generate(OUTPUT files... COMMAND command... [DEPENDS files or targets...] [COMMENT text])
# A step that runs one of the build's own programs to write files under the build folder.
# A native build runs it; a cross build copies the same files from the same place in
# the host build instead, after bringing that build up to date.
function(korvel_generate)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "COMMENT" "OUTPUT;COMMAND;DEPENDS")
  if(NOT KORVEL_HOST_BUILD)
    add_custom_command(OUTPUT ${ARG_OUTPUT} COMMAND ${ARG_COMMAND} DEPENDS ${ARG_DEPENDS} COMMENT "${ARG_COMMENT}"
                       VERBATIM)
    return()
  endif()
  set(sources "")
  set(copies "")
  foreach(output IN LISTS ARG_OUTPUT)
    file(RELATIVE_PATH relative "${PROJECT_BINARY_DIR}" "${output}")
    list(APPEND sources "${KORVEL_HOST_BUILD}/${relative}")
    list(APPEND copies COMMAND "${CMAKE_COMMAND}" -E copy "${KORVEL_HOST_BUILD}/${relative}" "${output}")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KORVEL_HOST_OUTPUTS ${sources})
  add_custom_command(OUTPUT ${ARG_OUTPUT} ${copies} DEPENDS ${sources} korvel_host_build
                     COMMENT "${ARG_COMMENT} (copied from the host build)" VERBATIM)
endfunction()

# After every korvel_generate: the target that brings the host build up to date, which
# Ninja knows as the maker of the files copied from there.
function(korvel_host_build_target)
  if(NOT KORVEL_HOST_BUILD)
    return()
  endif()
  get_property(outputs GLOBAL PROPERTY KORVEL_HOST_OUTPUTS)
  add_custom_target(korvel_host_build
    COMMAND "${CMAKE_COMMAND}" --build "${KORVEL_HOST_BUILD}"
    BYPRODUCTS ${outputs}
    COMMENT "Bringing the host build ${KORVEL_HOST_BUILD} up to date"
    USES_TERMINAL VERBATIM)
endfunction()
