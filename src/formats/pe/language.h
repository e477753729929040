#pragma once

#include <cstdint>

namespace korvel::pe {

/// A language a module's resources are stored in, by its primary language: the low 10
/// bits of a Windows language id, whatever its country (0x419 and 0x819 are both Russian).
enum class Language : std::uint16_t {
  English = 0x09,  ///< LANG_ENGLISH; the modules store it as English (United States), 0x409
  Russian = 0x19,  ///< LANG_RUSSIAN, the language the modules are read in unless asked otherwise
};

/// Whether a directory entry's language id is of that primary language.
constexpr bool IsLanguage(std::uint32_t languageId, Language language) {
  constexpr std::uint32_t kPrimaryLanguageMask = 0x3ff;
  return (languageId & kPrimaryLanguageMask) == static_cast<std::uint32_t>(language);
}

}  // namespace korvel::pe
