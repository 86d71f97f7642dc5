#include "ui/basics/EscapedText.h"

#include <cstdio>

namespace ui {

namespace {

// The character at the front of `text`, and its length in bytes: 0 when the first byte begins
// no valid UTF-8 sequence.
struct TCharacter {
  char32_t Code = 0;
  std::size_t Bytes = 0;
};

TCharacter FirstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(0);
  if (first < 0x80) return {first, 1};
  // The second byte's range rules out the overlong forms, the surrogates and what lies beyond
  // U+10FFFF; the bytes after it are 0x80 to 0xBF.
  std::size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
    if (first == 0xE0) low = 0xA0;
    if (first == 0xED) high = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
    if (first == 0xF0) low = 0x90;
    if (first == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(i);
    if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {};
    code = code << 6 | (next & 0x3F);
  }
  return {code, length};
}

// Characters that are valid but no text to show: they steer a terminal, or break or turn a
// line around.
bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::string Escape(const char* format, unsigned value) {
  char escape[8];
  std::snprintf(escape, sizeof escape, format, value);
  return escape;
}

}  // namespace

std::string EscapedText(std::string_view text, std::size_t characters) {
  std::string shown;
  shown.reserve(text.size());
  std::size_t count = 0;
  while (!text.empty()) {
    if (count++ == characters) return shown + "...";
    const TCharacter c = FirstCharacter(text);
    if (c.Bytes == 0)
      shown += Escape("\\x%02X", static_cast<unsigned char>(text.front()));
    else if (IsControl(c.Code))
      shown += Escape(c.Code < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c.Code));
    else
      shown += text.substr(0, c.Bytes);
    text.remove_prefix(c.Bytes == 0 ? 1 : c.Bytes);
  }
  return shown;
}

std::string EscapedText(std::string_view text) {
  return EscapedText(text, std::string_view::npos);
}

}  // namespace ui
