#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::rtf {

/// The target of a HYPERLINK field from its instruction (\fldinst): the address, or
/// "#name" for a bookmark (\l "name"); none for any other field, or a link to nowhere.
std::optional<std::u16string> HyperlinkTarget(std::u16string_view instruction);

}  // namespace korvel::rtf
