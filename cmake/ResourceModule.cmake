# Resource-only Windows modules (string tables and bitmaps), compiled from .rc sources:
# windres turns the .rc into a COFF object holding the resource tree, and LLVM's lld-link
# links that alone into a DLL as a Windows linker makes a resource-only one, with no entry
# point, no code and no imports.
find_program(KORVEL_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(KORVEL_LLD_LINK lld-link REQUIRED)

# Compiles an .rc into a resource-only DLL at <out>, through an object <stem>.rsrc.obj in the
# current build folder.
function(korvel_compile_module rc out stem includes depends)
  get_filename_component(name "${out}" NAME_WE)
  set(object "${CMAKE_CURRENT_BINARY_DIR}/${stem}.rsrc.obj")
  # lld-link always writes an import library, empty here; it stays with the object.
  set(import_library "${CMAKE_CURRENT_BINARY_DIR}/${stem}.lib")
  set(flags "")
  foreach(dir IN LISTS includes)
    list(APPEND flags "-I${dir}")
  endforeach()
  # Code page 65001: the .rc sources are UTF-8, so Russian strings arrive intact.
  add_custom_command(OUTPUT "${object}"
    COMMAND "${KORVEL_WINDRES}" --preprocessor=cpp -c 65001 ${flags}
            -i "${rc}" -O coff -o "${object}"
    DEPENDS "${rc}" ${depends}
    COMMENT "Compiling resources of ${name}.dll"
    VERBATIM)
  # /noentry: nothing runs when the DLL is loaded; /nodefaultlib: no C runtime comes along.
  # A fixed time stamp makes a rebuild byte-identical (/Brepro would add a debug directory).
  add_custom_command(OUTPUT "${out}"
    BYPRODUCTS "${import_library}"
    COMMAND "${KORVEL_LLD_LINK}" /nologo /dll /noentry /machine:x64 /subsystem:windows /nodefaultlib
            /manifest:no /timestamp:0 "/implib:${import_library}" "/out:${out}" "${object}"
    DEPENDS "${object}"
    COMMENT "Linking ${name}.dll"
    VERBATIM)
endfunction()

# korvel_resource_module(NAME <Kzw> RC <file.rc> [INCLUDE_DIRS dirs...] [DEPENDS files/targets...])
# builds build/app/<NAME>.dll and a target module_<NAME>.
function(korvel_resource_module)
  cmake_parse_arguments(ARG "" "NAME;RC" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  set(dll "${KORVEL_APP_DIR}/${ARG_NAME}.dll")
  korvel_compile_module("${ARG_RC}" "${dll}" "${ARG_NAME}" "${ARG_INCLUDE_DIRS}" "${ARG_DEPENDS}")
  add_custom_target(module_${ARG_NAME} ALL DEPENDS "${dll}")
  set_property(GLOBAL APPEND PROPERTY KORVEL_DATA_FILES "${dll}")
endfunction()

# korvel_test_module(TARGET <target> RC <file.rc> OUT <file.dll> [INCLUDE_DIRS dirs...] [DEPENDS files/targets...])
# builds a module for a test's fixtures, compiled as the program's modules are; fixtures of
# the same file name in different folders keep their objects apart by their targets' names.
function(korvel_test_module)
  cmake_parse_arguments(ARG "" "TARGET;RC;OUT" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  korvel_compile_module("${ARG_RC}" "${ARG_OUT}" "${ARG_TARGET}" "${ARG_INCLUDE_DIRS}" "${ARG_DEPENDS}")
  add_custom_target(${ARG_TARGET} DEPENDS "${ARG_OUT}")
endfunction()
