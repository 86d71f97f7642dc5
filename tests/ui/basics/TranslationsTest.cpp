// The translations' plain parts: looking a text up, placing values in a pattern, and numbers
// written in a language's style.
#include "ui/basics/Translations.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

struct TTwoWords : ITranslations {
  std::string Find(const char* context, const char* text) const override {
    if (std::string(context) == "Menu" && std::string(text) == "Exit") return "Beenden";
    return "";
  }
  TNumberStyle Numbers() const override { return {".", ",", 4}; }
};

TEST(Translations, ATextWithoutATranslationStandsAsWritten) {
  EXPECT_EQ(Translate("Menu", "Exit"), "Exit");
  TTwoWords german;
  scene::TServiceInstallation<ITranslations> installed(german);
  EXPECT_EQ(Translate("Menu", "Exit"), "Beenden");
  EXPECT_EQ(Translate("Menu", "About"), "About");
  EXPECT_EQ(Translate("Other", "Exit"), "Exit");
  EXPECT_EQ(LocalNumbers("1,221,870 km"), "1.221.870 km");
}

TEST(Translations, SubstitutePlacesEachValueOnce) {
  EXPECT_EQ(Substitute("%1 of %2 (%3%)", {"3", "10", "30"}), "3 of 10 (30%)");
  EXPECT_EQ(Substitute("%2 before %1", {"a", "b"}), "b before a");
  // A value holding a place marker stays as it is; a marker without a value too.
  EXPECT_EQ(Substitute("%1 and %3", {"%2", "x"}), "%2 and %3");
  EXPECT_EQ(Substitute("frames-%04d.png, not '%1'", {"x.avi"}), "frames-%04d.png, not 'x.avi'");
  EXPECT_EQ(Substitute("100%", {}), "100%");
}

TEST(Translations, NumbersAreWrittenInTheLanguagesStyle) {
  const TNumberStyle german{".", ",", 4}, french{"\u00A0", ",", 4}, spanish{".", ",", 5};
  const struct {
    const char* text;
    TNumberStyle style;
    const char* written;
  } cases[] = {
      {"1,221,870 km", german, "1.221.870 km"},
      {"1,221,870 km", french, "1\u00A0221\u00A0870 km"},
      {"10,759.22 d", german, "10.759,22 d"},
      {"5.6834×10^26 kg", german, "5,6834×10^26 kg"},
      {"1062.2 km", german, "1062,2 km"},  // not grouped before, not grouped now
      {"1,122 km", spanish, "1122 km"},    // Spanish groups from five digits
      {"67,113,076 km³", spanish, "67.113.076 km³"},
      {"10h 33m, x10, 1/8", german, "10h 33m, x10, 1/8"},          // no number to restyle
      {"Rhea, 1,5 and 12,3456", german, "Rhea, 1,5 and 12,3456"},  // not groups of three
      {"ends.", german, "ends."},
      {"v2.5", german, "v2.5"},  // part of a word
      {"1,221,870 km", TNumberStyle{}, "1,221,870 km"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LocalNumbers(c.text, c.style), c.written) << c.text;
}

}  // namespace
}  // namespace ui
