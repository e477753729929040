# Compiler settings shared by every target of the project, for its C++ (not for the
# resource compiler of a Windows program's resources).
add_library(korvel_defaults INTERFACE)
set(korvel_cxx_options
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  $<$<BOOL:${KORVEL_WERROR}>:-Werror>
  $<$<BOOL:${KORVEL_SANITIZE}>:-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined>
  # Coverage for the fuzzers reaches into every library they call.
  $<$<BOOL:${KORVEL_FUZZ}>:-fsanitize=fuzzer-no-link>)
target_compile_options(korvel_defaults INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${korvel_cxx_options}>")
target_link_options(korvel_defaults INTERFACE
  $<$<BOOL:${KORVEL_SANITIZE}>:-fsanitize=address,undefined>)

# korvel_layer_headers(target): the headers of the target, as listed in its sources,
# become visible as "<folder under src>/name.h" to the target and to whatever links it,
# and to nothing else. Each library's include root holds links to its own headers only,
# not to its folder, so an include of a header of another library, even one of the same
# folder, fails to compile unless the target links that library.
function(korvel_layer_headers target)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  set(linked "${root}/${folder}")
  # A root from before, when it linked the whole folder, or a header that has moved away.
  if(IS_SYMLINK "${linked}")
    file(REMOVE "${linked}")
  endif()
  file(MAKE_DIRECTORY "${linked}")
  get_target_property(sources ${target} SOURCES)
  set(headers "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      get_filename_component(name "${source}" NAME)
      list(APPEND headers "${name}")
      if(NOT IS_SYMLINK "${linked}/${name}")
        file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${source}" "${linked}/${name}" SYMBOLIC)
      endif()
    endif()
  endforeach()
  file(GLOB present RELATIVE "${linked}" "${linked}/*")
  foreach(name IN LISTS present)
    if(NOT name IN_LIST headers)
      file(REMOVE "${linked}/${name}")
    endif()
  endforeach()
  # Every such library has its headers checked (korvel_check_headers).
  set_property(GLOBAL APPEND PROPERTY KORVEL_LAYER_LIBRARIES ${target})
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

# korvel_check_headers(targets...): every header of each library compiled on its own, with
# what the library offers its users and nothing more: its own include root and the
# libraries it links publicly. A header that includes a layer above it, or anything its
# library does not link, fails the build, as an upward include in a source file does.
function(korvel_check_headers)
  if(NOT KORVEL_CHECK_HEADERS)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${dir}")
    set(checks "")
    foreach(source IN LISTS sources)
      if(source MATCHES "\\.h$")
        get_filename_component(name "${source}" NAME_WE)
        set(check "${PROJECT_BINARY_DIR}/header_checks/${target}/${name}.cpp")
        file(CONFIGURE OUTPUT "${check}" CONTENT "#include \"${folder}/${name}.h\"\n")
        list(APPEND checks "${check}")
      endif()
    endforeach()
    if(checks)
      add_library(${target}_headers OBJECT ${checks})
      set_target_properties(${target}_headers PROPERTIES AUTOMOC OFF)
      target_link_libraries(${target}_headers PRIVATE ${target} korvel_defaults)
    endif()
  endforeach()
endfunction()

# korvel_check_relative_includes(folder): the build fails when a source under the folder
# includes a file by a path that climbs with "../", which would reach any layer past the
# include roots that keep the layers apart.
function(korvel_check_relative_includes folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.cpp")
  set(list "${PROJECT_BINARY_DIR}/relative_includes.list")
  file(CONFIGURE OUTPUT "${list}" CONTENT "${files}")
  set(stamp "${PROJECT_BINARY_DIR}/relative_includes.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DFILE_LIST=${list}" -P "${PROJECT_SOURCE_DIR}/cmake/CheckRelativeIncludes.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS ${files} "${list}" "${PROJECT_SOURCE_DIR}/cmake/CheckRelativeIncludes.cmake"
    COMMENT "Checking that no include climbs out of its layer with ../"
    VERBATIM)
  add_custom_target(relative_includes ALL DEPENDS "${stamp}")
endfunction()

# korvel_offscreen_platform(target): a static Qt (the Windows build's) links only the
# platform plugins a program names; this one also gets offscreen, which draws windows
# without a screen (--snapshot, the window tests). A shared Qt loads it when asked.
function(korvel_offscreen_platform target)
  get_target_property(type Qt6::Core TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
