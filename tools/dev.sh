#!/usr/bin/env bash
# Set-up, build, run and check Ломеран on Debian 12. Every command first installs
# what is missing (apt-get, as root or through sudo) and rebuilds only what changed.
#   tools/dev.sh run [OPTIONS]   build and start the program (options go to Korvel)
#   tools/dev.sh test            build with warnings as errors and run the test suite
#   tools/dev.sh sanitize        the test suite once more under ASan and UBSan
#   tools/dev.sh fuzz [SECONDS]  a short run of every libFuzzer harness (default 60 s each)
#   tools/dev.sh bench           build optimised and print the benchmark figures
#   tools/dev.sh package         build the Debian package lomeran_<version>_amd64.deb and lint it
#   tools/dev.sh windows         the Windows build in build-windows: the tests under Wine,
#                                the installer and the portable zip
#   tools/dev.sh windows toolchain  only the Windows toolchain: MinGW-w64, a static Qt, Wine
#   tools/dev.sh format [fix]    check every C++ file against .clang-format (fix: rewrite them)
#   tools/dev.sh translations    name every text of src/ that no data/translations/en/*.ts translates
#   tools/dev.sh ci              format, test, windows, sanitize, package and fuzz: what CI runs
set -euo pipefail
cd "$(dirname "$0")/.."

# fonts-liberation: the metric twin of Arial, which the generated texts name, so that every
# build lays their tables out alike. qt6-l10n-tools: lrelease compiles the English texts,
# lupdate finds those not yet translated.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev qt6-l10n-tools binutils-mingw-w64-x86-64 lld
  fonts-arphic-ukai fonts-dejavu-core fonts-liberation)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
FORMAT_PACKAGES=(clang-format git)
# The install test checks the desktop files with the validators a desktop and a software
# centre use, and draws the SVG icon with librsvg, as desktops do. The planner's files are
# read back by programs of their own: PDFs by pdftotext, iCalendar by Python's icalendar.
# The window tests read Qt's dialogs in Russian, from Qt's translations.
TEST_PACKAGES=(tzdata desktop-file-utils appstream librsvg2-bin poppler-utils python3-icalendar qt6-translations-l10n)
# cpack finds the binaries with file and their library dependencies with dpkg-shlibdeps.
PACKAGE_PACKAGES=(dpkg-dev file lintian)
# The start-up benchmark's display of its own, and its X client that sees a window mapped.
BENCH_PACKAGES=(xvfb libxcb1-dev)
# The Windows build: MinGW-w64 with posix threads and its zlib, Qt's source (unpacked by
# dpkg-source) with the build machine's Qt tools, Wine and a display for the tests, NSIS
# for the installer, the fonts that Wine offers under Windows names, and Qt's Russian
# translation, which the Windows program carries.
WINDOWS_PACKAGES=(cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix
  gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine64 xvfb xauth nsis
  fonts-dejavu-core fonts-liberation fonts-arphic-ukai fonts-arphic-uming qt6-translations-l10n)

install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [CMAKE OPTIONS...]: cheap when nothing changed.
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; return 1; }
}

# build DIR [CMAKE OPTIONS...]: configure and build everything.
build() {
  configure "$@"
  cmake --build "$1"
}

run_tests() {
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
}

fuzz() {
  local seconds=${1:-60}
  # Sanitized builds run their own tools (the picture generator); Qt's and fontconfig's
  # caches live until exit, and leaks are not what these runs look for.
  export ASAN_OPTIONS=detect_leaks=0
  install_missing "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
  CC=clang CXX=clang++ configure build-fuzz -DKORVEL_FUZZ=ON -DKORVEL_SANITIZE=ON -DBUILD_TESTING=OFF \
    -DKORVEL_CHECK_HEADERS=OFF
  # The harnesses, and the module their corpus starts from; the program itself is not fuzzed.
  cmake --build build-fuzz --target fuzz_pe fuzz_rtf module_Kwzg
  local harness corpus
  for harness in build-fuzz/src/formats/*/fuzz_*; do
    [ -f "$harness" ] && [ -x "$harness" ] || continue
    corpus="build-fuzz/corpus/$(basename "$harness")"
    mkdir -p "$corpus"
    case $harness in
      # The smallest real module: the large ones only slow each run down.
      *fuzz_pe) cp -f build-fuzz/app/Kwzg.dll "$corpus"/ ;;
      *fuzz_rtf) [ -d tests/formats/rtf/pass ] && cp -f tests/formats/rtf/pass/* "$corpus"/ ;;
    esac
    echo "Fuzzing $(basename "$harness") for $seconds s"
    # An input that takes the harness 10 s (the RTF one lays out and paints) is a finding.
    "$harness" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "$corpus" 2>&1 |
      tail -n 12
  done
}

# The package is built with Debian's hardening flags, in a build of its own for /usr,
# under umask 022 so that its files and folders get the modes Debian expects.
package() {
  install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
  umask 022
  eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
  build build-package -DBUILD_TESTING=OFF -DKORVEL_CHECK_HEADERS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS"
  rm -f build-package/lomeran_*.deb
  (cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log; return 1; }
  local deb
  deb=$(ls build-package/lomeran_*.deb)
  local packaged logged
  packaged=$(dpkg-deb --field "$deb" Version)
  logged=$(dpkg-parsechangelog --file data/desktop/changelog --show-field Version)
  [ "$packaged" = "$logged" ] ||
    { echo "The package is version $packaged, its changelog's newest entry $logged"; return 1; }
  lintian --display-info --fail-on error "$deb"
  echo "Built $deb"
}

# The static Windows Qt (built once, then reused from the cache folder) and the Wine
# prefix that runs the Windows programs.
windows_toolchain() {
  install_missing "${WINDOWS_PACKAGES[@]}"
  local qt
  qt=$(bash tools/windows/qt.sh)
  echo "Windows Qt: $qt"
  echo "Wine: $(tools/windows/wine.sh cmd /c ver | tr -d '\r' | grep .)"
}

# Each command builds in a folder of its own, configured always the same, so that any
# order of the commands works: test and windows share build/, the others have theirs.
# The build for this machine with its tests, as test runs it and windows takes it.
TEST_BUILD_OPTIONS=(-DKORVEL_WERROR=ON -DBUILD_TESTING=ON -DKORVEL_CHECK_HEADERS=ON)
test_build() {
  build build "${TEST_BUILD_OPTIONS[@]}"
}

# The check the test translations_complete makes, by hand: each owner of texts keeps
# data/translations/en/<area>.ts up to date with lupdate over their own files, and this
# names what is still missing in all of them together.
translations() {
  install_missing "${BUILD_PACKAGES[@]}"
  configure build "${TEST_BUILD_OPTIONS[@]}"
  cmake --build build --target translations_missing
}

# The Windows build takes the generators' outputs and the host tests from the build for
# this machine (build/, as `test` makes it), cross-builds the program, its tests and its
# packages, and runs the tests under Wine.
windows_build() {
  install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  windows_toolchain
  local qt
  qt=$(bash tools/windows/qt.sh --prefix)
  test_build
  build build-windows -DCMAKE_BUILD_TYPE=Release -DKORVEL_WERROR=ON -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW.cmake \
    -DCMAKE_PREFIX_PATH="$qt" -DKORVEL_HOST_BUILD="$PWD/build"
  run_tests build-windows
  echo "Built $(ls build-windows/lomeran-*-setup.exe) and $(ls build-windows/lomeran-*-windows.zip)"
}

windows() {
  case ${1:-all} in
    all) windows_build ;;
    toolchain) windows_toolchain ;;
    *)
      echo "tools/dev.sh windows [toolchain]"
      return 2
      ;;
  esac
}

# Every tracked C++ file, formatted as .clang-format says; a file that drifts fails the check.
format() {
  install_missing "${FORMAT_PACKAGES[@]}"
  local files
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
  case ${1:-check} in
    check) clang-format --dry-run --Werror "${files[@]}" ;;
    fix) clang-format -i "${files[@]}" ;;
    *)
      echo "tools/dev.sh format [fix]"
      return 2
      ;;
  esac
}

command=${1:-}
[ $# -gt 0 ] && shift
case $command in
  run)
    install_missing "${BUILD_PACKAGES[@]}"
    # Only what the program needs, in a folder of its own: build/ keeps its tests.
    build build-run -DBUILD_TESTING=OFF -DKORVEL_CHECK_HEADERS=OFF
    exec build-run/app/Korvel "$@"
    ;;
  test)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    test_build
    run_tests build
    ;;
  sanitize)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    # Leaks are not what this run looks for (see fuzz).
    export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
    # The headers are checked once, by the test build.
    build build-asan -DKORVEL_SANITIZE=ON -DKORVEL_WERROR=ON -DKORVEL_CHECK_HEADERS=OFF
    run_tests build-asan
    ;;
  fuzz) fuzz "$@" ;;
  format) format "$@" ;;
  translations) translations ;;
  package) package ;;
  windows) windows "$@" ;;
  bench)
    install_missing "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    # With the tests' support, which makes the hostile files for one benchmark.
    build build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DKORVEL_CHECK_HEADERS=OFF
    for benchmark in build-bench/bench/*/bench_*; do
      if [ -f "$benchmark" ] && [ -x "$benchmark" ]; then QT_QPA_PLATFORM=offscreen "$benchmark"; fi
    done
    ;;
  ci)
    "$0" format
    "$0" test
    "$0" windows
    "$0" sanitize
    "$0" package
    "$0" fuzz "${FUZZ_SECONDS:-60}"
    ;;
  *)
    sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
