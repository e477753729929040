#pragma once

namespace korvel::rtf {

/// The code page a font's \fcharset names, or 0 when the charset defers to the
/// document's \ansicpg (DEFAULT_CHARSET, and charsets we do not know).
int CodePageOfCharset(int charset);

}  // namespace korvel::rtf
