/*
 * Reads the program's arguments into a TCommandLine with Qt's parser: each option is declared,
 * Qt's own options are accepted hidden, the arguments are parsed, then a chain of checks reports
 * the first misuse, values are read and range-checked in turn, and shot and take files are read
 * whole. Once an error is set, later steps skip. The result carries the exit code and the text to
 * print, or the screenshot, recording or window settings; ReadAndPrintCommandLine prints that
 * text.
 */
#include "app/process/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/stored/ShotMotion.h"
#include "app/windows/KeyHelp.h"
#include "record/ClipFormat.h"
#include "ui/basics/EscapedText.h"
#include "ui/basics/Translations.h"
#include "ui/qt/QtTranslations.h"

namespace app {

namespace {

using ui::qt::TranslatedText;

// Options Qt's application object reads itself (the platform plugin, the X display, the
// widget style, ...): accepted and left to it, so `orvane -platform wayland` still works.
// They stay out of the help; Qt's documentation lists them.
constexpr const char* QtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
// Qt's options without a value; both arrays feed hidden parser options and the --help-all listing.
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb"};

// Used in every message, in the usage line and in the version line.
const QString ProgramName = QStringLiteral("orvane");

// The words Qt's parser writes itself; it would translate them only through an application
// object, which does not exist yet, so they are translated here.
constexpr const char* ParserWords[] = {
    ui::TranslateLater("CommandLine", "Usage: %1"),
    ui::TranslateLater("CommandLine", "[options]"),
    ui::TranslateLater("CommandLine", "Options:"),
    ui::TranslateLater("CommandLine", "Displays help on commandline options."),
    ui::TranslateLater("CommandLine", "Displays help including Qt specific options."),
    ui::TranslateLater("CommandLine", "Displays version information."),
    ui::TranslateLater("CommandLine", "Unknown option '%1'."),
    ui::TranslateLater("CommandLine", "Unknown options: %1."),
    ui::TranslateLater("CommandLine", "Missing value after '%1'."),
    ui::TranslateLater("CommandLine", "Unexpected value after '%1'.")};

// `text` from Qt's parser with its words translated: words of its help (its first line is
// "Usage: %1"), or one of its messages with the option it names.
QString ParserText(QString text) {
  // Each English phrase is checked once; a phrase whose translation equals the English is skipped,
  // so an untranslated language leaves the text as Qt wrote it.
  for (const char* words : ParserWords) {
    const QString english = QString::fromLatin1(words);
    const QString translated = TranslatedText("CommandLine", words);
    if (translated == english) continue;
    const qsizetype place = english.indexOf(QStringLiteral("%1"));
    // No %1: a plain phrase, replaced wherever it appears in the help.
    if (place < 0) {
      text.replace(english, translated);
      continue;
    }
    // A message: the English before and after %1 around the whole text.
    const QString before = english.left(place), after = english.mid(place + 2);
    // The size check keeps the middle's length from going negative when before and after overlap
    // in a short text; for "Unknown option 'x'." before is "Unknown option '" and after is "'.",
    // so "x" goes into the translation.
    if (text.startsWith(before) && text.endsWith(after) &&
        text.size() >= before.size() + after.size())
      text = translated.arg(text.mid(before.size(), text.size() - before.size() - after.size()));
  }
  return text;
}

// QCommandLineParser names the program after the application object's first argument; none
// exists yet, so its usage line says "<executable_name>" where the program's name belongs.
QString Usage(const QCommandLineParser& parser) {
  QString text = ParserText(parser.helpText());
  // The placeholder Qt writes for the missing program name is swapped for the program's name.
  text.replace(QStringLiteral("<executable_name>"), ProgramName);
  // The closing lines: every key and mouse action, as F1 lists them.
  text +=
      QStringLiteral("\n") + TranslatedText("KeyHelp", "Keys and mouse:") + QStringLiteral("\n");
  // A field width of -26 left-aligns the keys in 26 columns, so the actions line up in one column.
  for (const TKeyHelpRow& row : KeyHelpRows)
    text += QStringLiteral("  %1%2\n")
                .arg(TranslatedText("KeyHelp", row.Keys), -26)
                .arg(TranslatedText("KeyHelp", row.Action));
  return text;
}

// A number from the option's value within [low, high] (above `low` when `aboveLow`); none for
// a value that is no such number.
std::optional<double> NumberIn(const QString& value, double low, double high, bool aboveLow) {
  bool number = false;
  const double v = value.toDouble(&number);
  // Text that is no number, NaN and infinities are refused before the range; with aboveLow the low
  // end itself fails, so --seconds 0 is refused while 0.5 passes.
  if (!number || !std::isfinite(v) || v < low || (aboveLow && v == low) || v > high)
    return std::nullopt;
  return v;
}

}  // namespace

// A take's frames include both ends, so a clock span of 2 at 30 fps gives 61 frames; otherwise the
// count is seconds times fps rounded, 2.5 at 30 fps giving 75.
long TRecordingRequest::FrameCount() const {
  // Held below what a long holds whatever the take's clocks (the reader keeps them within a day):
  // a count beyond the most a recording may have is refused, never drawn.
  const double frames = Take ? std::round((Take->back().Clock - Take->front().Clock) * Fps) + 1
                             : std::round(Seconds * Fps);
  // At least one frame, so a tiny --seconds still draws one; the upper bound keeps the cast to
  // long defined, and ReadCommandLine refuses counts above MaxRecordingFrames.
  return static_cast<long>(std::clamp(frames, 1.0, 1e15));
}

TShotPose TRecordingRequest::FramePose(long index) const {
  // With a single frame `last` is 0 and the fraction falls back to 0 instead of dividing by zero;
  // with 61 frames, frame 30 sits at 0.5.
  const long last = FrameCount() - 1;
  // Through the whole length, the last frame on the last moment exactly.
  const double through = last > 0 ? static_cast<double>(index) / static_cast<double>(last) : 0;
  // A take is sampled on its own clock between its first and last entries, the last frame on the
  // end exactly so rounding cannot stop it short.
  if (Take) {
    const double first = Take->front().Clock, end = Take->back().Clock;
    return TakePoseAt(*Take, index == last ? end : first + (end - first) * through);
  }
  // Without --to both ends are the shot; the fraction is eased except on the last frame, which
  // takes the end pose exactly, and the pose carries the frame's own moment.
  const TShot& to = To ? *To : *Shot;
  return PoseBetween(Shot->Pose, to.Pose, index == last ? 1 : Eased(through), FrameMoment(index),
                     0.5);
}

// Frames step by Speed/Fps seconds of scene from From: at 30 fps and speed 10, frame 3 is at From
// + 1; a negative speed steps backwards.
double TRecordingRequest::FrameMoment(long index) const {
  return From + static_cast<double>(index) * Speed / Fps;
}

// ORVANE_VERSION is a string literal joined to the space at compile time.
std::string VersionLine() {
  return (ProgramName + QStringLiteral(" " ORVANE_VERSION)).toStdString();
}

TCommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform xcb" as Qt writes its options: one dash, a whole word.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      TranslatedText("CommandLine",
                     "Moons of Orvane: a ringed planet and seven of its moons in 3D.\n"
                     "Opens full screen; right-click for the menu, Exit ends the program."));
  // Qt's parser also answers --help-all through this option; it is tested by name further down.
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption windowed(
      QStringLiteral("windowed"),
      TranslatedText("CommandLine", "Open in a framed 1332 x 829 window instead of full screen."));
  parser.addOption(windowed);
  const QCommandLineOption screen(
      QStringLiteral("screen"),
      TranslatedText("CommandLine",
                     "Open on this monitor: its name as xrandr gives it (HDMI-1) or its number "
                     "(0 is the first)."),
      TranslatedText("CommandLine", "name"));
  parser.addOption(screen);
  // These options are added together in one addOptions call below, which sets their order in the
  // help.
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      TranslatedText("CommandLine",
                     "Save a picture of the view, as the menu's Screenshot does, without a "
                     "window, and end. The file's extension chooses the format: jpg, bmp, png, "
                     "tif or gif."),
      TranslatedText("CommandLine", "file"));
  const QCommandLineOption size(
      QStringLiteral("size"),
      TranslatedText("CommandLine",
                     "The screenshot's or the recording's size in pixels (default 1920x1080)."),
      QStringLiteral("WxH"));
  const QCommandLineOption at(
      QStringLiteral("at"),
      TranslatedText("CommandLine",
                     "The moment of the screenshot in seconds after the start, negative before it "
                     "(default 3, where the camera's glide ends)."),
      TranslatedText("CommandLine", "seconds"));
  const QCommandLineOption record(
      QStringLiteral("record"),
      TranslatedText("CommandLine",
                     "Record a time-lapse of the view without a window, and end. The file's "
                     "extension chooses the format: mp4 (H.264), webm (VP9), gif (animated), or "
                     "numbered pictures for a name with a %d field (frames-%04d.png). Needs "
                     "--seconds, or --take."),
      TranslatedText("CommandLine", "file"));
  const QCommandLineOption seconds(
      QStringLiteral("seconds"),
      TranslatedText("CommandLine", "The recording's length in seconds of clip (at most %1).")
          .arg(MaxRecordingSeconds),
      QStringLiteral("S"));
  const QCommandLineOption fps(
      QStringLiteral("fps"),
      TranslatedText("CommandLine", "The recording's frames a second, 1 to %1 (default 30).")
          .arg(MaxRecordingFps),
      QStringLiteral("N"));
  const QCommandLineOption from(
      QStringLiteral("from"),
      TranslatedText("CommandLine",
                     "The recording's first moment in seconds after the start, negative before "
                     "it (default 3, where the camera's glide ends)."),
      QStringLiteral("T"));
  const QCommandLineOption speed(
      QStringLiteral("speed"),
      TranslatedText("CommandLine",
                     "Seconds of the scene a second of the recording shows, -%1 to %1 but "
                     "not 0 (default 1; 10 makes a 10x time-lapse, -10 the same backwards).")
          .arg(MaxRecordingSpeed),
      QStringLiteral("K"));
  const QCommandLineOption orbits(
      QStringLiteral("orbits"),
      TranslatedText("CommandLine",
                     "The screenshot or recording shows the moons' orbits (as O in the window)."));
  const QCommandLineOption names(
      QStringLiteral("names"),
      TranslatedText("CommandLine",
                     "The screenshot or recording names the bodies beside them (as N in the "
                     "window)."));
  const QCommandLineOption window(
      QStringLiteral("window"),
      TranslatedText("CommandLine",
                     "The screenshot shows the whole window, not the view alone: the side "
                     "panel, and the information texts and the time readout where the shot "
                     "shows them."));
  const QCommandLineOption shot(
      QStringLiteral("shot"),
      TranslatedText("CommandLine",
                     "A view kept as a shot (Ctrl+B or Ctrl+C in the window): the window's glide "
                     "ends at it; --screenshot draws it; --record starts from it."),
      TranslatedText("CommandLine", "file"));
  const QCommandLineOption to(
      QStringLiteral("to"),
      TranslatedText("CommandLine",
                     "With --record --shot: the shot the camera moves to over the clip."),
      TranslatedText("CommandLine", "file"));
  const QCommandLineOption take(
      QStringLiteral("take"),
      TranslatedText("CommandLine",
                     "With --record: render a take (Ctrl+R in the window) from its first frame "
                     "to its last."),
      TranslatedText("CommandLine", "file"));
  parser.addOptions({screenshot, size, at, window, record, seconds, fps, from, speed, orbits, names,
                     shot, to, take});
  // Declared only so that parse() accepts them; hidden from the help and never read here.
  for (const char* name : QtValueOptions) {
    // Each takes a value, so in "-platform wayland" the word wayland is consumed rather than left
    // as a positional argument, which would be refused.
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : QtFlagOptions) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  TCommandLine line;
  // The usage is built before parsing so it serves both --help and the error messages.
  line.Usage = Usage(parser).toStdString();
  QString error;
  // Only the first misuse in this chain is reported, so the order decides which message a command
  // line with several faults gets.
  if (!parser.parse(arguments))
    error = ParserText(parser.errorText());
  else if (!parser.positionalArguments().isEmpty())
    error = TranslatedText("CommandLine", "Unexpected argument '%1'.")
                .arg(parser.positionalArguments().first());
  else if (parser.isSet(screenshot) && parser.isSet(record))
    error = TranslatedText("CommandLine", "--screenshot and --record go one at a time.");
  else if (parser.isSet(size) && !parser.isSet(screenshot) && !parser.isSet(record))
    error = TranslatedText("CommandLine", "--size goes with --screenshot or --record.");
  else if ((parser.isSet(orbits) || parser.isSet(names)) && !parser.isSet(screenshot) &&
           !parser.isSet(record))
    error = TranslatedText("CommandLine",
                           "--orbits and --names go with --screenshot or --record (in the "
                           "window, O and N show them).");
  else if (parser.isSet(window) && !parser.isSet(screenshot))
    error = TranslatedText("CommandLine", "--window goes with --screenshot.");
  else if (parser.isSet(at) && !parser.isSet(screenshot))
    error = TranslatedText("CommandLine",
                           "--at goes with --screenshot (a recording starts at --from).");
  else if ((parser.isSet(seconds) || parser.isSet(fps) || parser.isSet(from) ||
            parser.isSet(speed) || parser.isSet(to) || parser.isSet(take)) &&
           !parser.isSet(record))
    error = TranslatedText("CommandLine",
                           "--seconds, --fps, --from, --speed, --to and --take go with --record.");
  else if (parser.isSet(to) && !parser.isSet(shot))
    error = TranslatedText("CommandLine",
                           "--to goes with --shot: the clip moves from one shot to the other.");
  else if (parser.isSet(take) && (parser.isSet(shot) || parser.isSet(seconds) ||
                                  parser.isSet(from) || parser.isSet(speed)))
    error = TranslatedText(
        "CommandLine",
        "--take goes without --shot, --seconds, --from and --speed: the take holds its views "
        "and its length.");
  else if ((parser.isSet(shot) || parser.isSet(take)) &&
           (parser.isSet(orbits) || parser.isSet(names)))
    error = TranslatedText(
        "CommandLine",
        "--orbits and --names go without --shot and --take: they say what is shown.");
  else if (parser.isSet(shot) && parser.isSet(from))
    error = TranslatedText("CommandLine",
                           "--from goes without --shot: the shot holds the first moment.");
  TScreenshotRequest request;
  // The empty-name test runs after the --screen test and overwrites it, so with both the
  // empty-name message is the one kept.
  if (error.isEmpty() && parser.isSet(screenshot)) {
    request.File = parser.value(screenshot).toStdString();
    if (parser.isSet(screen))
      error = TranslatedText("CommandLine", "--screen goes with a window, not with --screenshot.");
    if (request.File.empty())
      error = TranslatedText("CommandLine", "--screenshot needs a file name.");
  }
  // Filled even when only a screenshot is asked; it is attached to the result only with --record.
  TRecordingRequest recording;
  std::optional<record::TClipFormat> format;
  if (error.isEmpty() && parser.isSet(record)) {
    recording.File = parser.value(record).toStdString();
    // Looked up even when an error follows; it is used again for the even-size check.
    format = record::ClipFormatForFile(recording.File);
    if (parser.isSet(screen))
      error = TranslatedText("CommandLine", "--screen goes with a window, not with --record.");
    else if (recording.File.empty())
      error = TranslatedText("CommandLine", "--record needs a file name.");
    else if (!format)
      // Substituted, not .arg(): the example's "%04d" would read as a place for it.
      error = QString::fromStdString(ui::Substitute(
          ui::Translate("CommandLine",
                        "--record takes a .mp4, .webm or .gif file, or numbered pictures "
                        "(frames-%04d.png), not '%1'."),
          {parser.value(record).toStdString()}));
    else if (!parser.isSet(seconds) && !parser.isSet(take))
      error = TranslatedText("CommandLine", "--record needs --seconds (or --take).");
  }
  if (error.isEmpty() && parser.isSet(size)) {
    // Whole pixels, at least 1 and at most what a render target may be on any device.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = form.match(parser.value(size));
    request.Width = match.hasMatch() ? match.captured(1).toInt() : 0;
    request.Height = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (request.Width < 1 || request.Height < 1 || request.Width > MaxScreenshotSide ||
        request.Height > MaxScreenshotSide)
      error = TranslatedText("CommandLine",
                             "--size takes WIDTHxHEIGHT in pixels, each 1 to %1, not '%2'.")
                  .arg(MaxScreenshotSide)
                  .arg(parser.value(size));
  }
  // A number option given: its value into `target` when it is a number in range, else the
  // error naming the option and `rule` (in which %1 stands for `high`).
  const auto readNumber = [&](const QCommandLineOption& option, double low, double high,
                              bool aboveLow, double& target, const char* rule) {
    // Skips when an earlier step failed or the option was not given, so `target` keeps its
    // default.
    if (!error.isEmpty() || !parser.isSet(option)) return;
    if (const auto value = NumberIn(parser.value(option), low, high, aboveLow))
      target = *value;
    else
      error = TranslatedText("CommandLine", "--%1 takes %2, not '%3'.")
                  .arg(option.names().first(), TranslatedText("CommandLine", rule).arg(high),
                       parser.value(option));
  };
  // Moments before the start are the scene's as much as those after it.
  readNumber(at, -MaxScreenshotSeconds, MaxScreenshotSeconds, false, request.AtSeconds,
             ui::TranslateLater("CommandLine", "seconds from -%1 to %1"));
  // --size feeds both requests; the recording takes the screenshot request's size as it stands.
  recording.Width = request.Width;
  recording.Height = request.Height;
  readNumber(seconds, 0, MaxRecordingSeconds, true, recording.Seconds,
             ui::TranslateLater("CommandLine", "seconds of clip above 0 and at most %1"));
  if (error.isEmpty() && parser.isSet(fps)) {
    bool number = false;
    // --fps is read as a whole number, so 29.97 fails toInt and is refused.
    recording.Fps = parser.value(fps).toInt(&number);
    if (!number || recording.Fps < 1 || recording.Fps > MaxRecordingFps)
      error =
          TranslatedText("CommandLine", "--fps takes whole frames a second from 1 to %1, not '%2'.")
              .arg(MaxRecordingFps)
              .arg(parser.value(fps));
  }
  // Same range as --at: a recording may start before the window's start.
  readNumber(from, -MaxScreenshotSeconds, MaxScreenshotSeconds, false, recording.From,
             ui::TranslateLater("CommandLine", "seconds from -%1 to %1"));
  // The range is symmetric; a negative factor runs the clip backwards.
  readNumber(speed, -MaxRecordingSpeed, MaxRecordingSpeed, false, recording.Speed,
             ui::TranslateLater("CommandLine", "a factor from -%1 to %1 but not 0"));
  // The range admits 0, so a zero speed is refused separately; this runs before the shot is read,
  // so the 0 a paused shot sets below is not refused.
  if (error.isEmpty() && recording.Speed == 0)
    error =
        TranslatedText("CommandLine", "--speed takes a factor from -%1 to %1 but not 0, not '%2'.")
            .arg(MaxRecordingSpeed)
            .arg(parser.value(speed));
  // The shots and the take, read whole before anything is made: a file that is not one ends the
  // program with its line and reason, without the usage.
  std::string fileError;
  // TRead is what `read` returns; the lambda gives none when skipped or when the file throws
  // EShotError, whose message is kept in fileError and stops every later read.
  const auto readFile = [&](const QCommandLineOption& option, auto read, std::string_view format) {
    using TRead = decltype(read(std::string_view(), std::string()));
    std::optional<TRead> value;
    if (!error.isEmpty() || !fileError.empty() || !parser.isSet(option)) return value;
    const std::string path = parser.value(option).toStdString();
    try {
      value = read(ReadShotFileText(path, format), path);
    } catch (const EShotError& e) {
      fileError = e.what();
    }
    return value;
  };
  // The shot is read for the window and for --screenshot too, not only for --record.
  const std::optional<TShot> shotRead = readFile(shot, &ReadShot, ShotFormat);
  const std::optional<TShot> toRead = readFile(to, &ReadShot, ShotFormat);
  // After a failed shot file the take is left unread, since readFile returns at once once
  // fileError is set.
  recording.Take = readFile(take, &ReadTake, TakeFormat);
  // With a shot, the clip starts at the shot's time, and without --speed it runs at the shot's
  // rate, or 0 when the shot is paused.
  if (shotRead && parser.isSet(record)) {
    recording.Shot = shotRead;
    recording.To = toRead;
    recording.From = shotRead->Pose.Time;
    if (!parser.isSet(speed)) recording.Speed = shotRead->Paused ? 0 : shotRead->Rate;
  }
  // Told before anything is drawn: a take of a day at 120 frames a second would draw for days.
  if (error.isEmpty() && parser.isSet(record) && fileError.empty() &&
      recording.FrameCount() > MaxRecordingFrames)
    error = TranslatedText("CommandLine",
                           "The clip would have %1 frames, more than the %2 a recording may have: "
                           "give a lower --fps, or a shorter take or --seconds.")
                .arg(recording.FrameCount())
                .arg(MaxRecordingFrames);
  // H.264 needs even sides, so 1921x1080 is refused for .mp4; NeedsEvenSize decides which formats
  // this applies to.
  if (error.isEmpty() && format && record::NeedsEvenSize(*format) &&
      (recording.Width % 2 != 0 || recording.Height % 2 != 0))
    error = TranslatedText("CommandLine", "H.264 (.mp4) needs an even width and height, not %1x%2.")
                .arg(recording.Width)
                .arg(recording.Height);
  // The messages quote what was typed or read (a file's name, a value): shown escaped, so that
  // no control character reaches the terminal.
  if (error.isEmpty() && !fileError.empty()) {
    // A file error ends with exit code 2 and its reason alone, without the usage that follows
    // argument errors.
    line.ExitCode = 2;
    line.Err =
        (ProgramName + QStringLiteral(": ")).toStdString() + ui::EscapedText(fileError) + "\n";
    return line;
  }
  // Misuse gives exit code 2, the message followed by a blank line and the usage.
  if (!error.isEmpty()) {
    line.ExitCode = 2;
    line.Err = (ProgramName + QStringLiteral(": ")).toStdString() +
               ui::EscapedText(error.toStdString()) + "\n\n" + line.Usage;
    return line;
  }
  // Help is tested before help-all and version, so with several given only the first prints; the
  // settings below are filled in whatever is printed.
  if (parser.isSet(help)) {
    line.ExitCode = 0;
    // The usage asked for goes to standard output with exit code 0, not to standard error.
    line.Out = Usage(parser).toStdString();
  } else if (parser.isSet(QStringLiteral("help-all"))) {
    // Qt's parser offers it with --help; its own text of Qt's options needs an application
    // object, so the options are named here and their meaning left to Qt's documentation.
    line.ExitCode = 0;
    line.Out =
        (Usage(parser) + QStringLiteral("\n") +
         TranslatedText("CommandLine", "Qt's options, passed on to Qt:") + QStringLiteral("\n "))
            .toStdString();
    // Each name is listed with one dash, as Qt writes its options.
    for (const char* name : QtValueOptions)
      line.Out += std::string(" -") + name + " <value>";
    for (const char* name : QtFlagOptions)
      line.Out += std::string(" -") + name;
    line.Out += "\n";
  } else if (parser.isSet(version)) {
    line.ExitCode = 0;
    line.Out = VersionLine() + "\n";
  }
  // Reached for a normal start too; the requests are attached only for the mode chosen.
  line.Windowed = parser.isSet(windowed);
  line.Screen = parser.value(screen).toStdString();
  // --orbits and --names go to both requests; the chain above has refused them without
  // --screenshot or --record.
  request.Shown = recording.Shown = {parser.isSet(orbits), parser.isSet(names)};
  request.AtGiven = parser.isSet(at);
  request.Window = parser.isSet(window);
  if (parser.isSet(screenshot)) request.Shot = shotRead;
  // With neither mode, a --shot becomes the shot the window's glide ends at.
  if (!parser.isSet(screenshot) && !parser.isSet(record)) line.StartShot = shotRead;
  if (parser.isSet(screenshot)) line.Screenshot = request;
  if (parser.isSet(record)) line.Recording = recording;
  return line;
}

// Arguments are decoded with the locale's 8-bit encoding; Out goes to standard output and Err to
// standard error, either being empty when there is nothing to say.
TCommandLine ReadAndPrintCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  TCommandLine line = ReadCommandLine(arguments);
  std::fputs(line.Out.c_str(), stdout);
  std::fputs(line.Err.c_str(), stderr);
  return line;
}

}  // namespace app
