// The desktop's language chosen as desktop programs choose it, the program's translations built
// into it for each language it speaks, numbers in that language's style, and Qt's own words
// translated alongside.
#include "ui/qt/QtTranslations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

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
