<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Encelade</translation>
    </message>
    <message>
        <source>Tethys</source>
        <translation>Téthys</translation>
    </message>
    <message>
        <source>Dione</source>
        <translation>Dioné</translation>
    </message>
    <message>
        <source>Rhea</source>
        <translation>Rhéa</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Titan</translation>
    </message>
    <message>
        <source>Iapetus</source>
        <translation>Japet</translation>
    </message>
</context>
<context>
    <name>BodyCatalogue</name>
    <message>
        <source>%1 kg</source>
        <translation>%1&#xa0;kg</translation>
    </message>
    <message>
        <source>%1 km³</source>
        <translation>%1&#xa0;km³</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1&#xa0;km</translation>
    </message>
    <message>
        <source>%1 g/cm³</source>
        <translation>%1&#xa0;g/cm³</translation>
    </message>
    <message>
        <source>%1 m/s²</source>
        <translation>%1&#xa0;m/s²</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1&#xa0;j</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 kPa</source>
        <translation>%1&#xa0;kPa</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchrone</translation>
    </message>
    <message>
        <source>none</source>
        <translation>Nulle</translation>
    </message>
    <message>
        <source>Moon of Orvane</source>
        <translation>Lune d&apos;Orvane</translation>
    </message>
    <message>
        <source>10h 33m</source>
        <translation>10&#xa0;h&#xa0;33&#xa0;min</translation>
    </message>
    <message>
        <source>%1 million km</source>
        <translation>%1&#xa0;millions de km</translation>
    </message>
    <message>
        <source>%1 moons</source>
        <translation>%1&#xa0;lunes</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Traces</translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation>Masse&#xa0;:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre&#xa0;:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Masse volumique&#xa0;:</translation>
    </message>
    <message>
        <source>Surface Gravity:</source>
        <translation>Gravité en surface&#xa0;:</translation>
    </message>
    <message>
        <source>Rotation Period:</source>
        <translation>Période de rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Semi-major Axis:</source>
        <translation>Demi-grand axe&#xa0;:</translation>
    </message>
    <message>
        <source>Orbital Period:</source>
        <translation>Période orbitale&#xa0;:</translation>
    </message>
    <message>
        <source>Axial Tilt:</source>
        <translation>Inclinaison de l&apos;axe&#xa0;:</translation>
    </message>
    <message>
        <source>Surface Pressure:</source>
        <translation>Pression en surface&#xa0;:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Divers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Afficher les informations de version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Moons of Orvane: a ringed planet and seven of its moons in 3D.
Opens full screen; right-click for the menu, Exit ends the program.</source>
        <translation>Lunes d&apos;Orvane&#xa0;: une planète à anneaux et sept de ses lunes en 3D.
S&apos;ouvre en plein écran&#xa0;; clic droit pour le menu, &quot;Quitter&quot; ferme le programme.</translation>
    </message>
    <message>
        <source>Open in a framed 1332 x 829 window instead of full screen.</source>
        <translation>Ouvrir dans une fenêtre (avec bordure) de 1332 x 829 plutôt qu&apos;en plein écran.</translation>
    </message>
    <message>
        <source>Open on this monitor: its name as xrandr gives it (HDMI-1) or its number (0 is the first).</source>
        <translation>Ouvrir sur cet écran&#xa0;: son nom tel que le donne xrandr (HDMI-1) ou son numéro (0 pour le premier).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Save a picture of the view, as the menu&apos;s Screenshot does, without a window, and end. The file&apos;s extension chooses the format: jpg, bmp, png, tif or gif.</source>
        <translation>Enregistrer une image de la vue, comme l&apos;entrée &quot;Capture d&apos;écran&quot; du menu, sans fenêtre, puis quitter. L&apos;extension du fichier détermine le format&#xa0;: jpg, bmp, png, tif ou gif.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The screenshot&apos;s or the recording&apos;s size in pixels (default 1920x1080).</source>
        <translation>Taille de la capture d&apos;écran ou de l&apos;enregistrement, en pixels (par défaut 1920x1080).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Record a time-lapse of the view without a window, and end. The file&apos;s extension chooses the format: mp4 (H.264), webm (VP9), gif (animated), or numbered pictures for a name with a %d field (frames-%04d.png). Needs --seconds, or --take.</source>
        <translation>Enregistrer la vue en accéléré, sans fenêtre, puis quitter. L&apos;extension du fichier détermine le format&#xa0;: mp4 (H.264), webm (VP9), gif (animé), ou des images numérotées pour un nom contenant un champ %d (frames-%04d.png). Nécessite --seconds ou --take.</translation>
    </message>
    <message>
        <source>The recording&apos;s length in seconds of clip (at most %1).</source>
        <translation>Durée de l&apos;enregistrement, en secondes de vidéo (au plus %1).</translation>
    </message>
    <message>
        <source>The recording&apos;s frames a second, 1 to %1 (default 30).</source>
        <translation>Images par seconde de l&apos;enregistrement, de 1 à %1 (par défaut 30).</translation>
    </message>
    <message>
        <source>Seconds of the scene a second of the recording shows, -%1 to %1 but not 0 (default 1; 10 makes a 10x time-lapse, -10 the same backwards).</source>
        <translation>Secondes de la scène montrées par seconde d&apos;enregistrement, de -%1 à %1 sauf 0 (par défaut 1&#xa0;; 10 donne un accéléré x10, -10 le même à rebours).</translation>
    </message>
    <message>
        <source>The screenshot or recording shows the moons&apos; orbits (as O in the window).</source>
        <translation>La capture d&apos;écran ou l&apos;enregistrement montre les orbites des lunes (comme O dans la fenêtre).</translation>
    </message>
    <message>
        <source>The screenshot or recording names the bodies beside them (as N in the window).</source>
        <translation>La capture d&apos;écran ou l&apos;enregistrement affiche le nom des astres à côté d&apos;eux (comme N dans la fenêtre).</translation>
    </message>
    <message>
        <source>A view kept as a shot (Ctrl+B or Ctrl+C in the window): the window&apos;s glide ends at it; --screenshot draws it; --record starts from it.</source>
        <translation>Une vue conservée comme plan (Ctrl+B ou Ctrl+C dans la fenêtre)&#xa0;: l&apos;approche de la caméra s&apos;y achève dans la fenêtre&#xa0;; --screenshot la dessine&#xa0;; --record part d&apos;elle.</translation>
    </message>
    <message>
        <source>With --record --shot: the shot the camera moves to over the clip.</source>
        <translation>Avec --record --shot&#xa0;: le plan vers lequel la caméra se déplace au cours de la vidéo.</translation>
    </message>
    <message>
        <source>With --record: render a take (Ctrl+R in the window) from its first frame to its last.</source>
        <translation>Avec --record&#xa0;: faire le rendu d&apos;une prise (Ctrl+R dans la fenêtre), de sa première à sa dernière image.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--screenshot and --record go one at a time.</source>
        <translation>--screenshot et --record s&apos;excluent mutuellement.</translation>
    </message>
    <message>
        <source>--size goes with --screenshot or --record.</source>
        <translation>--size s&apos;utilise avec --screenshot ou --record.</translation>
    </message>
    <message>
        <source>--orbits and --names go with --screenshot or --record (in the window, O and N show them).</source>
        <translation>--orbits et --names s&apos;utilisent avec --screenshot ou --record (dans la fenêtre, O et N les affichent).</translation>
    </message>
    <message>
        <source>--at goes with --screenshot (a recording starts at --from).</source>
        <translation>--at s&apos;utilise avec --screenshot (un enregistrement commence à --from).</translation>
    </message>
    <message>
        <source>--seconds, --fps, --from, --speed, --to and --take go with --record.</source>
        <translation>--seconds, --fps, --from, --speed, --to et --take s&apos;utilisent avec --record.</translation>
    </message>
    <message>
        <source>--to goes with --shot: the clip moves from one shot to the other.</source>
        <translation>--to s&apos;utilise avec --shot&#xa0;: la vidéo passe d&apos;un plan à l&apos;autre.</translation>
    </message>
    <message>
        <source>--take goes without --shot, --seconds, --from and --speed: the take holds its views and its length.</source>
        <translation>--take s&apos;utilise sans --shot, --seconds, --from ni --speed&#xa0;: la prise contient ses vues et sa durée.</translation>
    </message>
    <message>
        <source>--orbits and --names go without --shot and --take: they say what is shown.</source>
        <translation>--orbits et --names s&apos;utilisent sans --shot ni --take&#xa0;: le plan ou la prise indique ce qui est affiché.</translation>
    </message>
    <message>
        <source>--from goes without --shot: the shot holds the first moment.</source>
        <translation>--from s&apos;utilise sans --shot&#xa0;: le plan contient le premier instant.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --screenshot.</source>
        <translation>--screen s&apos;utilise avec une fenêtre, pas avec --screenshot.</translation>
    </message>
    <message>
        <source>--screenshot needs a file name.</source>
        <translation>--screenshot nécessite un nom de fichier.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --record.</source>
        <translation>--screen s&apos;utilise avec une fenêtre, pas avec --record.</translation>
    </message>
    <message>
        <source>--record needs a file name.</source>
        <translation>--record nécessite un nom de fichier.</translation>
    </message>
    <message>
        <source>--record takes a .mp4, .webm or .gif file, or numbered pictures (frames-%04d.png), not &apos;%1&apos;.</source>
        <translation>--record accepte un fichier .mp4, .webm ou .gif, ou des images numérotées (frames-%04d.png), pas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--record needs --seconds (or --take).</source>
        <translation>--record nécessite --seconds (ou --take).</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, each 1 to %1, not &apos;%2&apos;.</source>
        <translation>--size attend WIDTHxHEIGHT (largeur x hauteur) en pixels, chacune de 1 à %1, pas &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 attend %2, pas &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>seconds of clip above 0 and at most %1</source>
        <translation>un nombre de secondes de vidéo supérieur à 0 et d&apos;au plus %1</translation>
    </message>
    <message>
        <source>--fps takes whole frames a second from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--fps attend un nombre entier d&apos;images par seconde de 1 à %1, pas &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>a factor from -%1 to %1 but not 0</source>
        <translation>un facteur de -%1 à %1, sauf 0</translation>
    </message>
    <message>
        <source>--speed takes a factor from -%1 to %1 but not 0, not &apos;%2&apos;.</source>
        <translation>--speed attend un facteur de -%1 à %1, sauf 0, pas &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>H.264 (.mp4) needs an even width and height, not %1x%2.</source>
        <translation>H.264 (.mp4) nécessite une largeur et une hauteur paires, pas %1x%2.</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to Qt:</source>
        <translation>Options de Qt, transmises à Qt&#xa0;:</translation>
    </message>
    <message>
        <source>The screenshot shows the whole window, not the view alone: the side panel, and the information texts and the time readout where the shot shows them.</source>
        <translation>La capture d&apos;écran montre toute la fenêtre, pas seulement la vue&#xa0;: le panneau latéral, ainsi que les informations et l&apos;affichage du temps là où le plan les montre.</translation>
    </message>
    <message>
        <source>--window goes with --screenshot.</source>
        <translation>--window s&apos;utilise avec --screenshot.</translation>
    </message>
    <message>
        <source>The moment of the screenshot in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Instant de la capture d&apos;écran, en secondes après le début, négatif avant lui (par défaut 3, à la fin de l&apos;approche de la caméra).</translation>
    </message>
    <message>
        <source>The recording&apos;s first moment in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Premier instant de l&apos;enregistrement, en secondes après le début, négatif avant lui (par défaut 3, à la fin de l&apos;approche de la caméra).</translation>
    </message>
    <message>
        <source>seconds from -%1 to %1</source>
        <translation>un nombre de secondes de -%1 à %1</translation>
    </message>
    <message>
        <source>The clip would have %1 frames, more than the %2 a recording may have: give a lower --fps, or a shorter take or --seconds.</source>
        <translation>Le clip aurait %1 images, plus que les %2 qu&apos;un enregistrement peut avoir&#xa0;: donnez un --fps plus bas, ou une prise ou des --seconds plus courtes.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>--screenshot FILE and --record FILE work without one.</source>
        <translation>--screenshot FICHIER et --record FICHIER fonctionnent sans affichage.</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>aucun affichage disponible (les variables DISPLAY et WAYLAND_DISPLAY ne sont pas définies).</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY is not set, and the platform asked for is X11&apos;s, xcb).</source>
        <translation>aucun affichage disponible (la variable DISPLAY n&apos;est pas définie, et la plateforme demandée est celle de X11, xcb).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>les variables DISPLAY et WAYLAND_DISPLAY ne sont pas définies</translation>
    </message>
    <message>
        <source>the display cannot be opened (%1): its server does not answer, or does not let this user in.</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage (%1)&#xa0;: son serveur ne répond pas, ou refuse l&apos;accès à cet utilisateur.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saving bitmap failed.</source>
        <translation>Échec de l&apos;enregistrement de l&apos;image.</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>the recording</source>
        <translation>l&apos;enregistrement</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2.</source>
        <translation>impossible de réaliser %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2 draws at most %3 x %4 pixels.</source>
        <translation>impossible de réaliser %1&#xa0;: %2 ne dessine pas plus de %3 x %4 pixels.</translation>
    </message>
    <message>
        <source>the screenshot</source>
        <translation>la capture d&apos;écran</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys and mouse:</source>
        <translation>Touches et souris&#xa0;:</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Glisser</translation>
    </message>
    <message>
        <source>Swing the view</source>
        <translation>Faire pivoter la vue</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Wheel, pinch, + or -</source>
        <translation>Molette, pincer, + ou -</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Zoom avant ou arrière</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Back to the start view</source>
        <translation>Retour à la vue de départ</translation>
    </message>
    <message>
        <source>Click a body</source>
        <translation>Clic sur un astre</translation>
    </message>
    <message>
        <source>Its name and data</source>
        <translation>Son nom et ses données</translation>
    </message>
    <message>
        <source>Double-click, Space</source>
        <translation>Double-clic, Espace</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Afficher ou masquer le panneau</translation>
    </message>
    <message>
        <source>Tab, Enter</source>
        <translation>Tab, Entrée</translation>
    </message>
    <message>
        <source>The side panel&apos;s buttons</source>
        <translation>Les boutons du panneau latéral</translation>
    </message>
    <message>
        <source>Right-click, Shift+F10</source>
        <translation>Clic droit, Maj+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Plein écran ou fenêtre</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a screenshot</source>
        <translation>Enregistrer une capture d&apos;écran</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Enregistrer la vue comme plan</translation>
    </message>
    <message>
        <source>Ctrl+O, drop a shot</source>
        <translation>Ctrl+O, déposer un plan</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+V</source>
        <translation>Ctrl+C, Ctrl+V</translation>
    </message>
    <message>
        <source>Copy the shot, paste one</source>
        <translation>Copier le plan, en coller un</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Start or end a take</source>
        <translation>Démarrer ou arrêter une prise</translation>
    </message>
    <message>
        <source>L, J</source>
        <translation>L, J</translation>
    </message>
    <message>
        <source>Time faster, slower</source>
        <translation>Accélérer, ralentir le temps</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Pause or resume time</source>
        <translation>Arrêter ou relancer le temps</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Time at its usual pace</source>
        <translation>Temps à sa vitesse normale</translation>
    </message>
    <message>
        <source>Full stop, comma</source>
        <translation>Point, virgule</translation>
    </message>
    <message>
        <source>A second on, back (paused)</source>
        <translation>Avancer, reculer d&apos;1&#xa0;s (en pause)</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Show or hide the orbits</source>
        <translation>Afficher ou masquer les orbites</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or hide names on the sky</source>
        <translation>Afficher ou masquer les étiquettes</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Page suiv., Page préc.</translation>
    </message>
    <message>
        <source>Fly to the next, previous body</source>
        <translation>Aller à l&apos;astre suivant, précédent</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Blank the screen (any key: back)</source>
        <translation>Écran noir (une touche&#xa0;: retour)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Touches et souris</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Moons of Orvane</source>
        <translation>Lunes d&apos;Orvane</translation>
    </message>
    <message>
        <source>Auto-rotate</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>Show names</source>
        <translation>Afficher les noms</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher les informations</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Enregistrer la vue comme plan</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Ouvrir un plan</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>Take saved: %1</source>
        <translation>Prise enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Prise %1</translation>
    </message>
    <message>
        <source>Save the take</source>
        <translation>Enregistrer la prise</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Prise</translation>
    </message>
    <message>
        <source>The take is not saved: Ctrl+R saves it</source>
        <translation>La prise n&apos;est pas enregistrée&#xa0;: Ctrl+R l&apos;enregistre</translation>
    </message>
    <message>
        <source>There is no documents folder to save in</source>
        <translation>Il n&apos;y a pas de dossier Documents où enregistrer</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no monitor &apos;%1&apos;. The monitors are:</source>
        <translation>aucun écran &quot;%1&quot;. Écrans disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>(primary)</source>
        <translation>(principal)</translation>
    </message>
    <message>
        <source>%1: %2, %3 x %4 at %5, %6%7</source>
        <translation>%1 : %2, %3 x %4 à %5, %6%7</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>frame %1 of %2 (%3%)</source>
        <translation>image %1 sur %2 (%3&#xa0;%)</translation>
    </message>
    <message>
        <source>%1 frames/s</source>
        <translation>%1&#xa0;images/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>completing the clip</source>
        <translation>finalisation de la vidéo</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>enregistrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>the recording cannot be made: its program, %1, is missing.</source>
        <translation>impossible de réaliser l&apos;enregistrement&#xa0;: son programme, %1, est introuvable.</translation>
    </message>
    <message>
        <source>the recording cannot be made: %1: %2.</source>
        <translation>impossible de réaliser l&apos;enregistrement&#xa0;: %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>orvane-record: makes the recordings of orvane --record; run that instead.</source>
        <translation>orvane-record: réalise les enregistrements de &quot;orvane --record&quot;&#xa0;; lancez plutôt cette commande.</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>L&apos;enregistrement a été interrompu.</translation>
    </message>
</context>
<context>
    <name>SceneTime</name>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1&#xa0;j</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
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
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but no OpenGL context could be made on this display.

Install the graphics driver of this machine (on Debian, the package libgl1-mesa-dri for Mesa&apos;s drivers) and start the program again.</source>
        <translation>Lunes d&apos;Orvane nécessite OpenGL 3.3 pour dessiner sa vue 3D, mais aucun contexte OpenGL n&apos;a pu être créé sur cet affichage.

Installez le pilote graphique de cette machine (sous Debian, le paquet libgl1-mesa-dri pour les pilotes de Mesa), puis relancez le programme.</translation>
    </message>
    <message>
        <source>this machine&apos;s OpenGL driver</source>
        <translation>le pilote OpenGL de cette machine</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but %1 offers OpenGL %2.%3 only.

A newer graphics driver, or Mesa&apos;s software renderer (package libgl1-mesa-dri), gives OpenGL 3.3.</source>
        <translation>Lunes d&apos;Orvane nécessite OpenGL 3.3 pour dessiner sa vue 3D, mais %1 n&apos;offre qu&apos;OpenGL %2.%3.

Un pilote graphique plus récent, ou le moteur de rendu logiciel de Mesa (paquet libgl1-mesa-dri), fournit OpenGL 3.3.</translation>
    </message>
</context>
<context>
    <name>Shot</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la ligne dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the line holds a NUL character</source>
        <translation>la ligne contient un caractère NUL</translation>
    </message>
    <message>
        <source>empty: not a shot (its first line is &quot;%1&quot;)</source>
        <translation>vide&#xa0;: ce n&apos;est pas un plan (un plan commence par la ligne &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>empty: not a take (its first line is &quot;%1&quot;)</source>
        <translation>vide&#xa0;: ce n&apos;est pas une prise (une prise commence par la ligne &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>this is a take, not a shot</source>
        <translation>c&apos;est une prise, pas un plan</translation>
    </message>
    <message>
        <source>this is a shot, not a take</source>
        <translation>c&apos;est un plan, pas une prise</translation>
    </message>
    <message>
        <source>not a shot: the first line is not &quot;%1&quot;</source>
        <translation>ce n&apos;est pas un plan&#xa0;: la première ligne n&apos;est pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a take: the first line is not &quot;%1&quot;</source>
        <translation>ce n&apos;est pas une prise&#xa0;: la première ligne n&apos;est pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an unknown version of the format: the first line is not &quot;%1&quot;</source>
        <translation>version du format inconnue&#xa0;: la première ligne n&apos;est pas &quot;%1&quot;</translation>
    </message>
    <message>
        <source>made by a later version of the program (format %1); this one reads format %2 and older</source>
        <translation>fichier créé par une version plus récente du programme (format %1)&#xa0;; celle-ci lit le format %2 et les précédents</translation>
    </message>
    <message>
        <source>not a &quot;name = value&quot; line: %1</source>
        <translation>ce n&apos;est pas une ligne &quot;name = value&quot;&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 est hors limites (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number (%2)</source>
        <translation>%1 n&apos;est pas un nombre (%2)</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>%1 is out of range: %2 is not within %3 to %4</source>
        <translation>%1 est hors limites&#xa0;: %2 n&apos;est pas compris entre %3 et %4</translation>
    </message>
    <message>
        <source>%1 takes %2 numbers, not %3</source>
        <translation>%1 attend %2 nombres, pas %3</translation>
    </message>
    <message>
        <source>%1 is neither yes nor no (%2)</source>
        <translation>%1 ne vaut ni &quot;yes&quot; ni &quot;no&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3 (%4)</source>
        <translation>%1 n&apos;est pas un nombre entier de %2 à %3 (%4)</translation>
    </message>
    <message>
        <source>%1 names no body of the scene (%2)</source>
        <translation>%1 ne désigne aucun astre de la scène (%2)</translation>
    </message>
    <message>
        <source>%1 is not a pace the program runs at (%2)</source>
        <translation>%1 n&apos;est pas une des vitesses du programme (%2)</translation>
    </message>
    <message>
        <source>%1 is not of length 1</source>
        <translation>%1 n&apos;est pas de norme 1</translation>
    </message>
    <message>
        <source>larger than a shot can be (%1 KiB).</source>
        <translation>trop volumineux pour un plan (au plus %1&#xa0;Kio).</translation>
    </message>
    <message>
        <source>a shot has no %1</source>
        <translation>un plan n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>%1 est donné deux fois (la première à la ligne %2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>larger than a take can be (%1 MiB).</source>
        <translation>trop volumineux pour une prise (au plus %1&#xa0;Mio).</translation>
    </message>
    <message>
        <source>a line after the take&apos;s end</source>
        <translation>une ligne après la fin de la prise</translation>
    </message>
    <message>
        <source>the take ends after %1 frames, not %2</source>
        <translation>la prise se termine après %1 images, pas %2</translation>
    </message>
    <message>
        <source>a take has no %1</source>
        <translation>une prise n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>the frame&apos;s clock goes back (%1 after %2)</source>
        <translation>l&apos;horloge de l&apos;image recule (%1 après %2)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not five letters (%1)</source>
        <translation>&quot;shown&quot; ne fait pas cinq lettres (%1)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not of the letters %1 and - (%2)</source>
        <translation>&quot;shown&quot; ne doit contenir que les lettres %1 et - (%2)</translation>
    </message>
    <message>
        <source>the take is cut short: no &quot;end&quot; line</source>
        <translation>la prise est tronquée&#xa0;: pas de ligne &quot;end&quot;</translation>
    </message>
    <message>
        <source>the take has no frame</source>
        <translation>la prise ne contient aucune image</translation>
    </message>
    <message>
        <source>not a file.</source>
        <translation>ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>fichier introuvable.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>lecture impossible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>it changed while it was read.</source>
        <translation>le fichier a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>a take has at most %1 frames</source>
        <translation>une prise a au plus %1 images</translation>
    </message>
    <message>
        <source>a frame takes %1 values, not %2</source>
        <translation>une image doit avoir %1 valeurs, pas %2</translation>
    </message>
    <message>
        <source>the frame&apos;s clock is the same as the frame&apos;s before (%1)</source>
        <translation>l&apos;horloge de l&apos;image est la même que celle de l&apos;image précédente (%1)</translation>
    </message>
</context>
</TS>
