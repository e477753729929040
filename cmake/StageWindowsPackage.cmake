# cmake -DAPP_DIR=<build/app> -DSOURCE_DIR=<source tree> -DSTAGE=<folder> -DSTRIP=<strip>
#       -P StageWindowsPackage.cmake
# Lays out the folder that the installer installs and the portable zip holds: the program
# without its symbols, the modules and data files beside it, the README with its
# pictures, and the licence (the copyright file of the Debian package, under a name
# Windows opens). Writes, beside the folder, the installer's lists of what it installs and what
# its uninstaller removes (installed_files.nsh, removed_files.nsh), so that both name
# the same files.
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}")
execute_process(COMMAND "${STRIP}" -o "${STAGE}/Korvel.exe" "${APP_DIR}/Korvel.exe" COMMAND_ERROR_IS_FATAL ANY)
file(GLOB data "${APP_DIR}/*.dll" "${APP_DIR}/*.dat")
file(COPY ${data} "${SOURCE_DIR}/README.md" DESTINATION "${STAGE}")
file(COPY "${SOURCE_DIR}/docs/snapshots" DESTINATION "${STAGE}/docs")
file(COPY_FILE "${SOURCE_DIR}/data/desktop/copyright" "${STAGE}/LICENSE.txt")

file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT entries)
set(installed "")
set(removed "")
set(folders "")
set(folder "")
string(APPEND installed "SetOutPath \"$INSTDIR\"\n")
foreach(entry IN LISTS entries)
  string(REPLACE "/" "\\" windows_entry "${entry}")
  if(IS_DIRECTORY "${STAGE}/${entry}")
    list(APPEND folders "${windows_entry}")
    continue()
  endif()
  get_filename_component(parent "${entry}" DIRECTORY)
  if(NOT parent STREQUAL folder)
    set(folder "${parent}")
    set(windows_folder "")
    if(parent)
      string(REPLACE "/" "\\" windows_folder "\\${parent}")
    endif()
    string(APPEND installed "SetOutPath \"$INSTDIR${windows_folder}\"\n")
  endif()
  string(APPEND installed "File \"${STAGE}/${entry}\"\n")
  string(APPEND removed "Delete \"$INSTDIR\\${windows_entry}\"\n")
endforeach()
# A folder after the folders in it; one the user put files of his own in stays.
list(REVERSE folders)
foreach(windows_folder IN LISTS folders)
  string(APPEND removed "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
get_filename_component(lists "${STAGE}" DIRECTORY)
file(WRITE "${lists}/installed_files.nsh" "${installed}")
file(WRITE "${lists}/removed_files.nsh" "${removed}")
