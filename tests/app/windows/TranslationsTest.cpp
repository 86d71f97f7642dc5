// The texts a user reads go through the translations: with a language that marks every text it
// translates, no text of the windows, the menu, the dialogs, the key list, the information
// texts or the readouts is left unmarked; numbers come in the language's style; and without
// translations every text stands exactly as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/stored/BodyCatalogue.h"
#include "app/stored/SceneTime.h"
#include "support/MainWindowFixture.h"
#include "ui/basics/Translations.h"
#include "ui/controls/Text.h"
#include "ui/menu/PopupMenu.h"
#include "ui/style/TextControls.h"

namespace app {
namespace {

// A language that writes every text it is asked for between « and », and numbers as German
// does.
struct TMarkingLanguage : ui::ITranslations {
  std::string Find(const char*, const char* text) const override {
    return "\u00AB" + std::string(text) + "\u00BB";
  }
  ui::TNumberStyle Numbers() const override { return {".", ",", 4}; }
};

// Installed before the windows are made (a base before the fixture).
struct TMarkingLanguageInstalled {
  TMarkingLanguage Language;
  scene::TServiceInstallation<ui::ITranslations> Installation{Language};
};

// `text` with every marked part taken out: what was not translated. Numbers, spaces and the
// punctuation between parts may stay.
std::string Unmarked(const std::string& text) {
  std::string rest;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find("\u00AB", at);
    if (open == std::string::npos) {
      rest += text.substr(at);
      break;
    }
    rest += text.substr(at, open - at);
    const size_t close = text.find("\u00BB", open);
    if (close == std::string::npos) return text;  // an unbalanced mark: all of it
    at = close + std::string("\u00BB").size();
  }
  std::string words;
  for (const char c : rest)
    if (!(c == ' ' || c == '\n' || c == ',' || c == '.' || c == ':' || c == '-' || c == '|' ||
          c == '*' || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80))
      words += c;
  return words;
}

// Every caption in the tree under `node`: texts, labels, buttons and menu items, with their
// names.
void CollectTexts(const scene::TSceneNode& node,
                  std::vector<std::pair<std::string, std::string>>& texts) {
  if (const auto* text = dynamic_cast<const ui::TText*>(&node))
    texts.emplace_back(node.Name(), text->Text());
  if (const auto* control = dynamic_cast<const ui::TPresentedTextControl*>(&node))
    texts.emplace_back(node.Name(), control->Text());
  if (const auto* item = dynamic_cast<const ui::TMenuItem*>(&node))
    texts.emplace_back(node.Name(), item->Text());
  for (const scene::TSceneNode* child : node.Children())
    CollectTexts(*child, texts);
}

struct Translations : TMarkingLanguageInstalled, testing::TMainWindowFixture {};

TEST_F(Translations, EveryTextOfTheWindowsIsTranslated) {
  // Everything shown at once: information, key list, the time readout at another pace.
  form->MenuItem3Click(*form->MenuItem3);
  form->ShowKeyPanel(true);
  form->SelectBody(7);
  ui::TKeyCode faster = 'L', pause = 'K';
  form->KeyDown(faster, U'l', 0);
  form->KeyDown(pause, U'k', 0);
  std::vector<std::pair<std::string, std::string>> texts;
  CollectTexts(*form, texts);
  CollectTexts(*Form1, texts);
  texts.emplace_back("caption", form->Caption());
  texts.emplace_back("About caption", Form1->Caption());
  for (const ui::TSaveDialog* dialog :
       {form->ShotSaveDialog, static_cast<ui::TSaveDialog*>(form->ShotOpenDialog)}) {
    texts.emplace_back(dialog->Name() + " title", dialog->Title());
    // The filter's names, not its patterns: "Shot|*.orvane-shot|All files|*".
    std::string names;
    const std::string& filter = dialog->Filter();
    for (size_t at = 0, field = 0; at <= filter.size(); ++field) {
      const size_t bar = std::min(filter.find('|', at), filter.size());
      if (field % 2 == 0) names += filter.substr(at, bar - at) + " ";
      at = bar + 1;
    }
    texts.emplace_back(dialog->Name() + " filter", names);
  }
  int shown = 0;
  for (const auto& [name, text] : texts) {
    // Label2 and Label3 of the About window: the company's name and its page's address.
    if (text.empty() || name == "Label2" || name == "Label3") continue;
    ++shown;
    EXPECT_EQ(Unmarked(text), "") << name << ": \"" << text << "\" is not all translated";
  }
  EXPECT_GT(shown, 30);
  // Numbers in the language's style, names translated.
  EXPECT_NE(form->Text2->Text().find("1.221.870 km"), std::string::npos) << form->Text2->Text();
  EXPECT_EQ(form->Label1->Text(), "\u00ABTitan\u00BB");
}

TEST(TranslationsWithout, EveryTextStandsAsWritten) {
  // The information texts as they have always read, padding and all.
  EXPECT_EQ(BodyCaptions(),
            "            Mass:\n          Volume:\n        Diameter:\n         Density:\n"
            " Surface Gravity:\n Rotation Period:\n Semi-major Axis:\n  Orbital Period:\n"
            "      Axial Tilt:\nSurface Pressure:\n       Other:");
  EXPECT_EQ(BodyEntry(1),
            "5.6834×10^26 kg\n8.2713×10^14 km³\n120,536 km\n0.687 g/cm³\n10.44 m/s²\n10h 33m\n"
            "1,433 million km\n10,759.22 d\n26.73°\n140 kPa\n62 moons");
  EXPECT_EQ(BodyEntry(7),
            "1.3452×10^23 kg\n7.16×10^10 km³\n5,149 km\n1.8798 g/cm³\n1.352 m/s²\nSynchronous\n"
            "1,221,870 km\n15.945 d\n0.0°\n146.7 kPa\nMoon of Orvane");
  EXPECT_EQ(ShownBodyName(8), "Iapetus");
  EXPECT_EQ(DurationText(-(2 * 86400 + 3 * 3600 + 4 * 60 + 5)), "-2 d 3 h 4 min 5 s");
  EXPECT_EQ(DurationText(7), "7 s");
}

}  // namespace
}  // namespace app
