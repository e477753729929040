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
target_include_directories(korvel_defaults INTERFACE "${PROJECT_SOURCE_DIR}/src")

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
