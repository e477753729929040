#pragma once

class QString;

namespace korvel::picturegen {

struct Atlas;

/// Puts the atlas into another language for the copies of the location pictures drawn in
/// it: every caption and note by the table of words at `wordsPath` (UTF-8, tab-separated
/// lines "word", drawn text, translation), and every point's code as the WHO writes it,
/// "ST36" for "E.36", as that edition names the point; a line "side", key, side moves a
/// code the location's side has no room for. Returns why it could not: a line of neither
/// kind, a caption or note with letters the table does not translate, or a code of no
/// standard point. Empty on success.
QString TranslateAtlas(const QString& wordsPath, Atlas& atlas);

}  // namespace korvel::picturegen
