// The desktop's language chosen as desktop programs choose it, the program's translations built
// into it for each language it speaks, numbers in that language's style, and Qt's own words
// translated alongside.
#include "ui/qt/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "support/EnvironmentChange.h"

namespace ui::qt {
namespace {

TEST(QtTranslations, TheFirstLanguageSpokenIsChosenAndEnglishStandsAsWritten) {
  const struct {
    QStringList languages;
    const char* chosen;
  } cases[] = {
      {{"de"}, "de"},
      {{"fr_CA"}, "fr"},
      {{"es-ES", "es"}, "es"},
      {{"ru_RU"}, "ru"},
      {{"xx", "it", "de"}, "de"},  // none for the first two: the next
      {{"en_US", "de"}, ""},       // English first: as written
      {{"C"}, ""},
      {{"xx"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    const TQtTranslations translations(c.languages);
    EXPECT_EQ(translations.Language().toStdString(), c.chosen)
        << c.languages.join(',').toStdString();
    if (*c.chosen == '\0') {
      EXPECT_EQ(translations.Find("MainWindow", "Exit"), "");
      EXPECT_EQ(translations.Numbers(), TNumberStyle{});
    }
  }
}

TEST(QtTranslations, EachLanguageHasTheMenuTheKeyListAndItsNumbers) {
  const struct {
    const char* language;
    TNumberStyle numbers;
  } cases[] = {
      {"de", {".", ",", 4}},
      {"fr", {"\u00A0", ",", 4}},  // a no-break space, where the language has a narrow one
      {"es", {".", ",", 5}},
      {"ru", {"\u00A0", ",", 4}},
  };
  for (const auto& c : cases) {
    const TQtTranslations translations(QStringList{QString::fromLatin1(c.language)});
    for (const auto& [context, text] : {std::pair{"MainWindow", "Exit"},
                                        {"MainWindow", "Full screen"},
                                        {"KeyHelp", "Keys and mouse"},
                                        {"KeyHelp", "Swing the view"},
                                        {"BodyCatalogue", "Mass:"}}) {
      const std::string found = translations.Find(context, text);
      EXPECT_FALSE(found.empty()) << c.language << ": " << text;
      EXPECT_NE(found, text) << c.language;
    }
    EXPECT_EQ(translations.Numbers(), c.numbers) << c.language;
  }
  // The region refines the language's numbers: Swiss German groups with an apostrophe.
  EXPECT_EQ(TQtTranslations(QStringList{"de_CH"}).Numbers().Group, "\u2019");
}

// German chosen by LANGUAGE on a desktop whose locale is C or English: the numbers are the
// language's, not the locale's (1,469 km would read as one and a half in a German text).
TEST(QtTranslations, NumbersFollowTheLanguageShownAndTheRegionOnlyWhereItSpeaksIt) {
  const struct {
    const char* language;
    const char* region;
    const char* group;
  } cases[] = {
      {"de", "C", "."},           // a C desktop: the language's own
      {"de", "en_US", "."},       // an English one: the same
      {"fr", "en_GB", "\u00A0"},  // French groups with a (no-break) space
      {"de", "de_CH", "\u2019"},  // a region that speaks German refines it
      {"de", "fr_CH", "."},       // one that speaks another language does not
  };
  for (const auto& c : cases) {
    const TQtTranslations translations(QStringList{QString::fromLatin1(c.language)},
                                       QLocale(QString::fromLatin1(c.region)));
    EXPECT_EQ(translations.Numbers().Group, c.group) << c.language << " in " << c.region;
  }
}

// The desktop's locale for numbers is read as the C library reads it.
TEST(QtTranslations, TheNumbersRegionIsLcAllThenLcNumericThenLang) {
  const struct {
    const char* all;
    const char* numeric;
    const char* lang;
    const char* region;
  } cases[] = {
      {"", "", "de_CH.UTF-8", "de_CH"},
      {"", "fr_FR.UTF-8", "de_CH.UTF-8", "fr_FR"},
      {"es_ES.UTF-8@euro", "fr_FR.UTF-8", "de_CH.UTF-8", "es_ES"},
      {"", "", "C.UTF-8", "C"},
      {"", "", "POSIX", "C"},
      {"", "", "", "C"},
  };
  for (const auto& c : cases) {
    const scene::testing::TEnvironmentChange all("LC_ALL", c.all), numeric("LC_NUMERIC", c.numeric),
        lang("LANG", c.lang);
    EXPECT_EQ(TQtTranslations::NumbersRegion().name().toStdString(), c.region)
        << c.all << " " << c.numeric << " " << c.lang;
  }
}

TEST(QtTranslations, QtsOwnWordsComeInTheSameLanguage) {
  int argc = 1;
  char name[] = "qt_translation_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication application(argc, argv);
  TQtTranslations german(QStringList{"de"});
  german.InstallQtOwn(application);
  // The file dialog's and the command line parser's words, as Qt's own translation has them.
  EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Options:").toStdString(),
            "Optionen:");
  TQtTranslations english(QStringList{"en"});
  english.InstallQtOwn(application);  // nothing for English
}

}  // namespace
}  // namespace ui::qt
