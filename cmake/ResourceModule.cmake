# Resource-only Windows modules (string tables and bitmaps), compiled from .rc sources
# by the MinGW binutils. The result is a genuine PE DLL with no code in it.
find_program(KORVEL_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(KORVEL_MINGW_LD x86_64-w64-mingw32-ld REQUIRED)

# Compiles an .rc into a resource-only DLL at <out>, through a .res in the current build folder.
function(korvel_compile_module rc out includes depends)
  get_filename_component(name "${out}" NAME)
  set(res "${CMAKE_CURRENT_BINARY_DIR}/${name}.res")
  set(flags "")
  foreach(dir IN LISTS includes)
    list(APPEND flags "-I${dir}")
  endforeach()
  # Code page 65001: the .rc sources are UTF-8, so Russian strings arrive intact.
  add_custom_command(OUTPUT "${res}"
    COMMAND "${KORVEL_WINDRES}" --preprocessor=cpp -c 65001 ${flags}
            -i "${rc}" -O coff -o "${res}"
    DEPENDS "${rc}" ${depends}
    COMMENT "Compiling resources of ${name}"
    VERBATIM)
  add_custom_command(OUTPUT "${out}"
    COMMAND "${KORVEL_MINGW_LD}" --dll -e 0 "${res}" -o "${out}"
    DEPENDS "${res}"
    COMMENT "Linking ${name}"
    VERBATIM)
endfunction()

# korvel_resource_module(NAME <Kzw> RC <file.rc> [INCLUDE_DIRS dirs...] [DEPENDS files/targets...])
# builds build/app/<NAME>.dll and a target module_<NAME>.
function(korvel_resource_module)
  cmake_parse_arguments(ARG "" "NAME;RC" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  set(dll "${KORVEL_APP_DIR}/${ARG_NAME}.dll")
  korvel_compile_module("${ARG_RC}" "${dll}" "${ARG_INCLUDE_DIRS}" "${ARG_DEPENDS}")
  add_custom_target(module_${ARG_NAME} ALL DEPENDS "${dll}")
endfunction()

# korvel_test_module(TARGET <target> RC <file.rc> OUT <file.dll> [INCLUDE_DIRS dirs...] [DEPENDS files/targets...])
# builds a module for a test's fixtures, compiled as the program's modules are.
function(korvel_test_module)
  cmake_parse_arguments(ARG "" "TARGET;RC;OUT" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  korvel_compile_module("${ARG_RC}" "${ARG_OUT}" "${ARG_INCLUDE_DIRS}" "${ARG_DEPENDS}")
  add_custom_target(${ARG_TARGET} DEPENDS "${ARG_OUT}")
endfunction()
