// Every key and mouse action of the main window, as the F1 list, `--help` and the manual page
// tell them (the manual page and README keep their own copy, which a test holds to this one).
#pragma once

#include <array>

namespace app {

struct TKeyHelpRow {
  const char* Keys;
  const char* Action;
};

inline constexpr std::array<TKeyHelpRow, 24> KeyHelpRows = {{
    {"Drag", "Swing the view"},
    {"Arrow keys", "Swing the view"},
    {"Wheel, pinch, + or -", "Zoom in or out"},
    {"Home", "Back to the start view"},
    {"Click a body", "Its name and data"},
    {"Double-click, Space", "Show or hide the side panel"},
    {"Tab, Enter", "The side panel's buttons"},
    {"Right-click, Shift+F10", "The menu"},
    {"F11", "Full screen on or off"},
    {"Escape", "Leave full screen"},
    {"Ctrl+S", "Save a screenshot"},
    {"Ctrl+B", "Save the view as a shot"},
    {"Ctrl+O, drop a shot", "Open a shot"},
    {"Ctrl+C, Ctrl+V", "Copy the shot, paste one"},
    {"Ctrl+R", "Start or end a take"},
    {"L, J", "Time faster, slower"},
    {"K", "Pause or resume time"},
    {"Backspace", "Time at its usual pace"},
    {"Full stop, comma", "A second on, back (paused)"},
    {"O", "Show or hide the orbits"},
    {"N", "Show or hide names on the sky"},
    {"Page Down, Page Up", "Fly to the next, previous body"},
    {"B", "Blank the screen (any key: back)"},
    {"F1", "This list"},
}};

}  // namespace app
