<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Body</name>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mimas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enceladus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tethys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iapetus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BodyCatalogue</name>
    <message>
        <source>%1 kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g/cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 m/s²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon of Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10h 33m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 million km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Gravity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semi-major Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbital Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial Tilt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Pressure:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moons of Orvane: a ringed planet and seven of its moons in 3D.
Opens full screen; right-click for the menu, Exit ends the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in a framed 1332 x 829 window instead of full screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open on this monitor: its name as xrandr gives it (HDMI-1) or its number (0 is the first).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture of the view, as the menu&apos;s Screenshot does, without a window, and end. The file&apos;s extension chooses the format: jpg, bmp, png, tif or gif.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot&apos;s or the recording&apos;s size in pixels (default 1920x1080).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moment of the screenshot in seconds after the start (default 3, where the camera&apos;s glide ends).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a time-lapse of the view without a window, and end. The file&apos;s extension chooses the format: mp4 (H.264), webm (VP9), gif (animated), or numbered pictures for a name with a %d field (frames-%04d.png). Needs --seconds, or --take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording&apos;s length in seconds of clip (at most %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording&apos;s frames a second, 1 to %1 (default 30).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording&apos;s first moment in seconds after the start (default 3, where the camera&apos;s glide ends).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds of the scene a second of the recording shows, -%1 to %1 but not 0 (default 1; 10 makes a 10x time-lapse, -10 the same backwards).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot or recording shows the moons&apos; orbits (as O in the window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screenshot or recording names the bodies beside them (as N in the window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A view kept as a shot (Ctrl+B or Ctrl+C in the window): the window&apos;s glide ends at it; --screenshot draws it; --record starts from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --record --shot: the shot the camera moves to over the clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --record: render a take (Ctrl+R in the window) from its first frame to its last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screenshot and --record go one at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size goes with --screenshot or --record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--orbits and --names go with --screenshot or --record (in the window, O and N show them).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at goes with --screenshot (a recording starts at --from).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seconds, --fps, --from, --speed, --to and --take go with --record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to goes with --shot: the clip moves from one shot to the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--take goes without --shot, --seconds, --from and --speed: the take holds its views and its length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--orbits and --names go without --shot and --take: they say what is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from goes without --shot: the shot holds the first moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --screenshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screenshot needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record takes a .mp4, .webm or .gif file, or numbered pictures (frames-%04d.png), not &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--record needs --seconds (or --take).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, each 1 to %1, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds from 0 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds of clip above 0 and at most %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fps takes whole frames a second from 1 to %1, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a factor from -%1 to %1 but not 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--speed takes a factor from -%1 to %1 but not 0, not &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording would reach before the start: at --speed %1 its last frame shows %2 s. Start it at --from %3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H.264 (.mp4) needs an even width and height, not %1x%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to Qt:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>--screenshot FILE and --record FILE work without one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display is available (DISPLAY is not set, and the platform asked for is X11&apos;s, xcb).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display cannot be opened (%1): its server does not answer, or does not let this user in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving bitmap failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>the recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made: %2 draws at most %3 x %4 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys and mouse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swing the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel, pinch, + or -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the start view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its name and data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click, Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The side panel&apos;s buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click, Shift+F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O, drop a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the shot, paste one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or end a take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L, J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time faster, slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause or resume time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time at its usual pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full stop, comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second on, back (paused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the orbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide names on the sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fly to the next, previous body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank the screen (any key: back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Moons of Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no documents folder to save the take in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The take could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no monitor &apos;%1&apos;. The monitors are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(primary)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>frame %1 of %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>completing the clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording cannot be made: its program, %1, is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recording cannot be made: %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-record: makes the recordings of orvane --record; run that instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTime</name>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but no OpenGL context could be made on this display.

Install the graphics driver of this machine (on Debian, the package libgl1-mesa-dri for Mesa&apos;s drivers) and start the program again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this machine&apos;s OpenGL driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but %1 offers OpenGL %2.%3 only.

A newer graphics driver, or Mesa&apos;s software renderer (package libgl1-mesa-dri), gives OpenGL 3.3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shot</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the line holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: not a shot (its first line is &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: not a take (its first line is &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a take, not a shot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is a shot, not a take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a shot: the first line is not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a take: the first line is not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown version of the format: the first line is not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made by a later version of the program (format %1); this one reads format %2 and older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a &quot;name = value&quot; line: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is out of range: %2 is not within %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 numbers, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is neither yes nor no (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names no body of the scene (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a pace the program runs at (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not of length 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than a shot can be (%1 KiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a shot has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than a take can be (%1 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line after the take&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the take ends after %1 frames, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a take has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a frame has %1 values, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the frame&apos;s clock goes back (%1 after %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not five letters (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not of the letters %1 and - (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the take is cut short: no &quot;end&quot; line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the take has no frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than it can be (%1 bytes, at most %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
