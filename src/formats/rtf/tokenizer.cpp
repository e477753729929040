#include "formats/rtf/tokenizer.h"

#include <algorithm>
#include <limits>

#include "formats/rtf/limits.h"

namespace korvel::rtf {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSkipped(char c) { return c == '\r' || c == '\n' || c == '\0'; }

}  // namespace

Token Tokenizer::next() {
  while (!atEnd() && IsSkipped(peek())) ++position_;
  if (atEnd()) return {};
  const char c = input_[position_];
  if (c == '{' || c == '}') {
    ++position_;
    return {.kind = c == '{' ? Token::Kind::GroupStart : Token::Kind::GroupEnd};
  }
  if (c == '\\') return readControl();
  return readText();
}

Token Tokenizer::readControl() {
  ++position_;  // the backslash
  if (atEnd()) return {};
  const char c = peek();
  if (IsLetter(c)) return readControlWord();
  ++position_;
  if (c == '\'') return readHexByte();
  if (c == '\r' || c == '\n') return {.kind = Token::Kind::ControlWord, .text = "par"};
  return {.kind = Token::Kind::ControlSymbol, .symbol = c};
}

Token Tokenizer::readControlWord() {
  const std::size_t start = position_;
  while (!atEnd() && IsLetter(peek()) && position_ - start < kMaxControlWordLength) ++position_;
  Token token{.kind = Token::Kind::ControlWord, .text = input_.substr(start, position_ - start)};
  token.parameter = readParameter(token.hasParameter);
  // A space ends the word and belongs to it; any other delimiter is content.
  if (!atEnd() && peek() == ' ') ++position_;
  if (token.text == "bin") return readBinary(token.hasParameter ? token.parameter : 0);
  return token;
}

std::int32_t Tokenizer::readParameter(bool& hasParameter) {
  bool negative = false;
  if (!atEnd() && peek() == '-' && position_ + 1 < input_.size() && IsDigit(input_[position_ + 1])) {
    negative = true;
    ++position_;
  }
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  hasParameter = false;
  while (!atEnd() && IsDigit(peek())) {
    hasParameter = true;
    value = std::min(kLimit + 1, value * 10 + (peek() - '0'));
    ++position_;
  }
  if (negative) return static_cast<std::int32_t>(std::max(-value, -kLimit - 1));
  return static_cast<std::int32_t>(std::min(value, kLimit));
}

// Up to two hex digits; a character that is not one ends the escape and stays text.
// "\'" with no digit at all yields no byte (an empty text token).
Token Tokenizer::readHexByte() {
  int value = 0;
  int digits = 0;
  while (digits < 2 && !atEnd() && HexValue(peek()) >= 0) {
    value = value * 16 + HexValue(peek());
    ++position_;
    ++digits;
  }
  if (digits == 0) return {.kind = Token::Kind::Text};
  return {.kind = Token::Kind::HexByte, .byte = static_cast<std::uint8_t>(value)};
}

// \binN with N <= 0 is ignored (an empty text token); a length beyond the end takes
// what is left.
Token Tokenizer::readBinary(std::int32_t length) {
  if (length <= 0) return {.kind = Token::Kind::Text};
  const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(length), input_.size() - position_);
  Token token{.kind = Token::Kind::Binary, .text = input_.substr(position_, size)};
  position_ += size;
  return token;
}

Token Tokenizer::readText() {
  const std::size_t start = position_;
  while (!atEnd()) {
    const char c = peek();
    if (c == '\\' || c == '{' || c == '}' || IsSkipped(c)) break;
    ++position_;
  }
  return {.kind = Token::Kind::Text, .text = input_.substr(start, position_ - start)};
}

}  // namespace korvel::rtf
