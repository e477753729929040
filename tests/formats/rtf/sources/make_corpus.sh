#!/usr/bin/env bash
# Writes the LibreOffice files of the pass corpus from their sources here, as LibreOffice
# Writer saves them: each .fodt directly, the help text from Markdown through pandoc's
# .docx. Needs soffice, pandoc and rsvg-convert; the files are committed, so tests do not.
#   tests/formats/rtf/sources/make_corpus.sh
set -euo pipefail
cd "$(dirname "$0")"
pass=../pass
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for source in *.fodt; do
  soffice --headless --convert-to rtf --outdir "$pass" "$source" >/dev/null
done
rsvg-convert help_picture.svg -o "$work/help_picture.png"
pandoc libreoffice_help_text.md --resource-path="$work" -o "$work/libreoffice_help_text.docx"
soffice --headless --convert-to rtf --outdir "$pass" "$work/libreoffice_help_text.docx" >/dev/null
