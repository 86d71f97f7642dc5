<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Body</name>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Mimas</source>
        <translation>Mimas</translation>
    </message>
    <message>
        <source>Enceladus</source>
        <translation>Enceladus</translation>
    </message>
    <message>
        <source>Tethys</source>
        <translation>Tethys</translation>
    </message>
    <message>
        <source>Dione</source>
        <translation>Dione</translation>
    </message>
    <message>
        <source>Rhea</source>
        <translation>Rhea</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Iapetus</source>
        <translation>Iapetus</translation>
    </message>
</context>
<context>
    <name>BodyCatalogue</name>
    <message>
        <source>%1 kg</source>
        <translation>%1 kg</translation>
    </message>
    <message>
        <source>%1 km³</source>
        <translation>%1 km³</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 g/cm³</source>
        <translation>%1 g/cm³</translation>
    </message>
    <message>
        <source>%1 m/s²</source>
        <translation>%1 m/s²</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 kPa</source>
        <translation>%1 kPa</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>none</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Moon of Orvane</source>
        <translation>Mond von Orvane</translation>
    </message>
    <message>
        <source>10h 33m</source>
        <translation>10 h 33 min</translation>
    </message>
    <message>
        <source>%1 million km</source>
        <translation>%1 Mio. km</translation>
    </message>
    <message>
        <source>%1 moons</source>
        <translation>%1 Monde</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation>Masse:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Dichte:</translation>
    </message>
    <message>
        <source>Surface Gravity:</source>
        <translation>Fallbeschleunigung:</translation>
    </message>
    <message>
        <source>Rotation Period:</source>
        <translation>Rotationsperiode:</translation>
    </message>
    <message>
        <source>Semi-major Axis:</source>
        <translation>Große Halbachse:</translation>
    </message>
    <message>
        <source>Orbital Period:</source>
        <translation>Umlaufzeit:</translation>
    </message>
    <message>
        <source>Axial Tilt:</source>
        <translation>Achsneigung:</translation>
    </message>
    <message>
        <source>Surface Pressure:</source>
        <translation>Oberflächendruck:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Sonstiges:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Moons of Orvane: a ringed planet and seven of its moons in 3D.
Opens full screen; right-click for the menu, Exit ends the program.</source>
        <translation>Monde von Orvane: ein Ringplanet und sieben seiner Monde in 3D.
Startet im Vollbild; ein Rechtsklick öffnet das Menü, „Beenden“ schließt das Programm.</translation>
    </message>
    <message>
        <source>Open in a framed 1332 x 829 window instead of full screen.</source>
        <translation>In einem Fenster mit Rahmen (1332 x 829) statt im Vollbild öffnen.</translation>
    </message>
    <message>
        <source>Open on this monitor: its name as xrandr gives it (HDMI-1) or its number (0 is the first).</source>
        <translation>Auf diesem Monitor öffnen: sein Name, wie xrandr ihn angibt (HDMI-1), oder seine Nummer (0 ist der erste).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Save a picture of the view, as the menu&apos;s Screenshot does, without a window, and end. The file&apos;s extension chooses the format: jpg, bmp, png, tif or gif.</source>
        <translation>Ohne Fenster ein Bild der Ansicht speichern, wie „Bildschirmfoto“ im Menü, und beenden. Die Dateiendung bestimmt das Format: jpg, bmp, png, tif oder gif.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>The screenshot&apos;s or the recording&apos;s size in pixels (default 1920x1080).</source>
        <translation>Größe des Bildschirmfotos oder der Aufnahme in Pixeln (Standard: 1920x1080).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunden</translation>
    </message>
    <message>
        <source>Record a time-lapse of the view without a window, and end. The file&apos;s extension chooses the format: mp4 (H.264), webm (VP9), gif (animated), or numbered pictures for a name with a %d field (frames-%04d.png). Needs --seconds, or --take.</source>
        <translation>Ohne Fenster einen Zeitraffer der Ansicht aufnehmen und beenden. Die Dateiendung bestimmt das Format: mp4 (H.264), webm (VP9), gif (animiert) oder nummerierte Bilder bei einem Namen mit %d-Feld (frames-%04d.png). Benötigt --seconds oder --take.</translation>
    </message>
    <message>
        <source>The recording&apos;s length in seconds of clip (at most %1).</source>
        <translation>Länge der Aufnahme in Clip-Sekunden (höchstens %1).</translation>
    </message>
    <message>
        <source>The recording&apos;s frames a second, 1 to %1 (default 30).</source>
        <translation>Bilder pro Sekunde der Aufnahme, 1 bis %1 (Standard: 30).</translation>
    </message>
    <message>
        <source>Seconds of the scene a second of the recording shows, -%1 to %1 but not 0 (default 1; 10 makes a 10x time-lapse, -10 the same backwards).</source>
        <translation>Sekunden der Szene, die eine Sekunde der Aufnahme zeigt, -%1 bis %1 außer 0 (Standard: 1; 10 ergibt einen 10-fachen Zeitraffer, -10 denselben rückwärts).</translation>
    </message>
    <message>
        <source>The screenshot or recording shows the moons&apos; orbits (as O in the window).</source>
        <translation>Bildschirmfoto oder Aufnahme zeigen die Umlaufbahnen der Monde (wie O im Fenster).</translation>
    </message>
    <message>
        <source>The screenshot or recording names the bodies beside them (as N in the window).</source>
        <translation>Bildschirmfoto oder Aufnahme zeigen die Namen neben den Himmelskörpern (wie N im Fenster).</translation>
    </message>
    <message>
        <source>A view kept as a shot (Ctrl+B or Ctrl+C in the window): the window&apos;s glide ends at it; --screenshot draws it; --record starts from it.</source>
        <translation>Eine als Shot gespeicherte Ansicht (Strg+B oder Strg+C im Fenster): Die Kamerafahrt im Fenster endet dort; --screenshot bildet sie ab; --record beginnt mit ihr.</translation>
    </message>
    <message>
        <source>With --record --shot: the shot the camera moves to over the clip.</source>
        <translation>Mit --record --shot: der Shot, zu dem sich die Kamera im Lauf des Clips bewegt.</translation>
    </message>
    <message>
        <source>With --record: render a take (Ctrl+R in the window) from its first frame to its last.</source>
        <translation>Mit --record: einen Take (Strg+R im Fenster) vom ersten bis zum letzten Bild rendern.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--screenshot and --record go one at a time.</source>
        <translation>--screenshot und --record schließen einander aus.</translation>
    </message>
    <message>
        <source>--size goes with --screenshot or --record.</source>
        <translation>--size ist nur mit --screenshot oder --record möglich.</translation>
    </message>
    <message>
        <source>--orbits and --names go with --screenshot or --record (in the window, O and N show them).</source>
        <translation>--orbits und --names sind nur mit --screenshot oder --record möglich (im Fenster blenden O und N sie ein).</translation>
    </message>
    <message>
        <source>--at goes with --screenshot (a recording starts at --from).</source>
        <translation>--at ist nur mit --screenshot möglich (eine Aufnahme beginnt bei --from).</translation>
    </message>
    <message>
        <source>--seconds, --fps, --from, --speed, --to and --take go with --record.</source>
        <translation>--seconds, --fps, --from, --speed, --to und --take sind nur mit --record möglich.</translation>
    </message>
    <message>
        <source>--to goes with --shot: the clip moves from one shot to the other.</source>
        <translation>--to ist nur mit --shot möglich: Der Clip bewegt sich von einem Shot zum anderen.</translation>
    </message>
    <message>
        <source>--take goes without --shot, --seconds, --from and --speed: the take holds its views and its length.</source>
        <translation>--take lässt sich nicht mit --shot, --seconds, --from oder --speed kombinieren: Der Take bringt seine Ansichten und seine Länge selbst mit.</translation>
    </message>
    <message>
        <source>--orbits and --names go without --shot and --take: they say what is shown.</source>
        <translation>--orbits und --names lassen sich nicht mit --shot oder --take kombinieren: Shot und Take legen selbst fest, was zu sehen ist.</translation>
    </message>
    <message>
        <source>--from goes without --shot: the shot holds the first moment.</source>
        <translation>--from lässt sich nicht mit --shot kombinieren: Der Shot legt den ersten Zeitpunkt fest.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --screenshot.</source>
        <translation>--screen gilt nur für ein Fenster, nicht für --screenshot.</translation>
    </message>
    <message>
        <source>--screenshot needs a file name.</source>
        <translation>--screenshot benötigt einen Dateinamen.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --record.</source>
        <translation>--screen gilt nur für ein Fenster, nicht für --record.</translation>
    </message>
    <message>
        <source>--record needs a file name.</source>
        <translation>--record benötigt einen Dateinamen.</translation>
    </message>
    <message>
        <source>--record takes a .mp4, .webm or .gif file, or numbered pictures (frames-%04d.png), not &apos;%1&apos;.</source>
        <translation>--record erwartet eine .mp4-, .webm- oder .gif-Datei oder nummerierte Bilder (frames-%04d.png), nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--record needs --seconds (or --take).</source>
        <translation>--record benötigt --seconds (oder --take).</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, each 1 to %1, not &apos;%2&apos;.</source>
        <translation>--size erwartet WIDTHxHEIGHT in Pixeln, jeweils 1 bis %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 erwartet %2, nicht &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>seconds of clip above 0 and at most %1</source>
        <translation>Clip-Sekunden über 0 und höchstens %1</translation>
    </message>
    <message>
        <source>--fps takes whole frames a second from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--fps erwartet eine ganze Zahl von Bildern pro Sekunde, 1 bis %1, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>a factor from -%1 to %1 but not 0</source>
        <translation>einen Faktor von -%1 bis %1 außer 0</translation>
    </message>
    <message>
        <source>--speed takes a factor from -%1 to %1 but not 0, not &apos;%2&apos;.</source>
        <translation>--speed erwartet einen Faktor von -%1 bis %1 außer 0, nicht &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>H.264 (.mp4) needs an even width and height, not %1x%2.</source>
        <translation>H.264 (.mp4) benötigt eine gerade Breite und Höhe, nicht %1x%2.</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to Qt:</source>
        <translation>Qt-Optionen (werden an Qt weitergereicht):</translation>
    </message>
    <message>
        <source>The screenshot shows the whole window, not the view alone: the side panel, and the information texts and the time readout where the shot shows them.</source>
        <translation>Das Bildschirmfoto zeigt das ganze Fenster, nicht nur die Ansicht: die Seitenleiste sowie die Infotexte und die Zeitanzeige, wo der Shot sie zeigt.</translation>
    </message>
    <message>
        <source>--window goes with --screenshot.</source>
        <translation>--window ist nur mit --screenshot möglich.</translation>
    </message>
    <message>
        <source>The moment of the screenshot in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Zeitpunkt des Bildschirmfotos in Sekunden nach dem Start, negativ davor (Standard: 3, wo die Kamerafahrt endet).</translation>
    </message>
    <message>
        <source>The recording&apos;s first moment in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Erster Zeitpunkt der Aufnahme in Sekunden nach dem Start, negativ davor (Standard: 3, wo die Kamerafahrt endet).</translation>
    </message>
    <message>
        <source>seconds from -%1 to %1</source>
        <translation>Sekunden von -%1 bis %1</translation>
    </message>
    <message>
        <source>The clip would have %1 frames, more than the %2 a recording may have: give a lower --fps, or a shorter take or --seconds.</source>
        <translation>Der Clip hätte %1 Bilder, mehr als die %2, die eine Aufnahme haben darf: Geben Sie ein kleineres --fps an, oder einen kürzeren Take oder kürzere --seconds.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>--screenshot FILE and --record FILE work without one.</source>
        <translation>--screenshot DATEI und --record DATEI funktionieren auch ohne Display.</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>kein Display verfügbar (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt).</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY is not set, and the platform asked for is X11&apos;s, xcb).</source>
        <translation>kein Display verfügbar (DISPLAY ist nicht gesetzt, und die gewählte Plattform ist die von X11, xcb).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt</translation>
    </message>
    <message>
        <source>the display cannot be opened (%1): its server does not answer, or does not let this user in.</source>
        <translation>das Display kann nicht geöffnet werden (%1): Sein Server antwortet nicht oder lässt diesen Benutzer nicht zu.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saving bitmap failed.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>the recording</source>
        <translation>die Aufnahme</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2.</source>
        <translation>%1 kann nicht erstellt werden: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2 draws at most %3 x %4 pixels.</source>
        <translation>%1 kann nicht erstellt werden: %2 zeichnet höchstens %3 x %4 Pixel.</translation>
    </message>
    <message>
        <source>the screenshot</source>
        <translation>das Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys and mouse:</source>
        <translation>Tastatur und Maus:</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Swing the view</source>
        <translation>Ansicht schwenken</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Wheel, pinch, + or -</source>
        <translation>Mausrad, Pinch, + oder -</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Vergrößern oder verkleinern</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Back to the start view</source>
        <translation>Zurück zur Startansicht</translation>
    </message>
    <message>
        <source>Click a body</source>
        <translation>Himmelskörper anklicken</translation>
    </message>
    <message>
        <source>Its name and data</source>
        <translation>Name und Daten anzeigen</translation>
    </message>
    <message>
        <source>Double-click, Space</source>
        <translation>Doppelklick, Leertaste</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Seitenleiste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Tab, Enter</source>
        <translation>Tab, Eingabetaste</translation>
    </message>
    <message>
        <source>The side panel&apos;s buttons</source>
        <translation>Schaltflächen der Seitenleiste</translation>
    </message>
    <message>
        <source>Right-click, Shift+F10</source>
        <translation>Rechtsklick, Umschalt+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Vollbild verlassen</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Save a screenshot</source>
        <translation>Bildschirmfoto speichern</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Strg+B</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Ansicht als Shot speichern</translation>
    </message>
    <message>
        <source>Ctrl+O, drop a shot</source>
        <translation>Strg+O, Shot ablegen</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Shot öffnen</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+V</source>
        <translation>Strg+C, Strg+V</translation>
    </message>
    <message>
        <source>Copy the shot, paste one</source>
        <translation>Shot kopieren, einen einfügen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Start or end a take</source>
        <translation>Take starten oder beenden</translation>
    </message>
    <message>
        <source>L, J</source>
        <translation>L, J</translation>
    </message>
    <message>
        <source>Time faster, slower</source>
        <translation>Zeit schneller, langsamer</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Pause or resume time</source>
        <translation>Zeit anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Time at its usual pace</source>
        <translation>Zeit im normalen Tempo</translation>
    </message>
    <message>
        <source>Full stop, comma</source>
        <translation>Punkt, Komma</translation>
    </message>
    <message>
        <source>A second on, back (paused)</source>
        <translation>Sekunde vor, zurück (angehalten)</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Show or hide the orbits</source>
        <translation>Umlaufbahnen ein-/ausblenden</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or hide names on the sky</source>
        <translation>Namen am Himmel ein-/ausblenden</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Bild ab, Bild auf</translation>
    </message>
    <message>
        <source>Fly to the next, previous body</source>
        <translation>Nächster, voriger Himmelskörper</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Blank the screen (any key: back)</source>
        <translation>Schwarzbild (jede Taste: zurück)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tastatur und Maus</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Moons of Orvane</source>
        <translation>Monde von Orvane</translation>
    </message>
    <message>
        <source>Auto-rotate</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <source>Show names</source>
        <translation>Namen anzeigen</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Infos anzeigen</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Ansicht als Shot speichern</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Shot öffnen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Take saved: %1</source>
        <translation>Take gespeichert: %1</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Take %1</translation>
    </message>
    <message>
        <source>Save the take</source>
        <translation>Take speichern</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>The take is not saved: Ctrl+R saves it</source>
        <translation>Der Take ist nicht gespeichert: Strg+R speichert ihn</translation>
    </message>
    <message>
        <source>There is no documents folder to save in</source>
        <translation>Es gibt keinen Dokumente-Ordner zum Speichern</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no monitor &apos;%1&apos;. The monitors are:</source>
        <translation>kein Monitor &apos;%1&apos;. Vorhandene Monitore:</translation>
    </message>
    <message>
        <source>(primary)</source>
        <translation>(primär)</translation>
    </message>
    <message>
        <source>%1: %2, %3 x %4 at %5, %6%7</source>
        <translation>%1: %2, %3 x %4 bei %5, %6%7</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>frame %1 of %2 (%3%)</source>
        <translation>Bild %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1 frames/s</source>
        <translation>%1 Bilder/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>completing the clip</source>
        <translation>Clip wird fertiggestellt</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>Aufnahme: %1</translation>
    </message>
    <message>
        <source>the recording cannot be made: its program, %1, is missing.</source>
        <translation>die Aufnahme kann nicht erstellt werden: Das dafür nötige Programm %1 fehlt.</translation>
    </message>
    <message>
        <source>the recording cannot be made: %1: %2.</source>
        <translation>die Aufnahme kann nicht erstellt werden: %1: %2.</translation>
    </message>
    <message>
        <source>orvane-record: makes the recordings of orvane --record; run that instead.</source>
        <translation>orvane-record: erstellt die Aufnahmen für orvane --record; rufen Sie stattdessen dieses auf.</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>Die Aufnahme wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>SceneTime</name>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>x%1</source>
        <translation>x%1</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but no OpenGL context could be made on this display.

Install the graphics driver of this machine (on Debian, the package libgl1-mesa-dri for Mesa&apos;s drivers) and start the program again.</source>
        <translation>Monde von Orvane benötigt OpenGL 3.3 für seine 3D-Ansicht, aber auf diesem Display ließ sich kein OpenGL-Kontext erstellen.

Installieren Sie den Grafiktreiber dieses Rechners (unter Debian das Paket libgl1-mesa-dri für die Mesa-Treiber) und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>this machine&apos;s OpenGL driver</source>
        <translation>der OpenGL-Treiber dieses Rechners</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but %1 offers OpenGL %2.%3 only.

A newer graphics driver, or Mesa&apos;s software renderer (package libgl1-mesa-dri), gives OpenGL 3.3.</source>
        <translation>Monde von Orvane benötigt OpenGL 3.3 für seine 3D-Ansicht, aber %1 bietet nur OpenGL %2.%3.

Ein neuerer Grafiktreiber oder der Software-Renderer von Mesa (Paket libgl1-mesa-dri) bietet OpenGL 3.3.</translation>
    </message>
</context>
<context>
    <name>Shot</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the line holds a NUL character</source>
        <translation>die Zeile enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>empty: not a shot (its first line is &quot;%1&quot;)</source>
        <translation>leer: kein Shot (ein Shot beginnt mit der Zeile &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>empty: not a take (its first line is &quot;%1&quot;)</source>
        <translation>leer: kein Take (ein Take beginnt mit der Zeile &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>this is a take, not a shot</source>
        <translation>dies ist ein Take, kein Shot</translation>
    </message>
    <message>
        <source>this is a shot, not a take</source>
        <translation>dies ist ein Shot, kein Take</translation>
    </message>
    <message>
        <source>not a shot: the first line is not &quot;%1&quot;</source>
        <translation>kein Shot: die erste Zeile lautet nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a take: the first line is not &quot;%1&quot;</source>
        <translation>kein Take: die erste Zeile lautet nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an unknown version of the format: the first line is not &quot;%1&quot;</source>
        <translation>unbekannte Version des Formats: die erste Zeile lautet nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>made by a later version of the program (format %1); this one reads format %2 and older</source>
        <translation>von einer neueren Programmversion erstellt (Format %1); diese Version liest Format %2 und älter</translation>
    </message>
    <message>
        <source>not a &quot;name = value&quot; line: %1</source>
        <translation>keine Zeile der Form &quot;name = value&quot;: %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 liegt außerhalb des gültigen Bereichs (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number (%2)</source>
        <translation>%1 ist keine Zahl (%2)</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 ist nicht endlich</translation>
    </message>
    <message>
        <source>%1 is out of range: %2 is not within %3 to %4</source>
        <translation>%1 liegt außerhalb des gültigen Bereichs: %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>%1 takes %2 numbers, not %3</source>
        <translation>%1 erwartet %2 Zahlen, nicht %3</translation>
    </message>
    <message>
        <source>%1 is neither yes nor no (%2)</source>
        <translation>%1 ist weder &quot;yes&quot; noch &quot;no&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3 (%4)</source>
        <translation>%1 ist keine ganze Zahl von %2 bis %3 (%4)</translation>
    </message>
    <message>
        <source>%1 names no body of the scene (%2)</source>
        <translation>%1 nennt keinen Himmelskörper der Szene (%2)</translation>
    </message>
    <message>
        <source>%1 is not a pace the program runs at (%2)</source>
        <translation>%1 ist kein Tempo, das das Programm kennt (%2)</translation>
    </message>
    <message>
        <source>%1 is not of length 1</source>
        <translation>%1 hat nicht die Länge 1</translation>
    </message>
    <message>
        <source>larger than a shot can be (%1 KiB).</source>
        <translation>größer, als ein Shot sein darf (%1 KiB).</translation>
    </message>
    <message>
        <source>a shot has no %1</source>
        <translation>ein Shot hat keinen Eintrag %1</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>%1 ist doppelt angegeben (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>larger than a take can be (%1 MiB).</source>
        <translation>größer, als ein Take sein darf (%1 MiB).</translation>
    </message>
    <message>
        <source>a line after the take&apos;s end</source>
        <translation>eine Zeile nach dem Ende des Takes</translation>
    </message>
    <message>
        <source>the take ends after %1 frames, not %2</source>
        <translation>der Take endet nach %1 Bildern, nicht nach %2</translation>
    </message>
    <message>
        <source>a take has no %1</source>
        <translation>ein Take hat keinen Eintrag %1</translation>
    </message>
    <message>
        <source>the frame&apos;s clock goes back (%1 after %2)</source>
        <translation>die Uhr des Bildes läuft rückwärts (%1 nach %2)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not five letters (%1)</source>
        <translation>&quot;shown&quot; besteht nicht aus fünf Buchstaben (%1)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not of the letters %1 and - (%2)</source>
        <translation>&quot;shown&quot; besteht nicht aus den Buchstaben %1 und - (%2)</translation>
    </message>
    <message>
        <source>the take is cut short: no &quot;end&quot; line</source>
        <translation>der Take ist unvollständig: keine &quot;end&quot;-Zeile</translation>
    </message>
    <message>
        <source>the take has no frame</source>
        <translation>der Take enthält kein Bild</translation>
    </message>
    <message>
        <source>not a file.</source>
        <translation>keine Datei.</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>it changed while it was read.</source>
        <translation>wurde während des Lesens geändert.</translation>
    </message>
    <message>
        <source>a take has at most %1 frames</source>
        <translation>ein Take hat höchstens %1 Bilder</translation>
    </message>
    <message>
        <source>a frame takes %1 values, not %2</source>
        <translation>ein Bild braucht %1 Werte, nicht %2</translation>
    </message>
    <message>
        <source>the frame&apos;s clock is the same as the frame&apos;s before (%1)</source>
        <translation>die Uhr des Bildes zeigt dasselbe wie die des Bildes davor (%1)</translation>
    </message>
</context>
</TS>
