// Runs the tests with a QGuiApplication on the offscreen platform and the typeface the program
// carries: Qt's painter and its fonts need the application, not a display.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "ui/qt/OverlayFont.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  ui::qt::RegisterOverlayFonts();
  return RUN_ALL_TESTS();
}
