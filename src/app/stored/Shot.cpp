/*
 * Turns shots and takes into their text formats and back, and reads and saves their files. Writing
 * goes through ShotText and TakeText, which print every number with ExactNumber so that reading it
 * gives back the same bits. Reading goes through ReadShot and ReadTake, which both drive a
 * TLineReader: its format line must be read first, then Next hands out the lines and its checks
 * raise EShotError naming the source and the line. ReadShotFileText judges a file's first bytes
 * with the same reader before it judges the size, then reads the rest. SaveShotFileText writes
 * through a pending file that is committed only after the write succeeds.
 */
#include "app/stored/Shot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <system_error>

#include "app/stored/BodyCatalogue.h"
#include "app/stored/SceneTime.h"
#include "ui/basics/EscapedText.h"
#include "ui/basics/Translations.h"
#include "ui/files/BitmapCodecs.h"
#include "ui/files/PendingFile.h"

namespace app {

namespace {

// Spaces and tabs go at both ends, and '\r' only at the back, so a line that ended in "\r\n" loses
// its '\r' once it is split at '\n'.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Runs of spaces and tabs separate words and never make an empty one, so "  1  2 " gives {"1",
// "2"}, and a blank text gives no word at all.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
      ++i;
    const size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t')
      ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// `text` (marked for translation) in the desktop's language, %1 to %9 standing for `values`.
std::string Said(const char* text, std::initializer_list<std::string_view> values = {}) {
  return ui::Substitute(ui::Translate("Shot", text), values);
}

// A value from the text as a message shows it: whatever it holds, escaped and cut short, since
// it comes from someone else.
std::string Shown(std::string_view s) {
  return ui::EscapedText(s, 40);
}

// The escaped and shortened text goes between double quotes, so abc is shown as "abc".
std::string Quoted(std::string_view s) {
  std::string quoted = "\"";
  quoted.append(Shown(s)).append("\"");
  return quoted;
}

// A format as its reader needs it: its first line's word and version, the other format's word,
// and whether it is the shot's (for the messages' words).
struct TFormat {
  std::string_view Word;
  int Version;
  std::string_view Other;
  bool Shot;
};
// Each format names the other one, so a take opened as a shot (or the reverse) gets its own
// message instead of being called unknown.
constexpr TFormat ShotFormatRead{ShotFormat, ShotVersion, TakeFormat, true};
constexpr TFormat TakeFormatRead{TakeFormat, TakeVersion, ShotFormat, false};

// Reads a text of `format` line by line and raises errors that say where.
class TLineReader {
 public:
  // FText is only a view, so the text must outlive the reader. The source is escaped once here
  // because every message begins with it.
  TLineReader(std::string_view text, const std::string& source, const TFormat& format)
      : FText(text), FSource(ui::EscapedText(source)), FFormat(format) {
    if (FText.substr(0, 3) == "\xEF\xBB\xBF") FText.remove_prefix(3);  // a byte order mark
  }

  // The next line that is not blank or a comment, trimmed; none at the end.
  std::optional<std::string_view> Next() {
    while (FAt < FText.size()) {
      // When no '\n' is left, find gives npos and min takes the text's end, so the last line needs
      // no newline. FAt then goes one past the size, which ends the loop.
      const size_t end = std::min(FText.find('\n', FAt), FText.size());
      const std::string_view line = FText.substr(FAt, end - FAt);
      FAt = end + 1;
      // Every line is counted, blank and comment lines too, so a message gives the line's true
      // place in the text.
      ++FLine;
      // Before the first line such a line is no line of the format: the text is something else
      // (a picture, a program), whose bytes say nothing to the reader.
      if (!FFormatRead && (line.size() > MaxLineBytes || line.find('\0') != line.npos))
        FailNotOfTheFormat();
      // Past the first line, an overlong line or one holding a NUL is an error of that line rather
      // than a sign of another kind of file.
      if (line.size() > MaxLineBytes)
        Fail(ui::TranslateLater("Shot", "the line is longer than %1 characters"),
             {std::to_string(MaxLineBytes)});
      if (line.find('\0') != std::string_view::npos)
        Fail(ui::TranslateLater("Shot", "the line holds a NUL character"));
      const std::string_view trimmed = Trimmed(line);
      // Only a '#' at the start of a trimmed line makes a comment; a '#' later in the line stays
      // part of the value.
      if (trimmed.empty() || trimmed.front() == '#') continue;
      return trimmed;
    }
    return std::nullopt;
  }

  // Raises `reason` (a text marked for translation, %1 to %9 standing for `values`) at the
  // line read last.
  [[noreturn]] void Fail(const char* reason,
                         std::initializer_list<std::string_view> values = {}) const {
    throw EShotError(FSource + ":" + std::to_string(std::max(FLine, 1)) + ": " +
                     ui::Substitute(ui::Translate("Shot", reason), values) + ".");
  }
  int Line() const { return FLine; }

  // The first line: the format's word and a version this program reads. False when the text
  // holds no line but blank and comment lines.
  bool FindFormatLine() {
    // Next checks the first line's length and any NUL before anything else, so binary content is
    // called not of the format at this point.
    const std::optional<std::string_view> first = Next();
    if (!first) return false;
    const std::vector<std::string_view> words = Words(*first);
    // Only a first line of exactly two words that starts with the other format's word counts as
    // the other format; that word alone on the line gets the not-of-the-format message.
    if (words.size() == 2 && words[0] == FFormat.Other)
      Fail(FFormat.Shot ? ui::TranslateLater("Shot", "this is a take, not a shot")
                        : ui::TranslateLater("Shot", "this is a shot, not a take"));
    if (words.empty() || words[0] != FFormat.Word) FailNotOfTheFormat();
    int found = 0;
    // With any count of words other than two, the result is made to fail without touching
    // words[1], so a first line of just the format's word reaches the unknown-version message.
    const auto [end, error] =
        words.size() == 2
            ? std::from_chars(words[1].data(), words[1].data() + words[1].size(), found)
            : std::from_chars_result{nullptr, std::errc::invalid_argument};
    // from_chars takes a leading '-' but not a '+' or trailing text: "+1" and "1x" fail on parsing
    // or on the end check, and "0" or "-3" fail on found < 1.
    if (error != std::errc() || end != words[1].data() + words[1].size() || found < 1)
      Fail(ui::TranslateLater("Shot",
                              "an unknown version of the format: the first line is not \"%1\""),
           {FirstLine()});
    // Any version up to this program's is accepted; a higher one is refused as a whole.
    if (found > FFormat.Version)
      Fail(ui::TranslateLater(
               "Shot",
               "made by a later version of the program (format %1); this one reads format %2 and "
               "older"),
           {std::to_string(found), std::to_string(FFormat.Version)});
    // From here on, a long or NUL-holding line is reported as that line's fault.
    FFormatRead = true;
    return true;
  }

  // Like FindFormatLine, but here a text holding only blank and comment lines is an error too.
  void ReadFormatLine() {
    if (!FindFormatLine())
      Fail(FFormat.Shot
               ? ui::TranslateLater("Shot", "empty: not a shot (its first line is \"%1\")")
               : ui::TranslateLater("Shot", "empty: not a take (its first line is \"%1\")"),
           {FirstLine()});
  }

  // `name = value`, split.
  std::pair<std::string_view, std::string_view> Setting(std::string_view line) const {
    // The split is at the first '=', so a value may itself hold '=': "a = b = c" gives the name a
    // and the value "b = c".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos)
      Fail(ui::TranslateLater("Shot", "not a \"name = value\" line: %1"), {Quoted(line)});
    return {Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
  }

  // from_chars also parses "inf" and "nan"; isfinite refuses those before the range test, which a
  // NaN would otherwise pass. For float, the value is compared after being widened to double
  // against the double bounds.
  template <typename T>
  T Number(std::string_view name, std::string_view word, double lowest, double highest) const {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::result_out_of_range)
      Fail(ui::TranslateLater("Shot", "%1 is out of range (%2)"), {Quoted(name), Quoted(word)});
    if (error != std::errc() || end != word.data() + word.size())
      Fail(ui::TranslateLater("Shot", "%1 is not a number (%2)"), {Quoted(name), Quoted(word)});
    if (!std::isfinite(value)) Fail(ui::TranslateLater("Shot", "%1 is not finite"), {Quoted(name)});
    if (value < lowest || value > highest)
      Fail(ui::TranslateLater("Shot", "%1 is out of range: %2 is not within %3 to %4"),
           {Quoted(name), Shown(word), ExactNumber(lowest), ExactNumber(highest)});
    return value;
  }

  // The count of words is checked first, and then each word is checked with the same name for any
  // message.
  template <typename T, size_t N>
  std::array<T, N> Numbers(std::string_view name, std::string_view value, double lowest,
                           double highest) const {
    const std::vector<std::string_view> words = Words(value);
    if (words.size() != N)
      Fail(ui::TranslateLater("Shot", "%1 takes %2 numbers, not %3"),
           {Quoted(name), std::to_string(N), std::to_string(words.size())});
    std::array<T, N> numbers{};
    for (size_t i = 0; i < N; ++i)
      numbers[i] = Number<T>(name, words[i], lowest, highest);
    return numbers;
  }

  // Only the exact lowercase words are taken: "Yes", "true" and "1" all fail. Fail does not
  // return, so no value is needed after it.
  bool YesNo(std::string_view name, std::string_view value) const {
    if (value == "yes") return true;
    if (value == "no") return false;
    Fail(ui::TranslateLater("Shot", "%1 is neither yes nor no (%2)"),
         {Quoted(name), Quoted(value)});
  }

  // A whole number from `lowest` to `highest`, digits only.
  long Whole(std::string_view name, std::string_view word, long lowest, long highest) const {
    // from_chars for long takes a leading '-' but no '+' or spaces; a negative word parses and is
    // then refused by the lowest bound.
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < lowest ||
        value > highest)
      Fail(ui::TranslateLater("Shot", "%1 is not a whole number from %2 to %3 (%4)"),
           {Quoted(name), std::to_string(lowest), std::to_string(highest), Quoted(word)});
    return value;
  }

  // The name must match exactly, case included. The result counts from 1, as the pose's Body does.
  int Body(std::string_view name, std::string_view value) const {
    for (int i = 1; i <= BodyCount; ++i)
      if (value == BodyName(i)) return i;
    Fail(ui::TranslateLater("Shot", "%1 names no body of the scene (%2)"),
         {Quoted(name), Quoted(value)});
  }

  // The rate must equal a step of TSceneTime::Steps exactly, with either sign; this works because
  // ExactNumber writes a value that reads back to the same double.
  double Rate(std::string_view name, std::string_view value) const {
    const double rate = Number<double>(name, value, -1000, 1000);
    const auto onLadder = [&](double step) { return rate == step || rate == -step; };
    if (std::none_of(TSceneTime::Steps.begin(), TSceneTime::Steps.end(), onLadder))
      Fail(ui::TranslateLater("Shot", "%1 is not a pace the program runs at (%2)"),
           {Quoted(name), Quoted(value)});
    return rate;
  }

  // A turn's four numbers, real part first, each within -1.01 to 1.01.
  std::array<float, 4> TurnNumbers(std::string_view name,
                                   std::span<const std::string_view> words) const {
    // The words come as a span, so ReadTake can pass four words out of a frame's line.
    if (words.size() != 4)
      Fail(ui::TranslateLater("Shot", "%1 takes %2 numbers, not %3"),
           {Quoted(name), "4", std::to_string(words.size())});
    std::array<float, 4> q{};
    for (size_t i = 0; i < 4; ++i)
      q[i] = Number<float>(name, words[i], -1.01, 1.01);
    return q;
  }

  scene::TQuaternion3D Turn(std::string_view name, const std::array<float, 4>& q) const {
    // The length is summed in double, with a tolerance of 1e-3: 1 0 0 0 and 0.5 0.5 0.5 0.5 both
    // have length 1, while 1 1 0 0 has length about 1.414 and fails.
    const double length = std::sqrt(double(q[0]) * q[0] + double(q[1]) * q[1] +
                                    double(q[2]) * q[2] + double(q[3]) * q[3]);
    if (std::abs(length - 1) > 1e-3)
      Fail(ui::TranslateLater("Shot", "%1 is not of length 1"), {Quoted(name)});
    // The text gives the real part first, but the quaternion is built from the imaginary parts
    // followed by the real part. The numbers are not normalised: a length of 0.9995 is kept as it
    // is.
    return {{q[1], q[2], q[3]}, q[0]};
  }

 private:
  // This is the first line this program writes, the format's word and its own version, used for
  // quoting in messages.
  std::string FirstLine() const {
    return std::string(FFormat.Word) + " " + std::to_string(FFormat.Version);
  }

  [[noreturn]] void FailNotOfTheFormat() const {
    Fail(FFormat.Shot ? ui::TranslateLater("Shot", "not a shot: the first line is not \"%1\"")
                      : ui::TranslateLater("Shot", "not a take: the first line is not \"%1\""),
         {FirstLine()});
  }

  // FAt is the offset of the next unread byte, and FLine is the number of the line read last.
  // FFormatRead becomes true once the first line has passed.
  std::string_view FText;
  std::string FSource;
  TFormat FFormat;
  bool FFormatRead = false;
  size_t FAt = 0;
  int FLine = 0;
};

// This bound applies to every angle read: the pivot's three and each body's, from -360 to 360.
constexpr double MaxAngle = 360;

// How much of a file is looked at before its size is judged: enough for a first line of the
// longest a line may be, after a few comment lines.
constexpr std::size_t HeadBytes = 4 * MaxLineBytes;

// The message names no line. Its size comes from the header's limits, 64 KiB for a shot and 256
// MiB for a take.
[[noreturn]] void FailLarger(const std::string& source, const TFormat& format) {
  throw EShotError(ui::EscapedText(source) + ": " +
                   (format.Shot
                        ? Said(ui::TranslateLater("Shot", "larger than a shot can be (%1 KiB)."),
                               {std::to_string(MaxShotBytes / 1024)})
                        : Said(ui::TranslateLater("Shot", "larger than a take can be (%1 MiB)."),
                               {std::to_string(MaxTakeBytes / 1024 / 1024)})));
}

// These are the only two words that the reader's YesNo accepts.
std::string YesNo(bool value) {
  return value ? "yes" : "no";
}

// The real part is written first, in the order that TurnNumbers reads and Turn rebuilds.
std::string TurnText(const scene::TQuaternion3D& q) {
  return ExactNumber(q.RealPart) + " " + ExactNumber(q.ImagPart.X) + " " +
         ExactNumber(q.ImagPart.Y) + " " + ExactNumber(q.ImagPart.Z);
}

constexpr std::string_view ShownLetters = "NIPOS";

// Each set flag gives its letter and each clear one gives '-', in the order of ShownLetters, so a
// pose with only Name and Panel set gives "N-P--".
std::string ShownText(const TShotShown& shown) {
  const bool flags[] = {shown.Name, shown.Info, shown.Panel, shown.Orbits, shown.SkyNames};
  std::string text;
  for (size_t i = 0; i < ShownLetters.size(); ++i)
    text += flags[i] ? ShownLetters[i] : '-';
  return text;
}

}  // namespace

std::string ExactNumber(double value) {
  // The shortest form of any double is at most 24 characters, so 32 is enough. to_chars without a
  // format writes the shortest text that reads back to the same value, and .ptr marks its end.
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Floats need their own overload. Written through the double overload, 0.1f would come out as
// 0.10000000149011612 instead of 0.1.
std::string ExactNumber(float value) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Every name is written once, in a fixed order, so the text meets ReadShot's rule that all names
// are present. Body i's angle is named after BodyName(i) and comes from Angles[i - 1].
std::string ShotText(const TShot& shot) {
  const TShotPose& p = shot.Pose;
  std::string text = std::string(ShotFormat) + " " + std::to_string(ShotVersion) + "\n";
  const auto line = [&](std::string_view name, const std::string& value) {
    text += std::string(name) + " = " + value + "\n";
  };
  line("time", ExactNumber(p.Time));
  line("rate", ExactNumber(shot.Rate));
  line("paused", YesNo(shot.Paused));
  line("body", std::string(BodyName(p.Body)));
  line("distance", ExactNumber(p.Distance));
  line("turn", TurnText(p.Turn));
  line("angles", ExactNumber(shot.PivotAngles.X) + " " + ExactNumber(shot.PivotAngles.Y) + " " +
                     ExactNumber(shot.PivotAngles.Z));
  line("name", YesNo(p.Shown.Name));
  line("info", YesNo(p.Shown.Info));
  line("panel", YesNo(p.Shown.Panel));
  line("orbits", YesNo(p.Shown.Orbits));
  line("sky-names", YesNo(p.Shown.SkyNames));
  for (int i = 1; i <= BodyCount; ++i)
    line("angle." + std::string(BodyName(i)), ExactNumber(p.Angles[static_cast<size_t>(i - 1)]));
  return text;
}

TShot ReadShot(std::string_view text, const std::string& source) {
  TLineReader reader(text, source, ShotFormatRead);
  // What is no shot is called so, whatever its size.
  reader.ReadFormatLine();
  // The size is judged only after the format line, so a large text that is no shot is still called
  // no shot.
  if (text.size() > MaxShotBytes) FailLarger(source, ShotFormatRead);
  TShot shot;
  TShotPose& p = shot.Pose;
  // Each name with what it sets; read once each.
  std::map<std::string, std::function<void(std::string_view, std::string_view)>, std::less<>>
      settings = {
          {"time",
           [&](auto n, auto v) {
             p.Time = reader.Number<double>(n, v, -MaxShotTime, MaxShotTime);
           }},
          {"rate", [&](auto n, auto v) { shot.Rate = reader.Rate(n, v); }},
          {"paused", [&](auto n, auto v) { shot.Paused = reader.YesNo(n, v); }},
          {"body", [&](auto n, auto v) { p.Body = reader.Body(n, v); }},
          {"distance",
           [&](auto n, auto v) {
             p.Distance = reader.Number<float>(n, v, MinShotDistance, MaxShotDistance);
           }},
          {"turn",
           [&](auto n, auto v) { p.Turn = reader.Turn(n, reader.TurnNumbers(n, Words(v))); }},
          {"angles",
           [&](auto n, auto v) {
             const auto a = reader.Numbers<float, 3>(n, v, -MaxAngle, MaxAngle);
             shot.PivotAngles = {a[0], a[1], a[2]};
           }},
          {"name", [&](auto n, auto v) { p.Shown.Name = reader.YesNo(n, v); }},
          {"info", [&](auto n, auto v) { p.Shown.Info = reader.YesNo(n, v); }},
          {"panel", [&](auto n, auto v) { p.Shown.Panel = reader.YesNo(n, v); }},
          {"orbits", [&](auto n, auto v) { p.Shown.Orbits = reader.YesNo(n, v); }},
          {"sky-names", [&](auto n, auto v) { p.Shown.SkyNames = reader.YesNo(n, v); }},
      };
  // One angle setting is added per body, each capturing its own i by value. All the setters
  // capture the reader, shot and p by reference, so they may run only inside this call.
  for (int i = 1; i <= BodyCount; ++i)
    settings.emplace("angle." + std::string(BodyName(i)), [&, i](auto n, auto v) {
      p.Angles[static_cast<size_t>(i - 1)] = reader.Number<float>(n, v, -MaxAngle, MaxAngle);
    });
  // For each name, this records the line it was first set on, so a repeated name can point back to
  // it.
  std::map<std::string, int, std::less<>> seen;
  while (const std::optional<std::string_view> line = reader.Next()) {
    const auto [name, value] = reader.Setting(*line);
    const auto setting = settings.find(name);
    // An unknown name fails before the duplicate check, so a repeated unknown name is reported as
    // unknown.
    if (setting == settings.end())
      reader.Fail(ui::TranslateLater("Shot", "a shot has no %1"), {Quoted(name)});
    if (const auto before = seen.find(name); before != seen.end())
      reader.Fail(ui::TranslateLater("Shot", "%1 is given twice (first on line %2)"),
                  {Quoted(name), std::to_string(before->second)});
    setting->second(name, value);
    // The name is recorded only after its value has passed, and with the line it came from.
    seen.emplace(std::string(name), reader.Line());
  }
  // The map is ordered by name, so the first missing name in that order is reported; since Next
  // has run out, the message names the text's last line.
  for (const auto& [name, set] : settings)
    if (!seen.contains(name))
      reader.Fail(ui::TranslateLater("Shot", "%1 is missing"), {Quoted(name)});
  return shot;
}

// Each frame is one line of 17 words: the clock, time and distance, four turn numbers, the body's
// number, the shown letters and the eight angles. After them comes "end" with the count.
std::string TakeText(const TTake& take) {
  std::string text = std::string(TakeFormat) + " " + std::to_string(TakeVersion) + "\n";
  const auto words = [&text](std::initializer_list<std::string> values) {
    for (const std::string& value : values)
      text.append(" ").append(value);
  };
  for (const TTakeFrame& frame : take) {
    const TShotPose& p = frame.Pose;
    text.append("frame =");
    // Unlike in a shot, the body is written as its number rather than its name.
    words({ExactNumber(frame.Clock), ExactNumber(p.Time), ExactNumber(p.Distance), TurnText(p.Turn),
           std::to_string(p.Body), ShownText(p.Shown)});
    for (const float angle : p.Angles)
      words({ExactNumber(angle)});
    text.append("\n");
  }
  // ReadTake compares this count with the frames it has read, so a text cut off at a line boundary
  // is still noticed.
  text.append("end = ").append(std::to_string(take.size())).append("\n");
  return text;
}

TTake ReadTake(std::string_view text, const std::string& source) {
  TLineReader reader(text, source, TakeFormatRead);
  reader.ReadFormatLine();
  if (text.size() > MaxTakeBytes) FailLarger(source, TakeFormatRead);
  TTake take;
  bool ended = false;
  while (const std::optional<std::string_view> line = reader.Next()) {
    const auto [name, value] = reader.Setting(*line);
    // The line is split before this check, so a line after the end without an '=' gets the "name =
    // value" message. Blank and comment lines after the end are fine, because Next passes over
    // them.
    if (ended) reader.Fail(ui::TranslateLater("Shot", "a line after the take's end"));
    if (name == "end") {
      // Whole bounds the count from 0 to MaxTakeFrames, and it must equal the number of frames
      // read so far.
      if (reader.Whole(name, value, 0, MaxTakeFrames) != static_cast<long>(take.size()))
        reader.Fail(ui::TranslateLater("Shot", "the take ends after %1 frames, not %2"),
                    {std::to_string(take.size()), Quoted(value)});
      ended = true;
      continue;
    }
    if (name != "frame")
      reader.Fail(ui::TranslateLater("Shot", "a take has no %1"), {Quoted(name)});
    // This is checked before the frame is parsed, so the first frame past the limit fails on its
    // own line.
    if (take.size() == MaxTakeFrames)
      reader.Fail(ui::TranslateLater("Shot", "a take has at most %1 frames"),
                  {std::to_string(MaxTakeFrames)});
    const std::vector<std::string_view> words = Words(value);
    // 17 = clock, time and distance (3) + turn (4) + body (1) + shown (1) + angles (8).
    constexpr size_t Count = 17;
    if (words.size() != Count)
      reader.Fail(ui::TranslateLater("Shot", "a frame takes %1 values, not %2"),
                  {std::to_string(Count), std::to_string(words.size())});
    TTakeFrame frame;
    TShotPose& p = frame.Pose;
    frame.Clock = reader.Number<double>("clock", words[0], 0, MaxTakeSeconds);
    // Equal clocks and clocks that go back both fail, so the clocks rise strictly; this keeps
    // TakePoseAt's division by the gap between two clocks away from zero.
    if (!take.empty() && frame.Clock == take.back().Clock)
      reader.Fail(
          ui::TranslateLater("Shot", "the frame's clock is the same as the frame's before (%1)"),
          {Shown(words[0])});
    if (!take.empty() && frame.Clock < take.back().Clock)
      reader.Fail(ui::TranslateLater("Shot", "the frame's clock goes back (%1 after %2)"),
                  {Shown(words[0]), ExactNumber(take.back().Clock)});
    p.Time = reader.Number<double>("time", words[1], -MaxShotTime, MaxShotTime);
    p.Distance = reader.Number<float>("distance", words[2], MinShotDistance, MaxShotDistance);
    p.Turn = reader.Turn("turn", reader.TurnNumbers("turn", std::span(words).subspan(3, 4)));
    p.Body = static_cast<int>(reader.Whole("body", words[7], 1, BodyCount));
    // The shown word must be exactly as long as ShownLetters, five characters.
    if (words[8].size() != ShownLetters.size())
      reader.Fail(ui::TranslateLater("Shot", "\"shown\" is not five letters (%1)"),
                  {Quoted(words[8])});
    bool* flags[] = {&p.Shown.Name, &p.Shown.Info, &p.Shown.Panel, &p.Shown.Orbits,
                     &p.Shown.SkyNames};
    for (size_t i = 0; i < ShownLetters.size(); ++i) {
      // Each position takes only its own letter or '-': "N-P--" passes, but "P----" fails because
      // P is not in the first position.
      if (words[8][i] != ShownLetters[i] && words[8][i] != '-')
        reader.Fail(ui::TranslateLater("Shot", "\"shown\" is not of the letters %1 and - (%2)"),
                    {ShownLetters, Quoted(words[8])});
      *flags[i] = words[8][i] == ShownLetters[i];
    }
    for (size_t i = 0; i < p.Angles.size(); ++i)
      p.Angles[i] = reader.Number<float>("angle", words[9 + i], -MaxAngle, MaxAngle);
    take.push_back(frame);
  }
  // The end check comes first, so a text holding only "end = 0" passes it and then fails for
  // having no frame.
  if (!ended) reader.Fail(ui::TranslateLater("Shot", "the take is cut short: no \"end\" line"));
  if (take.empty()) reader.Fail(ui::TranslateLater("Shot", "the take has no frame"));
  return take;
}

std::string ReadShotFileText(const std::string& path, std::string_view format) {
  // Any format other than TakeFormat is read as a shot.
  const TFormat& read = format == TakeFormat ? TakeFormatRead : ShotFormatRead;
  const std::size_t limit = read.Shot ? MaxShotBytes : MaxTakeBytes;
  const std::string named = ui::EscapedText(path);
  const auto fail = [&](const char* reason, std::initializer_list<std::string_view> values = {}) {
    throw EShotError(named + ": " + Said(reason, values));
  };
  // u8path reads the path as UTF-8.
  const std::filesystem::path file = std::filesystem::u8path(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // Only "no such file" when there is none; a loop of links or a folder that may not be read is
  // the system's own reason.
  if (status.type() == std::filesystem::file_type::not_found &&
      error == std::errc::no_such_file_or_directory)
    fail(ui::TranslateLater("Shot", "no such file."));
  // Any other error from the status call is reported with the system's own reason.
  if (error) fail(ui::TranslateLater("Shot", "cannot be read: %1."), {error.message()});
  // Only a plain file: a pipe or a device would be read for ever.
  if (status.type() != std::filesystem::file_type::regular)
    fail(ui::TranslateLater("Shot", "not a file."));
  // The size is taken now; if the file changes afterwards, the reads below notice it.
  const auto size = std::filesystem::file_size(file, error);
  if (error) fail(ui::TranslateLater("Shot", "cannot be read: %1."), {error.message()});
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open())
    fail(ui::TranslateLater("Shot", "cannot be read: %1."), {std::strerror(errno)});
  // The first bytes first: a picture or any other file that is no shot is called so, whatever
  // its size, before the size is judged.
  std::string text(static_cast<size_t>(std::min<std::uintmax_t>(size, HeadBytes)), '\0');
  // This fills text from `from` to its end and returns where the data read stops. Reaching the end
  // of the file sets failbit, so a failure counts as an error only when it comes without eof or
  // when badbit is set.
  const auto readInto = [&](size_t from) {
    in.read(text.data() + from, static_cast<std::streamsize>(text.size() - from));
    if (in.bad() || (!in.eof() && in.fail()))
      fail(ui::TranslateLater("Shot", "cannot be read: %1."), {std::strerror(errno)});
    return from + static_cast<size_t>(in.gcount());
  };
  // Fewer bytes than the size promised means the file shrank between the size call and the read.
  if (readInto(0) < text.size()) fail(ui::TranslateLater("Shot", "it changed while it was read."));
  std::string_view head = text;
  // When the head is only part of the file, it is cut after its last '\n', unless what follows
  // that '\n' is already over MaxLineBytes. For example, with a head of 16384 bytes whose last
  // '\n' is at 15000, 1383 bytes remain, so the head becomes 15001 bytes. If instead 12000 bytes
  // follow the '\n', the head is kept whole, so the reader sees an overlong line and refuses it.
  if (text.size() < size) {
    // Whole lines only, but for a line already too long: the first line may go on past them.
    const size_t lineEnd = head.rfind('\n');
    if (lineEnd != head.npos && head.size() - lineEnd - 1 <= MaxLineBytes)
      head = head.substr(0, lineEnd + 1);
  }
  // A head of only blank and comment lines makes this return false without an error; ReadShot or
  // ReadTake judge such a text later.
  TLineReader(head, path, read).FindFormatLine();
  // The size limit is applied only after the first bytes have been judged.
  if (size > limit) FailLarger(path, read);
  // As large as the file says it is, and a byte more to tell a file that grew meanwhile.
  const size_t headSize = text.size();
  // One byte more than the size: if the file grew, the read fills that byte and the check below
  // catches it.
  text.resize(static_cast<size_t>(size) + 1);
  // The text shrinks to what was actually read.
  text.resize(readInto(headSize));
  if (text.size() > size) fail(ui::TranslateLater("Shot", "it changed while it was read."));
  return text;
}

// The inner scope closes the stream before Commit. When writing fails, the throw leaves Commit
// uncalled, so the pending file is never committed.
void SaveShotFileText(const std::string& path, const std::string& text) {
  ui::TPendingFile pending(path);
  {
    std::ofstream out(std::filesystem::u8path(pending.Path()), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // Flushing first means that a failed write of buffered data also shows in the stream's state.
    if (!out) throw ui::CannotWrite(path, std::strerror(errno));
  }
  pending.Commit();
}

}  // namespace app
