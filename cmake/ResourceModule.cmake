# Resource-only Windows modules (string tables and bitmaps), compiled from .rc sources
# by the MinGW binutils. The result is a genuine PE DLL with no code in it.
find_program(KORVEL_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(KORVEL_MINGW_LD x86_64-w64-mingw32-ld REQUIRED)

# korvel_resource_module(NAME <Kzw> RC <file.rc> [INCLUDE_DIRS dirs...] [DEPENDS files/targets...])
# builds build/app/<NAME>.dll and a target module_<NAME>.
function(korvel_resource_module)
  cmake_parse_arguments(ARG "" "NAME;RC" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  set(res "${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}.res")
  set(dll "${KORVEL_APP_DIR}/${ARG_NAME}.dll")
  set(includes "")
  foreach(dir IN LISTS ARG_INCLUDE_DIRS)
    list(APPEND includes "-I${dir}")
  endforeach()
  # Code page 65001: the .rc sources are UTF-8, so Russian strings arrive intact.
  add_custom_command(OUTPUT "${res}"
    COMMAND "${KORVEL_WINDRES}" --preprocessor=cpp -c 65001 ${includes}
            -i "${ARG_RC}" -O coff -o "${res}"
    DEPENDS "${ARG_RC}" ${ARG_DEPENDS}
    COMMENT "Compiling resources of ${ARG_NAME}.dll"
    VERBATIM)
  add_custom_command(OUTPUT "${dll}"
    COMMAND "${KORVEL_MINGW_LD}" --dll -e 0 "${res}" -o "${dll}"
    DEPENDS "${res}"
    COMMENT "Linking ${ARG_NAME}.dll"
    VERBATIM)
  add_custom_target(module_${ARG_NAME} ALL DEPENDS "${dll}")
endfunction()
