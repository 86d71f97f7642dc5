#include "app/process/DisplaySetting.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/basics/Translations.h"

namespace app {

namespace {

// Said after each message: what works without a display.
std::string WithoutADisplay() {
  std::string text(" ");
  text += ui::Translate("Display", "--screenshot FILE and --record FILE work without one.");
  text += '\n';
  return text;
}

// The plugins `platform` names, without their options ("vnc:size=800x600" is vnc).
std::vector<std::string> PlatformNames(const std::string& platform) {
  std::vector<std::string> names;
  std::string_view rest = platform;
  while (!rest.empty()) {
    const std::string_view entry = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    if (const std::string_view name = entry.substr(0, entry.find(':')); !name.empty())
      names.emplace_back(name);
  }
  return names;
}

// Qt's option `name` ("-platform", also written "--platform"): its value, or "" when it is
// not given.
std::string QtOption(const std::vector<std::string>& arguments, std::string_view name) {
  std::string value;
  for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == name) value = arguments[++i];
  }
  return value;
}

}  // namespace

TDisplaySetting TDisplaySetting::Read(const std::vector<std::string>& arguments,
                                      const std::function<std::string(const char*)>& variable) {
  TDisplaySetting setting;
  setting.X11 = QtOption(arguments, "-display");
  if (setting.X11.empty()) setting.X11 = variable("DISPLAY");
  setting.Wayland = variable("WAYLAND_DISPLAY");
  setting.Platform = QtOption(arguments, "-platform");
  if (setting.Platform.empty()) setting.Platform = variable("QT_QPA_PLATFORM");
  return setting;
}

TDisplaySetting TDisplaySetting::OfProcess(int argc, char** argv) {
  return Read(std::vector<std::string>(argv, argv + argc), [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
}

std::string TDisplaySetting::Missing() const {
  if (!X11.empty()) return {};
  const std::vector<std::string> names = PlatformNames(Platform);
  // Qt's own choice is X11's plugin, or Wayland's in a Wayland session: either display does.
  if (names.empty())
    return Wayland.empty() ? "orvane: " +
                                 ui::Translate("Display",
                                               "no display is available (DISPLAY and "
                                               "WAYLAND_DISPLAY are not set).") +
                                 WithoutADisplay()
                           : std::string();
  // A platform chosen that is not X11's is left to Qt: it needs no display, or it finds its
  // own.
  for (const std::string& name : names)
    if (name != "xcb") return {};
  return "orvane: " +
         ui::Translate("Display",
                       "no display is available (DISPLAY is not set, and the platform asked for "
                       "is X11's, xcb).") +
         WithoutADisplay();
}

std::string TDisplaySetting::Unopened() const {
  std::string named;
  if (!X11.empty()) named = "DISPLAY=" + X11;
  if (!Wayland.empty()) named += (named.empty() ? "" : ", ") + ("WAYLAND_DISPLAY=" + Wayland);
  if (named.empty()) named = ui::Translate("Display", "DISPLAY and WAYLAND_DISPLAY are not set");
  return "orvane: " +
         ui::Substitute(ui::Translate("Display",
                                      "the display cannot be opened (%1): its server does not "
                                      "answer, or does not let this user in."),
                        {named}) +
         WithoutADisplay();
}

namespace {

TDisplaySetting GOpenedSetting;
QtMessageHandler GQtHandler = nullptr;
// A warning of Qt's said that a display could not be reached.
bool GDisplayRefused = false;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (text.contains(QStringLiteral("display"), Qt::CaseInsensitive)) GDisplayRefused = true;
    GQtHandler(type, context, text);
    return;
  }
  const std::string said = GDisplayRefused ? GOpenedSetting.Unopened()
                                           : "orvane: " + text.trimmed().toStdString() + "\n";
  std::fputs(said.c_str(), stderr);
  std::fflush(nullptr);
  // Qt aborts once this returns; the application object is half made, so nothing is left to
  // end in order either.
  std::_Exit(1);
}

}  // namespace

TDisplayOpening::TDisplayOpening(const TDisplaySetting& setting) {
  GOpenedSetting = setting;
  GDisplayRefused = false;
  GQtHandler = qInstallMessageHandler(OnQtMessage);
}

TDisplayOpening::~TDisplayOpening() {
  qInstallMessageHandler(GQtHandler);
  GQtHandler = nullptr;
}

}  // namespace app
