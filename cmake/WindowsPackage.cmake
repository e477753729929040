# The Windows build's outputs for a user: the installer lomeran-<version>-setup.exe, made
# by NSIS (Debian's nsis), and the portable lomeran-<version>-windows.zip, both of the one
# folder that cmake/StageWindowsPackage.cmake lays out in build-windows/package.
find_program(KORVEL_MAKENSIS makensis REQUIRED)
set(package_dir "${PROJECT_BINARY_DIR}/package")
# A Latin name: Explorer unpacks the names of a zip in the system's code page.
set(stage "${package_dir}/Lomeran-${PROJECT_VERSION}")
set(installer "${PROJECT_BINARY_DIR}/lomeran-${PROJECT_VERSION}-setup.exe")
set(portable "${PROJECT_BINARY_DIR}/lomeran-${PROJECT_VERSION}-windows.zip")
set(nsis_script "${PROJECT_SOURCE_DIR}/data/windows/lomeran.nsi")
get_property(data_files GLOBAL PROPERTY KORVEL_DATA_FILES)
file(GLOB snapshots CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/snapshots/*.png")

add_custom_command(OUTPUT "${package_dir}/installed_files.nsh" "${package_dir}/removed_files.nsh"
  COMMAND "${CMAKE_COMMAND}" "-DAPP_DIR=${KORVEL_APP_DIR}" "-DSOURCE_DIR=${PROJECT_SOURCE_DIR}" "-DSTAGE=${stage}"
          "-DSTRIP=${CMAKE_STRIP}" -P "${PROJECT_SOURCE_DIR}/cmake/StageWindowsPackage.cmake"
  DEPENDS Korvel ${data_files} "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/data/desktop/copyright" ${snapshots}
          "${PROJECT_SOURCE_DIR}/cmake/StageWindowsPackage.cmake"
  COMMENT "Laying out the program's folder for the installer and the zip"
  VERBATIM)
add_custom_command(OUTPUT "${installer}"
  COMMAND "${KORVEL_MAKENSIS}" -V2 -INPUTCHARSET UTF8 "-DVERSION=${PROJECT_VERSION}"
          "-DICON=${KORVEL_ICON_DIR}/lomeran.ico" "-DFILES=${package_dir}" "-DOUTFILE=${installer}" "${nsis_script}"
  DEPENDS "${package_dir}/installed_files.nsh" "${nsis_script}" "${KORVEL_ICON_DIR}/lomeran.ico"
  COMMENT "Making the installer lomeran-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
add_custom_command(OUTPUT "${portable}"
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${portable}" --format=zip -- "Lomeran-${PROJECT_VERSION}"
  WORKING_DIRECTORY "${package_dir}"
  DEPENDS "${package_dir}/installed_files.nsh"
  COMMENT "Making the portable lomeran-${PROJECT_VERSION}-windows.zip"
  VERBATIM)
add_custom_target(windows_package ALL DEPENDS "${installer}" "${portable}")
add_dependencies(windows_package desktop_icon)
set(KORVEL_WINDOWS_INSTALLER "${installer}")
