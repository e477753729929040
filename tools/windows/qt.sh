#!/usr/bin/env bash
# qt.sh [--prefix]: the static Qt 6 for 64-bit Windows that the Windows build links,
# built once from Debian's own qt6-base source and kept in
#   ${XDG_CACHE_HOME:-$HOME/.cache}/lomeran/qt-<version>-<hash of options and patches>/
# so that a second run only prints that folder. `tools/dev.sh windows` installs the
# packages it needs first. With --prefix it prints the folder without building (and
# fails when it is not built yet).
#
# Choices:
# - Debian's qt6-base (`apt-get source`, so a deb-src entry is added when missing) and
#   Debian's MinGW-w64 with posix threads (cmake/MinGW.cmake); Qt's build tools (moc,
#   rcc, uic) are Debian's qt6-base-dev-tools of the same version (-qt-host-path /usr).
# - Static, with a static C++ runtime: Korvel.exe is one file needing only system DLLs.
# - Only what the program uses: Core, Gui, Widgets, PrintSupport and Test; the windows
#   and offscreen platforms; PNG and JPEG. Network, Sql, Xml and Concurrent are left
#   out, which makes the build shorter. Sql has to go in any case: Debian's tarball
#   drops the bundled SQLite, as it drops the wintab headers that tablet events need.
# - Direct2D stays on although nothing uses its platform plugin: Qt 6.4 builds its
#   DirectWrite font engine only with it, yet the windows platform and the Windows
#   print engine call that engine all the same, so without Direct2D neither links.
# - Bundled libpng, libjpeg, FreeType, HarfBuzz and PCRE2, since Debian has no MinGW
#   builds of them; MinGW's zlib (libz-mingw-w64-dev), which the program links too.
#   No ICU, D-Bus, OpenGL or fontconfig.
# - qt-offscreen-fonts.patch: the offscreen platform on Windows looks fonts up as the
#   windows platform does, among the system's fonts by their Windows names. Unpatched
#   it reads only Qt's own lib/fonts folder, which a static Qt lacks, and draws a box
#   for every glyph.
# - Built in a scratch folder that is removed afterwards; Ninja runs as many jobs as
#   there are CPUs this process may use (so `taskset -c 0,1` gives a 2-core build).
#   Measured: configure 30-35 s; build 20 min on 2 cores, 4.5 min on 13; 108 MB
#   installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

configure_options=(
  -static -static-runtime -release
  -xplatform win32-g++ -qt-host-path /usr
  -nomake tests -nomake examples
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
  -no-feature-tabletevent
  -no-dbus -no-opengl -no-icu -no-fontconfig
  -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -system-zlib
)
patches=("$here/qt-offscreen-fonts.patch")
toolchain=$here/../../cmake/MinGW.cmake

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs a deb-src entry and the lists it brings. Debian 12 describes
# its archive in deb822 form, older set-ups in one-line form.
ensure_source_entry() {
  apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base$' && return
  if ! grep -qsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources; then
    echo "Adding deb-src to the package sources" >&2
    local deb822=/etc/apt/sources.list.d/debian.sources
    if [ -f "$deb822" ]; then
      as_root sed -i 's/^Types: deb$/Types: deb deb-src/' "$deb822"
    else
      grep -shE '^deb .* bookworm ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
        sed 's/^deb /deb-src /' | as_root tee /etc/apt/sources.list.d/lomeran-deb-src.list >/dev/null
    fi
  fi
  as_root apt-get update -qq
}

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$( {
  printf '%s\n' "$qt_version" "$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)" \
    "${configure_options[@]}"
  cat "${patches[@]}" "$toolchain"
} | sha256sum | cut -c1-12)
prefix=${XDG_CACHE_HOME:-$HOME/.cache}/lomeran/qt-${qt_version%%+*}-$key
# Written last: a folder without it is what an interrupted build left.
stamp=$prefix/.built

if [ "${1:-}" = --prefix ]; then
  [ -f "$stamp" ] || { echo "No Windows Qt in $prefix yet: run tools/dev.sh windows" >&2; exit 1; }
  echo "$prefix"
  exit 0
fi
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

ensure_source_entry
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lomeran-qt.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix"

echo "Fetching the source of qt6-base $qt_version" >&2
apt_options=()
# As root apt downloads as the user _apt, who may not write to the scratch folder.
[ "$(id -u)" -eq 0 ] && apt_options=(-o APT::Sandbox::User=root)
(cd "$scratch" && apt-get source -qq "${apt_options[@]}" "qt6-base=$qt_version" >source.log 2>&1) ||
  { cat "$scratch/source.log" >&2; exit 1; }
source_dir=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
for patch in "${patches[@]}"; do
  patch -d "$source_dir" -p1 --quiet <"$patch"
done
# The Qt folder keeps its own copy of the toolchain, which its CMake files name, so
# that it does not depend on where this checkout lies.
cp "$toolchain" "$prefix/mingw.toolchain.cmake"

mkdir "$scratch/build"
cd "$scratch/build"
started=$SECONDS
"$source_dir/configure" -prefix "$prefix" "${configure_options[@]}" -- -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw.toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >configure.log 2>&1 ||
  { tail -n 60 configure.log >&2; exit 1; }
configured=$SECONDS
echo "Configured Qt in $((configured - started)) s; building on $(nproc) CPUs" >&2
cmake --build . --parallel "$(nproc)" >build.log 2>&1 || { tail -n 60 build.log >&2; exit 1; }
built=$SECONDS
cmake --install . >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
printf '%s\n' "${configure_options[@]}" >"$stamp"
echo "Built Qt in $((built - configured)) s ($(du -sh "$prefix" | cut -f1) installed)" >&2
echo "$prefix"
