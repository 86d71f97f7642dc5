// The program's translations for the desktop's language, through Qt's: the program's own (built
// into it from translations/*.ts) and Qt's for its own dialogs and buttons (from the system's
// Qt translations). The language is the first of the desktop's (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG) that the program speaks; with none of them, English as written. Numbers
// are written as that language writes them.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <memory>

#include "ui/basics/Translations.h"

class QCoreApplication;

namespace ui::qt {

// `text` of `context` in the desktop's language, for Qt's calls (ui::Translate's text).
inline QString TranslatedText(const char* context, const char* text) {
  return QString::fromStdString(Translate(context, text));
}

class TQtTranslations : public ITranslations {
 public:
  // Reads the desktop's languages; needs no application object, so that the command line is
  // read in the language too.
  TQtTranslations();
  // For `languages` in order of preference ("de", "fr_CA"), as the desktop would name them,
  // with numbers written in `region` (the desktop's locale for numbers) where it speaks the
  // language chosen; the first language stands for the region when none is given.
  explicit TQtTranslations(const QStringList& languages);
  TQtTranslations(const QStringList& languages, const QLocale& region);

  std::string Find(const char* context, const char* text) const override;
  TNumberStyle Numbers() const override { return FNumbers; }

  // The language chosen ("de"), "" for English as written.
  QString Language() const { return FLanguage; }
  // Installs Qt's own translations of that language on `application` (its file dialog's and
  // message boxes' words); nothing for English or when the system lacks them.
  void InstallQtOwn(QCoreApplication& application);

  // How `locale` writes numbers (a narrow no-break space between groups becomes a no-break
  // space, which every font of the program has).
  static TNumberStyle NumberStyleOf(const QLocale& locale);
  // The desktop's locale for numbers, as the C library chooses it: LC_ALL, then LC_NUMERIC,
  // then LANG ("de_CH.UTF-8" is Swiss German; "C", "POSIX" and none are C). Not Qt's system
  // locale, whose name follows LANGUAGE while its numbers follow these.
  static QLocale NumbersRegion();

 private:
  QTranslator FOwn;
  std::unique_ptr<QTranslator> FQtOwn;
  QString FLanguage;
  TNumberStyle FNumbers;
};

}  // namespace ui::qt
