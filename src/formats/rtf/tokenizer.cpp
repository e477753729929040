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

Token Tokenizer::Next() {
  while (!AtEnd() && IsSkipped(Peek())) ++position_;
  if (AtEnd()) return {};
  const char c = input_[position_];
  if (c == '{' || c == '}') {
    ++position_;
    return {.kind = c == '{' ? Token::Kind::GroupStart : Token::Kind::GroupEnd};
  }
  if (c == '\\') return ReadControl();
  return ReadText();
}

Token Tokenizer::ReadControl() {
  ++position_;  // the backslash
  if (AtEnd()) return {};
  const char c = Peek();
  if (IsLetter(c)) return ReadControlWord();
  ++position_;
  if (c == '\'') return ReadHexByte();
  if (c == '\r' || c == '\n') return {.kind = Token::Kind::ControlWord, .text = "par"};
  return {.kind = Token::Kind::ControlSymbol, .symbol = c};
}

Token Tokenizer::ReadControlWord() {
  const std::size_t start = position_;
  while (!AtEnd() && IsLetter(Peek()) && position_ - start < kMaxControlWordLength) ++position_;
  Token token{.kind = Token::Kind::ControlWord, .text = input_.substr(start, position_ - start)};
  token.parameter = ReadParameter(token.hasParameter);
  // A space ends the word and belongs to it; any other delimiter is content.
  if (!AtEnd() && Peek() == ' ') ++position_;
  if (token.text == "bin") return ReadBinary(token.hasParameter ? token.parameter : 0);
  return token;
}

std::int32_t Tokenizer::ReadParameter(bool& hasParameter) {
  bool negative = false;
  if (!AtEnd() && Peek() == '-' && position_ + 1 < input_.size() && IsDigit(input_[position_ + 1])) {
    negative = true;
    ++position_;
  }
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  hasParameter = false;
  while (!AtEnd() && IsDigit(Peek())) {
    hasParameter = true;
    value = std::min(kLimit + 1, value * 10 + (Peek() - '0'));
    ++position_;
  }
  if (negative) return static_cast<std::int32_t>(std::max(-value, -kLimit - 1));
  return static_cast<std::int32_t>(std::min(value, kLimit));
}

// Up to two hex digits; a character that is not one ends the escape and stays text.
// "\'" with no digit at all yields no byte (an empty text token).
Token Tokenizer::ReadHexByte() {
  int value = 0;
  int digits = 0;
  while (digits < 2 && !AtEnd() && HexValue(Peek()) >= 0) {
    value = value * 16 + HexValue(Peek());
    ++position_;
    ++digits;
  }
  if (digits == 0) return {.kind = Token::Kind::Text};
  return {.kind = Token::Kind::HexByte, .byte = static_cast<std::uint8_t>(value)};
}

// \binN with N <= 0 is ignored (an empty text token); a length beyond the end takes
// what is left.
Token Tokenizer::ReadBinary(std::int32_t length) {
  if (length <= 0) return {.kind = Token::Kind::Text};
  const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(length), input_.size() - position_);
  Token token{.kind = Token::Kind::Binary, .text = input_.substr(position_, size)};
  position_ += size;
  return token;
}

Token Tokenizer::ReadText() {
  const std::size_t start = position_;
  while (!AtEnd()) {
    const char c = Peek();
    if (c == '\\' || c == '{' || c == '}' || IsSkipped(c)) break;
    ++position_;
  }
  return {.kind = Token::Kind::Text, .text = input_.substr(start, position_ - start)};
}

}  // namespace korvel::rtf
