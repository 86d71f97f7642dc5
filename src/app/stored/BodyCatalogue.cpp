/*
 * Supplies the eight bodies' names, their eleven values each and the captions for those values,
 * from constant tables whose rows are addressed by body index minus one. The public functions
 * check the index with CheckIndex first and throw std::out_of_range for anything outside
 * 1..BodyCount. Each text is translated when it is asked for, not when the tables are built.
 * BodyCaptions and BodyEntry both put one line per value in the same order, so a caption and its
 * value can be shown side by side.
 */
#include "app/stored/BodyCatalogue.h"

#include <stdexcept>

#include "ui/basics/Translations.h"

namespace app {

namespace {

using ui::TranslateLater;

// The names as shots write them; shown translated (context "Body").
constexpr std::array<std::string_view, BodyCount> Names = {
    TranslateLater("Body", "Orvane"),    TranslateLater("Body", "Mimas"),
    TranslateLater("Body", "Enceladus"), TranslateLater("Body", "Tethys"),
    TranslateLater("Body", "Dione"),     TranslateLater("Body", "Rhea"),
    TranslateLater("Body", "Titan"),     TranslateLater("Body", "Iapetus")};

// A value: a number as English writes it ("" for none) and the words around it, %1 standing
// for the number. Shown with the words translated and the number in the language's style.
struct TValue {
  const char* Number;
  const char* Words;
};

// The unit templates several bodies share; each holds %1, which BodyEntry fills with the row's
// Number.
constexpr const char* Kilograms = TranslateLater("BodyCatalogue", "%1 kg");
constexpr const char* CubicKilometres = TranslateLater("BodyCatalogue", "%1 km³");
constexpr const char* Kilometres = TranslateLater("BodyCatalogue", "%1 km");
constexpr const char* Density = TranslateLater("BodyCatalogue", "%1 g/cm³");
constexpr const char* Gravity = TranslateLater("BodyCatalogue", "%1 m/s²");
constexpr const char* Days = TranslateLater("BodyCatalogue", "%1 d");
constexpr const char* Degrees = TranslateLater("BodyCatalogue", "%1°");
constexpr const char* Kilopascals = TranslateLater("BodyCatalogue", "%1 kPa");
// The shared values have an empty Number, so the translated words make up all of the text.
constexpr TValue Synchronous = {"", TranslateLater("BodyCatalogue", "Synchronous")};
constexpr TValue NoAtmosphere = {"", TranslateLater("BodyCatalogue", "none")};
constexpr TValue Moon = {"", TranslateLater("BodyCatalogue", "Moon of Orvane")};
constexpr TValue Untilted = {"0.0", Degrees};

// Each body's eleven values: mass, volume, diameter, density, surface gravity, rotation
// period, semi-major axis, orbital period, axial tilt, surface pressure, other.
using TValues = std::array<TValue, 11>;
// Rows follow the order of Names and columns the order of Captions, so Values[i][k] is the value
// that goes beside Captions[k] for body i + 1.
constexpr std::array<TValues, BodyCount> Values = {{
    {{{"5.6834×10^26", Kilograms},
      {"8.2713×10^14", CubicKilometres},
      {"120,536", Kilometres},
      {"0.687", Density},
      {"10.44", Gravity},
      {"", TranslateLater("BodyCatalogue", "10h 33m")},
      {"1,433", TranslateLater("BodyCatalogue", "%1 million km")},
      {"10,759.22", Days},
      {"26.73", Degrees},
      {"140", Kilopascals},
      {"62", TranslateLater("BodyCatalogue", "%1 moons")}}},
    {{{"37.493×10^18", Kilograms},
      {"32.600×10^6", CubicKilometres},
      {"396.4", Kilometres},
      {"1.1479", Density},
      {"0.064", Gravity},
      Synchronous,
      {"185,539", Kilometres},
      {"0.942", Days},
      Untilted,
      NoAtmosphere,
      Moon}},
    {{{"1.08022×10^20", Kilograms},
      {"67,113,076", CubicKilometres},
      {"504.2", Kilometres},
      {"1.609", Density},
      {"0.113", Gravity},
      {"1.370", Days},
      {"237,948", Kilometres},
      {"1.370", Days},
      Untilted,
      {"", TranslateLater("BodyCatalogue", "Trace")},
      Moon}},
    {{{"6.17449×10^20", Kilograms},
      {"627×10^6", CubicKilometres},
      {"1062.2", Kilometres},
      {"0.984", Density},
      {"0.146", Gravity},
      Synchronous,
      {"294,619", Kilometres},
      {"1.887", Days},
      Untilted,
      NoAtmosphere,
      Moon}},
    {{{"1.095452×10^21", Kilograms},
      {"739×10^6", CubicKilometres},
      {"1,122", Kilometres},
      {"1.478", Density},
      {"0.232", Gravity},
      Synchronous,
      {"377,396", Kilometres},
      {"2.737", Days},
      Untilted,
      NoAtmosphere,
      Moon}},
    {{{"2.306518×10^21", Kilograms},
      {"1.864×10^9", CubicKilometres},
      {"1,527", Kilometres},
      {"1.236", Density},
      {"0.264", Gravity},
      Synchronous,
      {"527,108", Kilometres},
      {"4.518", Days},
      Untilted,
      NoAtmosphere,
      Moon}},
    // Titan orbits at 1,221,870 km (Rhea's 527,108 km is not its distance).
    {{{"1.3452×10^23", Kilograms},
      {"7.16×10^10", CubicKilometres},
      {"5,149", Kilometres},
      {"1.8798", Density},
      {"1.352", Gravity},
      Synchronous,
      {"1,221,870", Kilometres},
      {"15.945", Days},
      Untilted,
      {"146.7", Kilopascals},
      Moon}},
    {{{"1.805635×10^21", Kilograms},
      {"1.659×10^9", CubicKilometres},
      {"1,469", Kilometres},
      {"1.088", Density},
      {"0.223", Gravity},
      Synchronous,
      {"3,560,820", Kilometres},
      {"79.3215", Days},
      Untilted,
      NoAtmosphere,
      Moon}},
}};

// The captions, each after as many spaces as English lines it up with.
struct TCaption {
  int Indent;
  const char* Text;
};
// The indents right-align the English captions to 17 characters: "Mass:" is 5 characters and
// follows 12 spaces, so it ends in the same column as "Surface Pressure:", which is 17 characters
// and has no indent.
constexpr std::array<TCaption, 11> Captions = {{
    {12, TranslateLater("BodyCatalogue", "Mass:")},
    {10, TranslateLater("BodyCatalogue", "Volume:")},
    {8, TranslateLater("BodyCatalogue", "Diameter:")},
    {9, TranslateLater("BodyCatalogue", "Density:")},
    {1, TranslateLater("BodyCatalogue", "Surface Gravity:")},
    {1, TranslateLater("BodyCatalogue", "Rotation Period:")},
    {1, TranslateLater("BodyCatalogue", "Semi-major Axis:")},
    {2, TranslateLater("BodyCatalogue", "Orbital Period:")},
    {6, TranslateLater("BodyCatalogue", "Axial Tilt:")},
    {0, TranslateLater("BodyCatalogue", "Surface Pressure:")},
    {7, TranslateLater("BodyCatalogue", "Other:")},
}};

// Every public entry calls this before it indexes a table, so index - 1 always falls within the
// arrays: 1 gives row 0 and 8 gives row 7, while 0 or 9 throws.
void CheckIndex(int index) {
  if (index < 1 || index > BodyCount) throw std::out_of_range("no body with that index");
}

}  // namespace

// Puts a newline between the lines but none after the last one.
std::string BodyCaptions() {
  std::string text;
  for (const TCaption& caption : Captions) {
    if (!text.empty()) text += '\n';
    const std::string shown = ui::Translate("BodyCatalogue", caption.Text);
    // The padding is added only when translation returns the English text unchanged, because the
    // indents fit only the English widths.
    if (shown == caption.Text) text.append(static_cast<size_t>(caption.Indent), ' ');
    text += shown;
  }
  return text;
}

// The view points into a constexpr table, so it stays valid for the whole run.
std::string_view BodyName(int index) {
  CheckIndex(index);
  return Names[static_cast<size_t>(index - 1)];
}

std::string ShownBodyName(int index) {
  CheckIndex(index);
  return ui::Translate("Body", Names[static_cast<size_t>(index - 1)].data());
}

// Each value's words are translated, the Number is substituted for %1, and LocalNumbers then gives
// the number the language's style. For Titan (index 7), the first line comes from "%1 kg" with
// "1.3452×10^23".
std::string BodyEntry(int index) {
  CheckIndex(index);
  std::string text;
  for (const TValue& value : Values[static_cast<size_t>(index - 1)]) {
    if (!text.empty()) text += '\n';
    text += ui::LocalNumbers(
        ui::Substitute(ui::Translate("BodyCatalogue", value.Words), {value.Number}));
  }
  return text;
}

}  // namespace app
