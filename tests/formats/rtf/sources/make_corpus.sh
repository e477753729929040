#!/usr/bin/env bash
# Writes the LibreOffice files of the pass corpus from their sources here, as LibreOffice
# Writer saves them: each .fodt directly, a *_via_docx_*.fodt first as .docx and that
# again as RTF (how a floating picture comes out bare), the help text from Markdown
# through pandoc's .docx. Needs soffice, pandoc and rsvg-convert; the files are
# committed, so tests do not.
#   tests/formats/rtf/sources/make_corpus.sh
set -euo pipefail
cd "$(dirname "$0")"
pass=../pass
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for source in *.fodt; do
  case $source in
    *_via_docx_*)
      soffice --headless --convert-to docx --outdir "$work" "$source" >/dev/null
      soffice --headless --convert-to rtf --outdir "$pass" "$work/${source%.fodt}.docx" >/dev/null
      ;;
    *) soffice --headless --convert-to rtf --outdir "$pass" "$source" >/dev/null ;;
  esac
done
rsvg-convert help_picture.svg -o "$work/help_picture.png"
pandoc libreoffice_help_text.md --resource-path="$work" -o "$work/libreoffice_help_text.docx"
soffice --headless --convert-to rtf --outdir "$pass" "$work/libreoffice_help_text.docx" >/dev/null
