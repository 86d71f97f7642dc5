// Whether the viewer has a display to open its windows on, read from the environment and Qt's
// options before Qt is asked: a display named, a platform chosen that needs none, or the
// reason there is none.
#include "app/process/DisplaySetting.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace app {
namespace {

using TEnvironment = std::map<std::string, std::string>;

TDisplaySetting SettingOf(std::vector<std::string> options, const TEnvironment& environment) {
  options.insert(options.begin(), "orvane");
  return TDisplaySetting::Read(options, [&](const char* name) {
    const auto it = environment.find(name);
    return it == environment.end() ? std::string() : it->second;
  });
}

const std::string NoDisplay =
    "orvane: no display is available (DISPLAY and WAYLAND_DISPLAY are not set). --screenshot "
    "FILE and --record FILE work without one.\n";
const std::string NoX11Display =
    "orvane: no display is available (DISPLAY is not set, and the platform asked for is X11's, "
    "xcb). --screenshot FILE and --record FILE work without one.\n";

TEST(DisplaySetting, SaysWhenNoDisplayIsThereForThePlatformQtWouldStart) {
  const struct {
    const char* start;
    std::vector<std::string> options;
    TEnvironment environment;
    std::string missing;
  } rows[] = {
      {"nothing set", {}, {}, NoDisplay},
      {"empty variables", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, NoDisplay},
      {"an X display", {}, {{"DISPLAY", ":0"}}, ""},
      {"a Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, ""},
      {"-display", {"-display", ":3"}, {}, ""},
      {"--display", {"--display", ":3", "--windowed"}, {}, ""},
      // Platforms that need no display, chosen by the user, are left to Qt.
      {"offscreen", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
      {"minimal", {}, {{"QT_QPA_PLATFORM", "minimal"}}, ""},
      {"eglfs", {}, {{"QT_QPA_PLATFORM", "eglfs"}}, ""},
      {"vnc with its options", {}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
      {"-platform offscreen", {"-platform", "offscreen"}, {}, ""},
      {"--platform minimal", {"--platform", "minimal"}, {}, ""},
      // Wayland's plugin finds its compositor's default socket itself.
      {"wayland", {}, {{"QT_QPA_PLATFORM", "wayland"}}, ""},
      {"a list with one that needs none", {}, {{"QT_QPA_PLATFORM", "xcb;offscreen"}}, ""},
      // X11's plugin needs DISPLAY; Wayland's display does not serve it.
      {"xcb", {}, {{"QT_QPA_PLATFORM", "xcb"}}, NoX11Display},
      {"xcb beside a Wayland display",
       {},
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       NoX11Display},
      {"-platform xcb over offscreen",
       {"-platform", "xcb"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       NoX11Display},
      {"xcb with -display", {"-platform", "xcb", "-display", ":1"}, {}, ""},
      // An option's value is no option of its own.
      {"--screen named -display", {"--screen", "-display"}, {}, NoDisplay},
  };
  for (const auto& row : rows)
    EXPECT_EQ(SettingOf(row.options, row.environment).Missing(), row.missing) << row.start;
}

TEST(DisplaySetting, ADisplayThatCannotBeOpenedIsNamed) {
  const struct {
    std::vector<std::string> options;
    TEnvironment environment;
    const char* named;
  } rows[] = {
      {{}, {{"DISPLAY", ":9"}}, "(DISPLAY=:9)"},
      {{"-display", ":2"}, {{"DISPLAY", ":9"}}, "(DISPLAY=:2)"},
      {{}, {{"DISPLAY", ":9"}, {"WAYLAND_DISPLAY", "w-1"}}, "(DISPLAY=:9, WAYLAND_DISPLAY=w-1)"},
      {{"-platform", "wayland"}, {}, "(DISPLAY and WAYLAND_DISPLAY are not set)"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(SettingOf(row.options, row.environment).Unopened(),
              std::string("orvane: the display cannot be opened ") + row.named +
                  ": its server does not answer, or does not let this user in. --screenshot "
                  "FILE and --record FILE work without one.\n");
}

}  // namespace
}  // namespace app
