#pragma once

#include <string>
#include <string_view>

namespace korvel::pe {

/// UTF-8 of a UTF-16 string; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// Equal when they differ at most in the case of ASCII letters, as Windows compares
/// resource names (windres stores them upper-cased).
bool NamesMatch(std::string_view a, std::string_view b);

/// `name` with ASCII letters upper-cased: the key under which NamesMatch sees names equal.
std::string NameKey(std::string_view name);

}  // namespace korvel::pe
