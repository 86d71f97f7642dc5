// The viewer in the desktop's language: started with LANGUAGE (and LANG) set, its window title,
// context menu and key list read in that language, read off the screen with an OCR engine
// (tesseract); with LANG=C and no LANGUAGE they read in English as ever.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "E2eSupport.h"
#include "MenuDriver.h"
#include "app/windows/KeyHelp.h"
#include "ui/qt/QtTranslations.h"

namespace e2e {
namespace {

// The key list on a 1920 x 1080 screen: 520 x 608, centred.
const QRect KeyListBox(700, 236, 520, 608);

// LANGUAGE chooses the language, as on desktops; LANG names a locale the test machine need not
// have, except where the title is not Latin: Qt names an X11 window in the locale's encoding as
// well, which a missing locale garbles for other tools (Russian runs with LANG=C.UTF-8).
struct TLanguageCase {
  const char* Language;  // LANGUAGE; none for English
  const char* Locale;    // LANG
  const char* Ocr;       // tesseract's name of the language
};

// The text tesseract reads in `picture`, one line of the picture a line. Light text on a dark
// ground is made dark on light first (the darkest channel of each pixel, so that the coloured
// ground goes dark whatever its colour); both are enlarged three times, which the engine reads
// far better at these sizes.
std::string ReadText(const QImage& picture, const char* language, bool lightText) {
  QImage grey(picture.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      const int level = lightText ? 255 - std::min({c.red(), c.green(), c.blue()}) : qGray(c.rgb());
      grey.setPixel(x, y, qRgb(level, level, level));
    }
  const QString file = QDir::temp().filePath(
      QStringLiteral("orvane-ocr-%1-%2.png").arg(language).arg(reinterpret_cast<quintptr>(&grey)));
  grey.scaled(grey.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file);
  const std::string text = RunCommand("tesseract '" + file.toStdString() + "' - -l " + language +
                                      " --psm 6 2>/dev/null");
  QFile::remove(file);
  return text;
}

// The fewest letters to change, add or drop in some part of `text` to make it `wanted`
// (letters as Unicode code points, so that Cyrillic counts as Latin does; spaces left out, as
// the engine often drops them).
int DistanceWithin(const std::u32string& wanted, const std::u32string& text) {
  std::vector<int> row(text.size() + 1, 0), next(text.size() + 1);
  for (size_t i = 1; i <= wanted.size(); ++i) {
    next[0] = static_cast<int>(i);
    for (size_t j = 1; j <= text.size(); ++j)
      next[j] = std::min(
          {row[j] + 1, next[j - 1] + 1, row[j - 1] + (wanted[i - 1] == text[j - 1] ? 0 : 1)});
    std::swap(row, next);
  }
  return *std::min_element(row.begin(), row.end());
}

// Whether `text` holds `wanted` as read by an OCR engine: a letter in ten may be misread.
testing::AssertionResult Reads(const std::string& text, const std::string& wanted) {
  const auto letters = [](const std::string& s) {
    std::u32string out = QString::fromStdString(s).toStdU32String();
    std::erase_if(out, [](char32_t c) { return c == U' ' || c == U'\u00A0'; });
    return out;
  };
  const std::u32string w = letters(wanted);
  const int distance = DistanceWithin(w, letters(text));
  if (distance <= std::max<int>(1, static_cast<int>(w.size()) / 10))
    return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "\"" << wanted << "\" is not read (" << distance << " letters off) in:\n"
         << text;
}

class Languages : public testing::TestWithParam<TLanguageCase> {};

TEST_P(Languages, TheTitleTheMenuAndTheKeyListReadInTheDesktopsLanguage) {
  const TLanguageCase& c = GetParam();
  // What the program should show: its own translations of the language, or English as written.
  const ui::qt::TQtTranslations translations(
      c.Language ? QStringList{QString::fromLatin1(c.Language)} : QStringList{});
  ASSERT_EQ(translations.Language().isEmpty(), c.Language == nullptr);
  const auto shown = [&](const char* context, const char* text) {
    const std::string found = translations.Find(context, text);
    return found.empty() ? std::string(text) : found;
  };

  // The program started in the language; the tools the test runs (xdotool) in the test's own.
  std::optional<TProcess> program;
  {
    TEnvironmentChange language("LANGUAGE", c.Language), locale("LANG", c.Locale),
        all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    program.emplace(ORVANE_BINARY);
  }
  const std::string title = shown("MainWindow", "Moons of Orvane");
  // The title as a whole, for xdotool's extended regular expressions.
  std::string pattern = "^";
  for (const char ch : title) {
    if (std::string_view(".[]{}()\\*+?|^$").find(ch) != std::string_view::npos) pattern += '\\';
    pattern += ch;
  }
  const auto window = WaitForWindow(pattern + "$");
  ASSERT_TRUE(window) << title << "\n" << program->Output();
  Xdotool("mousemove 1500 150");
  ASSERT_TRUE(ShowsTheGlidedInPlanet(CaptureAfterTheGlide()));

  // The context menu, dark text on the desktop's light menu.
  QImage withMenu;
  const QRect box = OpenMenuAt({1200, 150}, &withMenu);
  ASSERT_FALSE(box.isEmpty()) << SavePicture(withMenu, std::string("languages-menu-") + c.Ocr);
  const std::string menu = ReadText(withMenu.copy(box), c.Ocr, false);
  for (const char* item :
       {"Auto-rotate", "Show names", "Show info", "Full screen", "Screenshot", "About", "Exit"})
    EXPECT_TRUE(Reads(menu, shown("MainWindow", item))) << c.Ocr;
  TypeKey("Escape");
  CaptureWhen([](const QImage& screen) { return FindMenuBox(screen).isEmpty(); });

  // The key list, light text on its translucent panel: its title and every action.
  TypeKey("F1");
  const QImage list = CaptureScreen();
  SavePicture(list, std::string("languages-keys-") + c.Ocr);
  const std::string keys = ReadText(list.copy(KeyListBox), c.Ocr, true);
  EXPECT_TRUE(Reads(keys, shown("KeyHelp", "Keys and mouse"))) << c.Ocr;
  for (const app::TKeyHelpRow& row : app::KeyHelpRows)
    EXPECT_TRUE(Reads(keys, shown("KeyHelp", row.Action))) << c.Ocr;
}

INSTANTIATE_TEST_SUITE_P(Each, Languages,
                         testing::Values(TLanguageCase{"de", "de_DE.UTF-8", "deu"},
                                         TLanguageCase{"fr", "fr_FR.UTF-8", "fra"},
                                         TLanguageCase{"es", "es_ES.UTF-8", "spa"},
                                         TLanguageCase{"ru", "C.UTF-8", "rus"},
                                         TLanguageCase{nullptr, "C", "eng"}),
                         [](const testing::TestParamInfo<TLanguageCase>& info) {
                           return std::string(info.param.Ocr);
                         });

}  // namespace
}  // namespace e2e
