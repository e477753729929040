# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, used both to build the
# static Windows Qt (tools/windows/qt.sh) and to build the program against it:
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW.cmake \
#     -DCMAKE_PREFIX_PATH=<the Qt folder that tools/windows/qt.sh prints>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix-thread flavour: its libstdc++ has std::thread, std::mutex and
# std::call_once, which Qt and C++20 code need; the win32 flavour lacks them.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers only from the MinGW tree (and the prefixes the build names);
# programs, such as Qt's host tools, from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# CMAKE_PREFIX_PATH names the static Qt by its full path; let the searches see it.
list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})

# Every program is one self-contained file: libstdc++, libgcc and winpthread are
# linked in, so no MinGW DLL has to lie beside it. zlib is taken as libz.a for the
# same reason (FindZLIB would otherwise pick the import library libz.dll.a).
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
set(ZLIB_USE_STATIC_LIBS ON)

# A cross-built Qt runs no tools of its own: moc, rcc and uic come from Debian's
# qt6-base-dev-tools of the same version.
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake folder of the build machine's Qt")

# CTest and add_custom_command run the cross-built programs under Wine. (The copy of
# this file that the Windows Qt keeps has no wine.sh beside it, and needs none.)
if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine.sh")
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine.sh")
endif()
