#include "ui/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace ui::qt {

namespace {

// Where the program's own translations are built in (translations/CMakeLists.txt).
const QString OwnFolder = QStringLiteral(":/orvane/translations");

}  // namespace

TQtTranslations::TQtTranslations()
    : TQtTranslations(QLocale::system().uiLanguages(), NumbersRegion()) {}

TQtTranslations::TQtTranslations(const QStringList& languages)
    : TQtTranslations(languages, languages.isEmpty() ? QLocale::c() : QLocale(languages.front())) {}

QLocale TQtTranslations::NumbersRegion() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    if (!value.isEmpty()) return QLocale(value);
  }
  return QLocale::c();
}

TQtTranslations::TQtTranslations(const QStringList& languages, const QLocale& region) {
  // The first language the program has a translation for; English stops the search, since
  // the texts are written in it.
  for (const QString& language : languages) {
    const QString name = QLocale(language).name();  // "de_DE"; "C" for what Qt does not know
    if (name.startsWith(QLatin1String("en"))) break;
    if (name == QLatin1String("C")) continue;
    const QString code = name.section(u'_', 0, 0);
    if (FOwn.load(QStringLiteral("orvane_") + code, OwnFolder)) {
      FLanguage = code;
      break;
    }
  }
  // Numbers as the language shown writes them (German words around English numbers would read
  // 1,469 km as one and a half), in the desktop's region when it speaks that language (Swiss
  // German groups with an apostrophe); English as written.
  if (FLanguage.isEmpty()) return;
  FNumbers =
      NumberStyleOf(region.name().section(u'_', 0, 0) == FLanguage ? region : QLocale(FLanguage));
}

std::string TQtTranslations::Find(const char* context, const char* text) const {
  if (FLanguage.isEmpty()) return {};
  return FOwn.translate(context, text).toStdString();
}

void TQtTranslations::InstallQtOwn(QCoreApplication& application) {
  if (FLanguage.isEmpty() || FQtOwn) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + FLanguage,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  application.installTranslator(translator.get());
  FQtOwn = std::move(translator);
}

TNumberStyle TQtTranslations::NumberStyleOf(const QLocale& locale) {
  if (locale.language() == QLocale::C) return {};
  TNumberStyle style;
  QString group = locale.groupSeparator();
  if (group == QString(QChar(0x202F))) group = QString(QChar(0x00A0));
  style.Group = group.toStdString();
  style.Decimal = locale.decimalPoint().toStdString();
  // A locale that leaves four digits ungrouped groups from five.
  style.GroupFrom = locale.toString(1234).contains(locale.groupSeparator()) ? 4 : 5;
  return style;
}

}  // namespace ui::qt
