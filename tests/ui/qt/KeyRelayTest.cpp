// A held key's repeats told from fresh presses on their way from a window to its form.
#include "ui/qt/KeyRelay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui::qt {
namespace {

// The presses and releases a window gets, as the form gets them: a repeat that Qt took for a
// release and a fresh press (they share the X server's timestamp) is a repeat again.
TEST(KeyRelay, ARepeatQtTookForAReleaseAndAPressIsARepeat) {
  enum TKind { Press, Release, Lost };
  struct TEvent {
    TKind kind;
    char key;
    bool repeat;  // as Qt marks it
    std::uint64_t time;
  };
  const struct {
    const char* keys;
    std::vector<TEvent> events;
    std::vector<std::string> form;
  } cases[] = {
      {"held, each repeat marked by Qt",
       {{Press, 'A', false, 100},
        {Release, 'A', true, 760},
        {Press, 'A', true, 760},
        {Release, 'A', false, 900},
        {Press, 'A', false, 1500}},
       {"down A", "repeat A", "up A", "down A"}},
      {"held, a repeat taken for a release and a fresh press",
       {{Press, 'A', false, 100}, {Release, 'A', false, 760}, {Press, 'A', false, 760}},
       {"down A", "repeat A"}},
      {"let go and pressed again",
       {{Release, 'A', false, 760}, {Press, 'A', false, 800}},
       {"up A", "down A"}},
      {"another key at the release's time",
       {{Release, 'A', false, 760}, {Press, 'B', false, 760}},
       {"up A", "down B"}},
      {"a release after a release",
       {{Release, 'A', false, 760}, {Release, 'B', false, 770}},
       {"up A"}},
      {"made by a program, without timestamps",
       {{Press, 'A', false, 0}, {Release, 'A', false, 0}, {Press, 'A', false, 0}},
       {"down A", "up A", "down A"}},
      {"the keyboard lost between",
       {{Release, 'A', false, 760}, {Lost, 0, false, 0}, {Press, 'A', false, 760}},
       {"down A"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> form;
    const auto name = [](const TKeyPress& key) { return std::string(1, char(key.Key)); };
    TKeyRelay relay(
        [&](const TKeyPress& press, bool repeat) {
          form.push_back((repeat ? "repeat " : "down ") + name(press));
        },
        [&](const TKeyPress& release) { form.push_back("up " + name(release)); });
    for (const TEvent& e : c.events) {
      const TKeyPress key{static_cast<TKeyCode>(e.key), static_cast<char32_t>(e.key + 32), 0};
      if (e.kind == Press) relay.Press(key, e.repeat, e.time);
      if (e.kind == Release) relay.Release(key, e.repeat, e.time);
      if (e.kind == Lost) relay.Lost();
    }
    EXPECT_EQ(form, c.form) << c.keys;
  }
}

}  // namespace
}  // namespace ui::qt
