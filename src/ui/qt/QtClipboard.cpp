/*
 * Passes text both ways through Qt's application clipboard, converting between UTF-8 std::string
 * and QString.
 */
#include "ui/qt/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ui::qt {

std::string TQtClipboard::Text() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void TQtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace ui::qt
