// Text from outside shown in a message: what a terminal would act on and what is not UTF-8
// becomes a visible escape, valid text stays as it is, and a cut never splits a character.
#include "ui/basics/EscapedText.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

TEST(EscapedText, ControlsAndBrokenUtf8AreEscapedValidTextStays) {
  const struct {
    const char* why;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "Titan 26.5", "Titan 26.5"},
      {"ESC starting a colour", "\x1B[31mred", "\\x1B[31mred"},
      {"a tab", "a\tb", "a\\x09b"},
      {"a NUL and a line break", std::string("a\0b\r\n", 5), "a\\x00b\\x0D\\x0A"},
      {"DEL", "a\x7F", "a\\x7F"},
      {"C1: the CSI, U+009B",
       "\xC2\x9B"
       "2J",
       "\\u009B2J"},
      {"C1: U+0080 and U+009F", "\xC2\x80\xC2\x9F", "\\u0080\\u009F"},
      {"U+00A0 is text", "\xC2\xA0", "\xC2\xA0"},
      {"a lone 0xFF",
       "a\xFF"
       "b",
       "a\\xFFb"},
      {"a stray continuation byte", "\x80", "\\x80"},
      {"a two-byte character cut short", "\xD0", "\\xD0"},
      {"a three-byte character cut short",
       "\xE2\x82"
       "A",
       "\\xE2\\x82A"},
      {"an overlong '/'", "\xC0\xAF", "\\xC0\\xAF"},
      {"an overlong three-byte '/'", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
      {"a surrogate in UTF-8", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"U+10FFFF itself", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"Cyrillic", "Титан", "Титан"},
      {"accents and a euro sign", "Encélade 5 €", "Encélade 5 €"},
      {"a right-to-left override", "a\u202Eb", "a\\u202Eb"},
      {"a line separator", "a\u2028b", "a\\u2028b"},
      {"already escaped", "\\x1B\\u009B", "\\x1B\\u009B"},
  };
  // Every case is checked, so one failure does not hide the others.
  for (const auto& c : cases)
    EXPECT_EQ(EscapedText(c.text), c.shown) << c.why;
}

TEST(EscapedText, ACutCountsCharactersAndNeverSplitsOne) {
  EXPECT_EQ(EscapedText("Титан", 5), "Титан");
  // Each Cyrillic letter is two bytes, so a limit of 3 keeps six bytes: the limit counts
  // characters.
  EXPECT_EQ(EscapedText("Титан", 3), "Тит...");
  EXPECT_EQ(EscapedText("ab\x1B"
                        "cd",
                        3),
            "ab\\x1B...")
      << "an escape is one character";
  // The first 0xFF counts as a single character once escaped, so a limit of 2 ends after it.
  EXPECT_EQ(EscapedText("a\xFF\xFF", 2), "a\\xFF...");
  EXPECT_EQ(EscapedText("", 0), "");
  // Only a non-empty text gets the marker: a limit of 0 leaves just "...".
  EXPECT_EQ(EscapedText("a", 0), "...");
  // A cut at every length leaves whole characters only.
  const std::string mixed =
      "é€𝄞\x1B\xC2\x9B"
      "ж";
  // The text holds six characters, so the limits 0 to 7 cover every cut and also limits past the
  // end.
  for (size_t most = 0; most < 8; ++most) {
    const std::string shown = EscapedText(mixed, most);
    // Escaping again changes nothing only if the cut left no partial byte sequence, since
    // backslash escapes stay as written.
    EXPECT_EQ(EscapedText(shown), shown) << most << ": nothing broken to escape";
  }
}

}  // namespace
}  // namespace ui
