#pragma once

#include <QFont>

namespace korvel::picturegen {

struct Atlas;

/// What the kinds draw with, loaded once for the whole table.
struct PictureSources {
  /// The CJK face of the characters pictures and the banner.
  QFont characters;
  /// A sans face with Latin and Cyrillic letters, for the codes and captions of the
  /// location pictures.
  QFont labels;
  /// The region drawings and point locations; nullptr when the tool was given none.
  const Atlas* atlas = nullptr;
};

}  // namespace korvel::picturegen
