# Compiler settings shared by every target of the project.
add_library(korvel_defaults INTERFACE)
target_compile_options(korvel_defaults INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  $<$<BOOL:${KORVEL_WERROR}>:-Werror>
  $<$<BOOL:${KORVEL_SANITIZE}>:-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined>
  # Coverage for the fuzzers reaches into every library they call.
  $<$<BOOL:${KORVEL_FUZZ}>:-fsanitize=fuzzer-no-link>)
target_link_options(korvel_defaults INTERFACE
  $<$<BOOL:${KORVEL_SANITIZE}>:-fsanitize=address,undefined>)

# korvel_layer_headers(target): the headers of the folder being configured become
# visible, as "<folder under src>/name.h", to the target and to whatever links it, and
# to nothing else. Each library's include root holds only a link to its own folder, so
# an include of a layer the target does not link fails to compile.
function(korvel_layer_headers target)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  if(NOT IS_SYMLINK "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

# korvel_app_target(target): put a user-facing executable into build/app.
function(korvel_app_target target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${KORVEL_APP_DIR}")
endfunction()

# korvel_fuzzer(name source libs...): a libFuzzer harness, built only with KORVEL_FUZZ.
function(korvel_fuzzer name source)
  if(NOT KORVEL_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE korvel_defaults ${ARGN})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()
