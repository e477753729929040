#!/usr/bin/python3
"""Compares the plain text our reader gives each pass-corpus file with LibreOffice's own
text export of it, up to whitespace. LibreOffice exports no footnote texts, which we put
after the body, so our text may go on beyond LibreOffice's: that rest is printed to be
looked at. Needs soffice and a built rtfdump.
    tests/formats/rtf/compare_with_libreoffice.py [BUILD_DIR]
"""
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
PASS = HERE / "pass"
RTFDUMP = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parents[2] / "build") / "app" / "rtfdump"


def normalized(text):
    # Pictures are U+FFFC in Qt's plain text and nothing in LibreOffice's.
    text = text.replace("\ufeff", "").replace("\ufffc", "")
    return re.sub(r"\s+", " ", text).strip()


def main():
    failed = 0
    with tempfile.TemporaryDirectory() as work:
        files = sorted(PASS.glob("*.rtf"))
        subprocess.run(["soffice", "--headless", "--convert-to", "txt:Text (encoded):UTF8", "--outdir", work]
                       + [str(f) for f in files], check=True, capture_output=True)
        for rtf in files:
            ours = normalized(subprocess.run([str(RTFDUMP), "--text", str(rtf)], check=True,
                                             capture_output=True, text=True).stdout)
            theirs = normalized((pathlib.Path(work) / (rtf.stem + ".txt")).read_text(encoding="utf-8"))
            if ours == theirs:
                print(f"same       {rtf.name}")
            elif ours.startswith(theirs):
                print(f"same, then {rtf.name}: {ours[len(theirs):].strip()!r}")
            else:
                failed += 1
                print(f"DIFFERENT  {rtf.name}\n  ours:        {ours!r}\n  LibreOffice: {theirs!r}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
