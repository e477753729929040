#pragma once

#include <QString>
#include <string_view>

namespace korvel {

/// The constant tables keep their texts as UTF-8 views; the windows show them as QString.
inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace korvel
