<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Encélado</translation>
    </message>
    <message>
        <source>Tethys</source>
        <translation>Tetis</translation>
    </message>
    <message>
        <source>Dione</source>
        <translation>Dione</translation>
    </message>
    <message>
        <source>Rhea</source>
        <translation>Rea</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Titán</translation>
    </message>
    <message>
        <source>Iapetus</source>
        <translation>Jápeto</translation>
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
        <translation>%1 días</translation>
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
        <translation>Rotación síncrona</translation>
    </message>
    <message>
        <source>none</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Moon of Orvane</source>
        <translation>Luna de Orvane</translation>
    </message>
    <message>
        <source>10h 33m</source>
        <translation>10 h 33 min</translation>
    </message>
    <message>
        <source>%1 million km</source>
        <translation>%1 millones de km</translation>
    </message>
    <message>
        <source>%1 moons</source>
        <translation>%1 lunas</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trazas</translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation>Masa:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diámetro:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Surface Gravity:</source>
        <translation>Gravedad superficial:</translation>
    </message>
    <message>
        <source>Rotation Period:</source>
        <translation>Periodo de rotación:</translation>
    </message>
    <message>
        <source>Semi-major Axis:</source>
        <translation>Semieje mayor:</translation>
    </message>
    <message>
        <source>Orbital Period:</source>
        <translation>Periodo orbital:</translation>
    </message>
    <message>
        <source>Axial Tilt:</source>
        <translation>Inclinación axial:</translation>
    </message>
    <message>
        <source>Surface Pressure:</source>
        <translation>Presión superficial:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Otros datos:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra esta ayuda con las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de versión.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta valor tras «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado tras «%1».</translation>
    </message>
    <message>
        <source>Moons of Orvane: a ringed planet and seven of its moons in 3D.
Opens full screen; right-click for the menu, Exit ends the program.</source>
        <translation>Lunas de Orvane: un planeta con anillos y siete de sus lunas en 3D.
Se abre a pantalla completa; clic derecho para el menú; Salir cierra el programa.</translation>
    </message>
    <message>
        <source>Open in a framed 1332 x 829 window instead of full screen.</source>
        <translation>Abre en una ventana con marco de 1332 x 829 en lugar de a pantalla completa.</translation>
    </message>
    <message>
        <source>Open on this monitor: its name as xrandr gives it (HDMI-1) or its number (0 is the first).</source>
        <translation>Abre en este monitor: su nombre tal como lo da xrandr (HDMI-1) o su número (0 es el primero).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Save a picture of the view, as the menu&apos;s Screenshot does, without a window, and end. The file&apos;s extension chooses the format: jpg, bmp, png, tif or gif.</source>
        <translation>Guarda una imagen de la vista, como hace «Captura de pantalla» en el menú, sin ventana, y termina. La extensión del archivo elige el formato: jpg, bmp, png, tif o gif.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The screenshot&apos;s or the recording&apos;s size in pixels (default 1920x1080).</source>
        <translation>Tamaño de la captura o de la grabación en píxeles (predeterminado: 1920x1080).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Record a time-lapse of the view without a window, and end. The file&apos;s extension chooses the format: mp4 (H.264), webm (VP9), gif (animated), or numbered pictures for a name with a %d field (frames-%04d.png). Needs --seconds, or --take.</source>
        <translation>Graba en vídeo la vista, también a cámara rápida, sin ventana, y termina. La extensión del archivo elige el formato: mp4 (H.264), webm (VP9), gif (animado) o imágenes numeradas para un nombre con un campo %d (frames-%04d.png). Necesita --seconds o --take.</translation>
    </message>
    <message>
        <source>The recording&apos;s length in seconds of clip (at most %1).</source>
        <translation>Duración de la grabación, en segundos de vídeo (como máximo %1).</translation>
    </message>
    <message>
        <source>The recording&apos;s frames a second, 1 to %1 (default 30).</source>
        <translation>Fotogramas por segundo de la grabación, de 1 a %1 (predeterminado: 30).</translation>
    </message>
    <message>
        <source>Seconds of the scene a second of the recording shows, -%1 to %1 but not 0 (default 1; 10 makes a 10x time-lapse, -10 the same backwards).</source>
        <translation>Segundos de la escena que muestra cada segundo de la grabación, de -%1 a %1, distinto de 0 (predeterminado: 1; 10 acelera 10 veces, -10 igual pero hacia atrás).</translation>
    </message>
    <message>
        <source>The screenshot or recording shows the moons&apos; orbits (as O in the window).</source>
        <translation>La captura o la grabación muestra las órbitas de las lunas (como O en la ventana).</translation>
    </message>
    <message>
        <source>The screenshot or recording names the bodies beside them (as N in the window).</source>
        <translation>La captura o la grabación muestra el nombre junto a cada cuerpo (como N en la ventana).</translation>
    </message>
    <message>
        <source>A view kept as a shot (Ctrl+B or Ctrl+C in the window): the window&apos;s glide ends at it; --screenshot draws it; --record starts from it.</source>
        <translation>Una vista guardada como encuadre (Ctrl+B o Ctrl+C en la ventana): el acercamiento inicial de la ventana termina en ella; --screenshot la dibuja; --record empieza en ella.</translation>
    </message>
    <message>
        <source>With --record --shot: the shot the camera moves to over the clip.</source>
        <translation>Con --record --shot: el encuadre al que se mueve la cámara a lo largo del vídeo.</translation>
    </message>
    <message>
        <source>With --record: render a take (Ctrl+R in the window) from its first frame to its last.</source>
        <translation>Con --record: renderiza una toma (Ctrl+R en la ventana) de su primer fotograma al último.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--screenshot and --record go one at a time.</source>
        <translation>--screenshot y --record no pueden usarse a la vez.</translation>
    </message>
    <message>
        <source>--size goes with --screenshot or --record.</source>
        <translation>--size va con --screenshot o --record.</translation>
    </message>
    <message>
        <source>--orbits and --names go with --screenshot or --record (in the window, O and N show them).</source>
        <translation>--orbits y --names van con --screenshot o --record (en la ventana se muestran con O y N).</translation>
    </message>
    <message>
        <source>--at goes with --screenshot (a recording starts at --from).</source>
        <translation>--at va con --screenshot (una grabación empieza en --from).</translation>
    </message>
    <message>
        <source>--seconds, --fps, --from, --speed, --to and --take go with --record.</source>
        <translation>--seconds, --fps, --from, --speed, --to y --take van con --record.</translation>
    </message>
    <message>
        <source>--to goes with --shot: the clip moves from one shot to the other.</source>
        <translation>--to va con --shot: el vídeo pasa de un encuadre al otro.</translation>
    </message>
    <message>
        <source>--take goes without --shot, --seconds, --from and --speed: the take holds its views and its length.</source>
        <translation>--take no va con --shot, --seconds, --from ni --speed: la toma ya contiene sus vistas y su duración.</translation>
    </message>
    <message>
        <source>--orbits and --names go without --shot and --take: they say what is shown.</source>
        <translation>--orbits y --names no van con --shot ni --take: el encuadre y la toma ya indican lo que se muestra.</translation>
    </message>
    <message>
        <source>--from goes without --shot: the shot holds the first moment.</source>
        <translation>--from no va con --shot: el encuadre ya contiene el primer momento.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --screenshot.</source>
        <translation>--screen va con una ventana, no con --screenshot.</translation>
    </message>
    <message>
        <source>--screenshot needs a file name.</source>
        <translation>--screenshot necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --record.</source>
        <translation>--screen va con una ventana, no con --record.</translation>
    </message>
    <message>
        <source>--record needs a file name.</source>
        <translation>--record necesita un nombre de archivo.</translation>
    </message>
    <message>
        <source>--record takes a .mp4, .webm or .gif file, or numbered pictures (frames-%04d.png), not &apos;%1&apos;.</source>
        <translation>--record admite un archivo .mp4, .webm o .gif, o imágenes numeradas (frames-%04d.png), no «%1».</translation>
    </message>
    <message>
        <source>--record needs --seconds (or --take).</source>
        <translation>--record necesita --seconds (o --take).</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, each 1 to %1, not &apos;%2&apos;.</source>
        <translation>--size admite WIDTHxHEIGHT en píxeles, cada uno de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 admite %2, no «%3».</translation>
    </message>
    <message>
        <source>seconds of clip above 0 and at most %1</source>
        <translation>segundos de vídeo, más de 0 y como máximo %1</translation>
    </message>
    <message>
        <source>--fps takes whole frames a second from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--fps admite un número entero de fotogramas por segundo de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>a factor from -%1 to %1 but not 0</source>
        <translation>un factor de -%1 a %1, distinto de 0</translation>
    </message>
    <message>
        <source>--speed takes a factor from -%1 to %1 but not 0, not &apos;%2&apos;.</source>
        <translation>--speed admite un factor de -%1 a %1, distinto de 0, no «%2».</translation>
    </message>
    <message>
        <source>H.264 (.mp4) needs an even width and height, not %1x%2.</source>
        <translation>H.264 (.mp4) necesita un ancho y un alto pares, no %1x%2.</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to Qt:</source>
        <translation>Opciones de Qt, que se pasan a Qt:</translation>
    </message>
    <message>
        <source>The screenshot shows the whole window, not the view alone: the side panel, and the information texts and the time readout where the shot shows them.</source>
        <translation>La captura muestra la ventana entera, no solo la vista: el panel lateral y, donde el encuadre los muestra, los datos y el indicador de tiempo.</translation>
    </message>
    <message>
        <source>--window goes with --screenshot.</source>
        <translation>--window va con --screenshot.</translation>
    </message>
    <message>
        <source>The moment of the screenshot in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Momento de la captura, en segundos desde el inicio, negativo antes de él (predeterminado: 3, cuando termina el acercamiento inicial de la cámara).</translation>
    </message>
    <message>
        <source>The recording&apos;s first moment in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Primer momento de la grabación, en segundos desde el inicio, negativo antes de él (predeterminado: 3, cuando termina el acercamiento inicial de la cámara).</translation>
    </message>
    <message>
        <source>seconds from -%1 to %1</source>
        <translation>segundos de -%1 a %1</translation>
    </message>
    <message>
        <source>The clip would have %1 frames, more than the %2 a recording may have: give a lower --fps, or a shorter take or --seconds.</source>
        <translation>El clip tendría %1 fotogramas, más que los %2 que puede tener una grabación: indique un --fps menor, o una toma o unos --seconds más cortos.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>--screenshot FILE and --record FILE work without one.</source>
        <translation>--screenshot ARCHIVO y --record ARCHIVO funcionan sin ella.</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>no hay ninguna pantalla gráfica disponible (DISPLAY y WAYLAND_DISPLAY no están definidas).</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY is not set, and the platform asked for is X11&apos;s, xcb).</source>
        <translation>no hay ninguna pantalla gráfica disponible (DISPLAY no está definida y la plataforma pedida es la de X11, xcb).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>DISPLAY y WAYLAND_DISPLAY no están definidas</translation>
    </message>
    <message>
        <source>the display cannot be opened (%1): its server does not answer, or does not let this user in.</source>
        <translation>no se puede abrir la pantalla gráfica (%1): su servidor no responde o no deja entrar a este usuario.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>No se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Saving bitmap failed.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>the recording</source>
        <translation>la grabación</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2.</source>
        <translation>no se puede hacer %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2 draws at most %3 x %4 pixels.</source>
        <translation>no se puede hacer %1: %2 dibuja como máximo %3 x %4 píxeles.</translation>
    </message>
    <message>
        <source>the screenshot</source>
        <translation>la captura de pantalla</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys and mouse:</source>
        <translation>Teclas y ratón:</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Arrastrar</translation>
    </message>
    <message>
        <source>Swing the view</source>
        <translation>Girar la vista</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Wheel, pinch, + or -</source>
        <translation>Rueda, pellizco, + o -</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Acercar o alejar</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Back to the start view</source>
        <translation>Volver a la vista inicial</translation>
    </message>
    <message>
        <source>Click a body</source>
        <translation>Clic en un cuerpo</translation>
    </message>
    <message>
        <source>Its name and data</source>
        <translation>Su nombre y sus datos</translation>
    </message>
    <message>
        <source>Double-click, Space</source>
        <translation>Doble clic, Espacio</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Mostrar/ocultar el panel lateral</translation>
    </message>
    <message>
        <source>Tab, Enter</source>
        <translation>Tab, Intro</translation>
    </message>
    <message>
        <source>The side panel&apos;s buttons</source>
        <translation>Los botones del panel lateral</translation>
    </message>
    <message>
        <source>Right-click, Shift+F10</source>
        <translation>Clic derecho, Mayús+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Entrar/salir de pantalla completa</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a screenshot</source>
        <translation>Guardar una captura de pantalla</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Guardar la vista como encuadre</translation>
    </message>
    <message>
        <source>Ctrl+O, drop a shot</source>
        <translation>Ctrl+O, soltar encuadre</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Abrir un encuadre</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+V</source>
        <translation>Ctrl+C, Ctrl+V</translation>
    </message>
    <message>
        <source>Copy the shot, paste one</source>
        <translation>Copiar el encuadre, pegar otro</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Start or end a take</source>
        <translation>Iniciar o terminar una toma</translation>
    </message>
    <message>
        <source>L, J</source>
        <translation>L, J</translation>
    </message>
    <message>
        <source>Time faster, slower</source>
        <translation>Tiempo más rápido, más lento</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Pause or resume time</source>
        <translation>Pausar o reanudar el tiempo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Time at its usual pace</source>
        <translation>Tiempo a su ritmo normal</translation>
    </message>
    <message>
        <source>Full stop, comma</source>
        <translation>Punto, coma</translation>
    </message>
    <message>
        <source>A second on, back (paused)</source>
        <translation>Avanzar, retroceder 1 s (en pausa)</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Show or hide the orbits</source>
        <translation>Mostrar/ocultar las órbitas</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or hide names on the sky</source>
        <translation>Mostrar/ocultar nombres en el cielo</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Av Pág, Re Pág</translation>
    </message>
    <message>
        <source>Fly to the next, previous body</source>
        <translation>Volar al cuerpo siguiente, anterior</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Blank the screen (any key: back)</source>
        <translation>Pantalla negra (una tecla: volver)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclas y ratón</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Moons of Orvane</source>
        <translation>Lunas de Orvane</translation>
    </message>
    <message>
        <source>Auto-rotate</source>
        <translation>Rotación automática</translation>
    </message>
    <message>
        <source>Show names</source>
        <translation>Mostrar nombres</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Guardar la vista como encuadre</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Abrir un encuadre</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>el portapapeles</translation>
    </message>
    <message>
        <source>Take saved: %1</source>
        <translation>Toma guardada: %1</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Toma %1</translation>
    </message>
    <message>
        <source>Save the take</source>
        <translation>Guardar la toma</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Toma</translation>
    </message>
    <message>
        <source>The take is not saved: Ctrl+R saves it</source>
        <translation>La toma no está guardada: Ctrl+R la guarda</translation>
    </message>
    <message>
        <source>There is no documents folder to save in</source>
        <translation>No hay carpeta de documentos donde guardar</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>No se puede crear la carpeta «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no monitor &apos;%1&apos;. The monitors are:</source>
        <translation>no hay ningún monitor «%1». Los monitores son:</translation>
    </message>
    <message>
        <source>(primary)</source>
        <translation>(principal)</translation>
    </message>
    <message>
        <source>%1: %2, %3 x %4 at %5, %6%7</source>
        <translation>%1: %2, %3 x %4 en %5, %6%7</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>frame %1 of %2 (%3%)</source>
        <translation>fotograma %1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>%1 frames/s</source>
        <translation>%1 fotogramas/s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>completing the clip</source>
        <translation>terminando el vídeo</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>grabando %1</translation>
    </message>
    <message>
        <source>the recording cannot be made: its program, %1, is missing.</source>
        <translation>no se puede hacer la grabación: falta su programa, %1.</translation>
    </message>
    <message>
        <source>the recording cannot be made: %1: %2.</source>
        <translation>no se puede hacer la grabación: %1: %2.</translation>
    </message>
    <message>
        <source>orvane-record: makes the recordings of orvane --record; run that instead.</source>
        <translation>orvane-record: hace las grabaciones de orvane --record; use ese comando en su lugar.</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>Se detuvo la grabación.</translation>
    </message>
</context>
<context>
    <name>SceneTime</name>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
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
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but no OpenGL context could be made on this display.

Install the graphics driver of this machine (on Debian, the package libgl1-mesa-dri for Mesa&apos;s drivers) and start the program again.</source>
        <translation>Lunas de Orvane necesita OpenGL 3.3 para dibujar su vista 3D, pero no se pudo crear ningún contexto OpenGL en esta pantalla.

Instale el controlador gráfico de este equipo (en Debian, el paquete libgl1-mesa-dri para los controladores de Mesa) y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>this machine&apos;s OpenGL driver</source>
        <translation>el controlador OpenGL de este equipo</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but %1 offers OpenGL %2.%3 only.

A newer graphics driver, or Mesa&apos;s software renderer (package libgl1-mesa-dri), gives OpenGL 3.3.</source>
        <translation>Lunas de Orvane necesita OpenGL 3.3 para dibujar su vista 3D, pero %1 solo ofrece OpenGL %2.%3.

Un controlador gráfico más reciente, o el renderizador por software de Mesa (paquete libgl1-mesa-dri), ofrece OpenGL 3.3.</translation>
    </message>
</context>
<context>
    <name>Shot</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la línea tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the line holds a NUL character</source>
        <translation>la línea contiene un carácter NUL</translation>
    </message>
    <message>
        <source>empty: not a shot (its first line is &quot;%1&quot;)</source>
        <translation>vacío: no es un encuadre (su primera línea es &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>empty: not a take (its first line is &quot;%1&quot;)</source>
        <translation>vacío: no es una toma (su primera línea es &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>this is a take, not a shot</source>
        <translation>es una toma, no un encuadre</translation>
    </message>
    <message>
        <source>this is a shot, not a take</source>
        <translation>es un encuadre, no una toma</translation>
    </message>
    <message>
        <source>not a shot: the first line is not &quot;%1&quot;</source>
        <translation>no es un encuadre: la primera línea no es &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not a take: the first line is not &quot;%1&quot;</source>
        <translation>no es una toma: la primera línea no es &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an unknown version of the format: the first line is not &quot;%1&quot;</source>
        <translation>versión desconocida del formato: la primera línea no es &quot;%1&quot;</translation>
    </message>
    <message>
        <source>made by a later version of the program (format %1); this one reads format %2 and older</source>
        <translation>creado por una versión más reciente del programa (formato %1); esta lee el formato %2 y anteriores</translation>
    </message>
    <message>
        <source>not a &quot;name = value&quot; line: %1</source>
        <translation>no es una línea &quot;name = value&quot;: %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 está fuera de rango (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number (%2)</source>
        <translation>%1 no es un número (%2)</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 no es finito</translation>
    </message>
    <message>
        <source>%1 is out of range: %2 is not within %3 to %4</source>
        <translation>%1 está fuera de rango: %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>%1 takes %2 numbers, not %3</source>
        <translation>%1 lleva %2 números, no %3</translation>
    </message>
    <message>
        <source>%1 is neither yes nor no (%2)</source>
        <translation>%1 no es ni &quot;yes&quot; ni &quot;no&quot; (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3 (%4)</source>
        <translation>%1 no es un número entero de %2 a %3 (%4)</translation>
    </message>
    <message>
        <source>%1 names no body of the scene (%2)</source>
        <translation>%1 no nombra ningún cuerpo de la escena (%2)</translation>
    </message>
    <message>
        <source>%1 is not a pace the program runs at (%2)</source>
        <translation>%1 no es un ritmo al que vaya el programa (%2)</translation>
    </message>
    <message>
        <source>%1 is not of length 1</source>
        <translation>%1 no tiene longitud 1</translation>
    </message>
    <message>
        <source>larger than a shot can be (%1 KiB).</source>
        <translation>más grande de lo que puede ser un encuadre (%1 KiB).</translation>
    </message>
    <message>
        <source>a shot has no %1</source>
        <translation>un encuadre no tiene %1</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>%1 aparece dos veces (la primera, en la línea %2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>larger than a take can be (%1 MiB).</source>
        <translation>más grande de lo que puede ser una toma (%1 MiB).</translation>
    </message>
    <message>
        <source>a line after the take&apos;s end</source>
        <translation>hay una línea tras el final de la toma</translation>
    </message>
    <message>
        <source>the take ends after %1 frames, not %2</source>
        <translation>la toma termina tras %1 fotogramas, no %2</translation>
    </message>
    <message>
        <source>a take has no %1</source>
        <translation>una toma no tiene %1</translation>
    </message>
    <message>
        <source>the frame&apos;s clock goes back (%1 after %2)</source>
        <translation>el reloj del fotograma va hacia atrás (%1 después de %2)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not five letters (%1)</source>
        <translation>&quot;shown&quot; no tiene cinco letras (%1)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not of the letters %1 and - (%2)</source>
        <translation>&quot;shown&quot; no consta de las letras %1 y - (%2)</translation>
    </message>
    <message>
        <source>the take is cut short: no &quot;end&quot; line</source>
        <translation>la toma está incompleta: falta la línea &quot;end&quot;</translation>
    </message>
    <message>
        <source>the take has no frame</source>
        <translation>la toma no tiene ningún fotograma</translation>
    </message>
    <message>
        <source>not a file.</source>
        <translation>no es un archivo.</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>no existe el archivo.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>no se puede leer: %1.</translation>
    </message>
    <message>
        <source>it changed while it was read.</source>
        <translation>cambió mientras se leía.</translation>
    </message>
    <message>
        <source>a take has at most %1 frames</source>
        <translation>una toma tiene como máximo %1 fotogramas</translation>
    </message>
    <message>
        <source>a frame takes %1 values, not %2</source>
        <translation>un fotograma debe llevar %1 valores, no %2</translation>
    </message>
    <message>
        <source>the frame&apos;s clock is the same as the frame&apos;s before (%1)</source>
        <translation>el reloj del fotograma es el mismo que el del fotograma anterior (%1)</translation>
    </message>
</context>
</TS>
