// The texts a user reads, in the language of the desktop: a platform service
// (scene::TService<ITranslations>). Every such text is written in English in the code and marked
// where it stands: with Translate, looked up there, or with TranslateLater, a text kept in a
// table and looked up with Translate where it is shown. The translation tools collect both
// marks (scripts/translations). With no translations installed (tests, and English desktops)
// every text stands as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "scene/service/Service.h"

namespace ui {

// How a language writes numbers: the separator between groups of three digits, the decimal
// sign, and the fewest digits of a whole part that are grouped (Spanish writes 1234 but
// 12.345).
struct TNumberStyle {
  std::string Group = ",";
  std::string Decimal = ".";
  int GroupFrom = 4;

  bool operator==(const TNumberStyle&) const = default;
};

class ITranslations {
 public:
  virtual ~ITranslations() = default;
  // `text` of `context` in the desktop's language; "" when that language has none for it.
  virtual std::string Find(const char* context, const char* text) const = 0;
  // How the desktop writes numbers.
  virtual TNumberStyle Numbers() const = 0;
};

// `text` of `context` in the desktop's language, or as written when there is no translation.
std::string Translate(const char* context, const char* text);

// Marks a text kept in a table for the translation tools; it is looked up with Translate (and
// the same context) where it is shown.
constexpr const char* TranslateLater(const char* /*context*/, const char* text) {
  return text;
}

// `pattern` with %1 to %9 replaced by `values` in order (a % before anything else stays).
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

// The numbers in `text` written in the desktop's style: a number is digits with "," between
// groups of three and a "." before a fraction ("1,221,870", "10.44", "1062.2"); groups are
// written again only where the text had them. Other text stays as it is; with the English
// style the text comes back unchanged.
std::string LocalNumbers(std::string_view text);
std::string LocalNumbers(std::string_view text, const TNumberStyle& style);

}  // namespace ui
