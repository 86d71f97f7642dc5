/*
 * Looks up user-facing texts through the ITranslations service and falls back to the English text
 * when there is none. Fills numbered placeholders, and rewrites the numbers inside a text in a
 * given number style. The character helpers serve the number scan in LocalNumbers.
 */
#include "ui/basics/Translations.h"

namespace ui {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The number of digits from `at` on.
size_t DigitsAt(std::string_view text, size_t at) {
  size_t n = 0;
  while (at + n < text.size() && IsDigit(text[at + n]))
    ++n;
  return n;
}

}  // namespace

std::string Translate(const char* context, const char* text) {
  // With no service installed, or when Find returns "", the English text is returned as written.
  if (const ITranslations* translations = scene::TService<ITranslations>::Get()) {
    std::string found = translations->Find(context, text);
    if (!found.empty()) return found;
  }
  return text;
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // "%1" picks values[0]. "%0", or a digit beyond the values given, stays literal:
    // Substitute("%1 of %3", {"a"}) gives "a of %3".
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
      if (index < values.size()) {
        text += *(values.begin() + index);
        ++i;
        continue;
      }
    }
    text += c;
  }
  return text;
}

std::string LocalNumbers(std::string_view text) {
  const ITranslations* translations = scene::TService<ITranslations>::Get();
  return translations ? LocalNumbers(text, translations->Numbers()) : std::string(text);
}

std::string LocalNumbers(std::string_view text, const TNumberStyle& style) {
  // The default style is the English one, so the text already matches it.
  if (style == TNumberStyle{}) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  size_t i = 0;
  while (i < text.size()) {
    // A number starts at a digit that does not continue a word or another number.
    const bool starts =
        IsDigit(text[i]) && (i == 0 || !(IsDigit(text[i - 1]) || IsLetter(text[i - 1])));
    if (!starts) {
      out += text[i++];
      continue;
    }
    // The whole part: digits, then ",ddd" groups while each is exactly three digits.
    std::string whole(text.substr(i, DigitsAt(text, i)));
    size_t at = i + whole.size();
    bool grouped = false;
    // A group must be exactly three digits. "1,221,870" gathers "1221870", but in "1,23" the ",23"
    // is copied later as plain text.
    while (at + 4 <= text.size() && text[at] == ',' && DigitsAt(text, at + 1) == 3) {
      whole += text.substr(at + 1, 3);
      at += 4;
      grouped = true;
    }
    // Ungrouped numbers, or numbers shorter than GroupFrom, keep their digits as written. With
    // GroupFrom 5, "1,234" becomes "1234".
    if (grouped && static_cast<int>(whole.size()) >= style.GroupFrom) {
      // The leading group takes the remainder. Seven digits give "1", then "221" and "870"; six
      // digits give a head of three.
      const size_t head = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
      out += whole.substr(0, head);
      for (size_t g = head; g < whole.size(); g += 3)
        out += style.Group + whole.substr(g, 3);
    } else {
      out += whole;
    }
    // The fraction: "." and at least one digit.
    if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
      const size_t digits = DigitsAt(text, at + 1);
      out += style.Decimal;
      out += text.substr(at + 1, digits);
      at += 1 + digits;
    }
    i = at;
  }
  return out;
}

}  // namespace ui
