#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvel::rtf {

/// The value of a hex digit, or -1: for \'hh escapes and picture data alike.
constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// One lexical piece of an RTF file.
struct Token {
  enum class Kind {
    GroupStart,     ///< {
    GroupEnd,       ///< }
    ControlWord,    ///< \name or \nameN
    ControlSymbol,  ///< \ and one character that is not a letter, other than '
    HexByte,        ///< \'hh
    Text,           ///< a run of bytes that are not markup
    Binary,         ///< the data of \binN, never looked into
    End,
  };
  Kind kind = Kind::End;
  std::string_view text = {};  ///< word name, text run or binary data
  std::int32_t parameter = 0;  ///< the number after a control word, saturated to 32 bits
  bool hasParameter = false;
  char symbol = 0;        ///< the character of a control symbol
  std::uint8_t byte = 0;  ///< the value of a hex byte
};

/// Splits RTF bytes into tokens and knows nothing of their meaning, apart from \bin,
/// whose data must not be split. Line breaks are not content in RTF and NUL bytes are
/// dropped; a backslash before a line break is \par, as the RTF specification says.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view input) : input_(input) {}

  Token next();

 private:
  Token readControl();
  Token readControlWord();
  Token readHexByte();
  Token readBinary(std::int32_t length);
  Token readText();
  std::int32_t readParameter(bool& hasParameter);
  bool atEnd() const { return position_ >= input_.size(); }
  char peek() const { return input_[position_]; }

  std::string_view input_;
  std::size_t position_ = 0;
};

}  // namespace korvel::rtf
