# `cmake --install` lays the program out as it runs from build/app: the program, its
# modules, data files and tools together in one private folder, lib/lomeran, where it
# finds its data beside itself; bin/lomeran is a relative link to it, so the layout
# works under any prefix. The desktop files go in by data/desktop.
set(KORVEL_INSTALL_PROGRAM_DIR lib/lomeran)

install(TARGETS Korvel resdump rtfdump RUNTIME DESTINATION "${KORVEL_INSTALL_PROGRAM_DIR}")
# Every module and data file the build put beside the program; they are data, not code.
install(DIRECTORY "${KORVEL_APP_DIR}/" DESTINATION "${KORVEL_INSTALL_PROGRAM_DIR}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        FILES_MATCHING PATTERN "*.dll" PATTERN "*.dat")

# The program resolves its own folder through /proc/self/exe, so a link finds the data.
set(command_link "${CMAKE_CURRENT_BINARY_DIR}/install/lomeran")
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/install")
file(CREATE_LINK "../${KORVEL_INSTALL_PROGRAM_DIR}/Korvel" "${command_link}" SYMBOLIC)
install(FILES "${command_link}" DESTINATION bin)
