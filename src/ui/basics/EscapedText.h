// Text from outside the program (a file, the clipboard, a link, a path) made safe to show in a
// message, on a terminal or in a window. Valid UTF-8 stays as it is (Cyrillic, accents), but
// what could move a terminal's cursor, change its colours or stand for no character is written
// as a visible escape:
//
//   a C0 control or DEL (0x00 to 0x1F, 0x7F)               \x1B   (a tab too: \x09)
//   a C1 control (U+0080 to U+009F)                        \u009B
//   a line or paragraph separator, a direction control    \u2028, \u202E
//   a byte that is not part of valid UTF-8                 \xFF
//
// A byte is not valid UTF-8 when it starts no sequence (0x80 to 0xBF alone, 0xC0, 0xC1, 0xF5
// to 0xFF), or starts one that is cut short, written longer than it needs to be, a surrogate
// (U+D800 to U+DFFF) or beyond U+10FFFF: each such byte is escaped alone and the text goes on
// at the next one. The escapes are plain ASCII, so escaping escaped text changes nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ui {

std::string EscapedText(std::string_view text);

// The same, cut after `characters` characters (an escape counts as one character), with "..."
// where it was cut; never inside a character.
std::string EscapedText(std::string_view text, std::size_t characters);

}  // namespace ui
