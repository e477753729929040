#!/usr/bin/env bash
# wine.sh PROGRAM.exe [ARGUMENTS...]: run a cross-built Windows program under Wine, as
# CTest's emulator and by hand. The program gets a Wine prefix of its own, made on
# first use (never the user's ~/.wine), whose fonts answer to the Windows names that
# Qt and the program ask for (fonts.reg).
#   WINEPREFIX  the prefix to use (default: wine-prefix in the cache folder)
#   WINEDEBUG   Wine's log channels (default: none, so the output is the program's own)
# Redirected to a file or pipe, a program's bytes arrive unchanged, except that the C
# runtime's text mode writes "\n" as "\r\n" (WriteFile and binary mode do not).
set -euo pipefail

export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/lomeran/wine-prefix}
export WINEDEBUG=${WINEDEBUG:--all}
# Debian's 64-bit loader; it is not on PATH, and Debian's `wine` script would take
# the 32-bit one where wine32 is installed too.
export WINELOADER=/usr/lib/wine/wine64
# Else making the prefix offers to download Mono and Gecko, and a shortcut that a
# program (the installer) makes in the Start menu turns into a menu entry and icons in
# the build machine's own home folder.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

# Wine hides the build machine's QT_* variables from Windows programs and passes
# WINEQT_* on as QT_* instead; tests set QT_QPA_PLATFORM and the like for the program.
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
# Under Wine a console program has no console window, so Qt would send its messages,
# and Qt Test its whole log, to the debugger instead of standard error and output.
export WINEQT_FORCE_STDERR_LOGGING=${WINEQT_FORCE_STDERR_LOGGING:-1}

fonts=$(cd "$(dirname "$0")" && pwd)/fonts.reg
# Named after the fonts' settings, so that a change of them reaches an older prefix.
ready=$WINEPREFIX/.lomeran-$(sha256sum <"$fonts" | cut -c1-12)
if [ ! -f "$ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  # CTest starts many programs at once: one sets the prefix up, the others wait.
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$ready" ]; then
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      "$WINELOADER" wineboot --init >/dev/null 2>&1
      # A new prefix claims Windows 7; Qt 6 is made for Windows 10 and later.
      "$WINELOADER" winecfg /v win10 >/dev/null 2>&1
    fi
    # Drive Z: is the build machine's root.
    "$WINELOADER" regedit /S "Z:${fonts//\//\\}" >/dev/null 2>&1
    /usr/lib/wine/wineserver64 --wait
    grep -q 'Fonts\\\\Replacements' "$WINEPREFIX/user.reg" ||
      { echo "wine.sh: the fonts of $WINEPREFIX could not be set up" >&2; exit 1; }
    rm -f "$WINEPREFIX"/.lomeran-*
    touch "$ready"
  fi
  exec 9>&-
fi
exec "$WINELOADER" "$@"
