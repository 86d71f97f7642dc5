// Every key and mouse action of the main window, as the F1 list, `--help` and the manual page
// tell them (the manual page and README keep their own copy, which a test holds to this one).
// Both columns are shown translated (context "KeyHelp").
#pragma once

#include <array>

#include "ui/basics/Translations.h"

namespace app {

// One row of the help list. Each field holds a text that went through ui::TranslateLater, and
// BuildKeyPanel in the main window translates both with ui::Translate under the context "KeyHelp"
// as it builds the F1 panel.
struct TKeyHelpRow {
  // When several keys share a row they are separated by commas, in the same order as the parts of
  // Action they go with: "L, J" pairs with "faster, slower".
  const char* Keys;
  // BuildKeyPanel joins every Keys into one text and every Action into another, one line per row,
  // so an action containing a line break would put the two columns out of step.
  const char* Action;
};

// The order here is the panel's order from top to bottom. The element count must match the
// initializer list: with fewer rows, the array's last entries would hold null Keys and Action
// pointers that the panel would still translate, and more rows fail to compile.
inline constexpr std::array<TKeyHelpRow, 24> KeyHelpRows = {{
    {ui::TranslateLater("KeyHelp", "Drag"), ui::TranslateLater("KeyHelp", "Swing the view")},
    {ui::TranslateLater("KeyHelp", "Arrow keys"), ui::TranslateLater("KeyHelp", "Swing the view")},
    {ui::TranslateLater("KeyHelp", "Wheel, pinch, + or -"),
     ui::TranslateLater("KeyHelp", "Zoom in or out")},
    {ui::TranslateLater("KeyHelp", "Home"),
     ui::TranslateLater("KeyHelp", "Back to the start view")},
    {ui::TranslateLater("KeyHelp", "Click a body"),
     ui::TranslateLater("KeyHelp", "Its name and data")},
    {ui::TranslateLater("KeyHelp", "Double-click, Space"),
     ui::TranslateLater("KeyHelp", "Show or hide the side panel")},
    {ui::TranslateLater("KeyHelp", "Tab, Enter"),
     ui::TranslateLater("KeyHelp", "The side panel's buttons")},
    {ui::TranslateLater("KeyHelp", "Right-click, Shift+F10"),
     ui::TranslateLater("KeyHelp", "The menu")},
    {ui::TranslateLater("KeyHelp", "F11"), ui::TranslateLater("KeyHelp", "Full screen on or off")},
    {ui::TranslateLater("KeyHelp", "Escape"), ui::TranslateLater("KeyHelp", "Leave full screen")},
    {ui::TranslateLater("KeyHelp", "Ctrl+S"), ui::TranslateLater("KeyHelp", "Save a screenshot")},
    {ui::TranslateLater("KeyHelp", "Ctrl+B"),
     ui::TranslateLater("KeyHelp", "Save the view as a shot")},
    {ui::TranslateLater("KeyHelp", "Ctrl+O, drop a shot"),
     ui::TranslateLater("KeyHelp", "Open a shot")},
    {ui::TranslateLater("KeyHelp", "Ctrl+C, Ctrl+V"),
     ui::TranslateLater("KeyHelp", "Copy the shot, paste one")},
    {ui::TranslateLater("KeyHelp", "Ctrl+R"), ui::TranslateLater("KeyHelp", "Start or end a take")},
    {ui::TranslateLater("KeyHelp", "L, J"), ui::TranslateLater("KeyHelp", "Time faster, slower")},
    {ui::TranslateLater("KeyHelp", "K"), ui::TranslateLater("KeyHelp", "Pause or resume time")},
    {ui::TranslateLater("KeyHelp", "Backspace"),
     ui::TranslateLater("KeyHelp", "Time at its usual pace")},
    {ui::TranslateLater("KeyHelp", "Full stop, comma"),
     ui::TranslateLater("KeyHelp", "A second on, back (paused)")},
    {ui::TranslateLater("KeyHelp", "O"), ui::TranslateLater("KeyHelp", "Show or hide the orbits")},
    {ui::TranslateLater("KeyHelp", "N"),
     ui::TranslateLater("KeyHelp", "Show or hide names on the sky")},
    {ui::TranslateLater("KeyHelp", "Page Down, Page Up"),
     ui::TranslateLater("KeyHelp", "Fly to the next, previous body")},
    {ui::TranslateLater("KeyHelp", "B"),
     ui::TranslateLater("KeyHelp", "Blank the screen (any key: back)")},
    {ui::TranslateLater("KeyHelp", "F1"), ui::TranslateLater("KeyHelp", "This list")},
}};

}  // namespace app
