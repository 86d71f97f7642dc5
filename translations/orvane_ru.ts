<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Body</name>
    <message>
        <source>Orvane</source>
        <translation>Орвейн</translation>
    </message>
    <message>
        <source>Mimas</source>
        <translation>Мимас</translation>
    </message>
    <message>
        <source>Enceladus</source>
        <translation>Энцелад</translation>
    </message>
    <message>
        <source>Tethys</source>
        <translation>Тефия</translation>
    </message>
    <message>
        <source>Dione</source>
        <translation>Диона</translation>
    </message>
    <message>
        <source>Rhea</source>
        <translation>Рея</translation>
    </message>
    <message>
        <source>Titan</source>
        <translation>Титан</translation>
    </message>
    <message>
        <source>Iapetus</source>
        <translation>Япет</translation>
    </message>
</context>
<context>
    <name>BodyCatalogue</name>
    <message>
        <source>%1 kg</source>
        <translation>%1 кг</translation>
    </message>
    <message>
        <source>%1 km³</source>
        <translation>%1 км³</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 км</translation>
    </message>
    <message>
        <source>%1 g/cm³</source>
        <translation>%1 г/см³</translation>
    </message>
    <message>
        <source>%1 m/s²</source>
        <translation>%1 м/с²</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 сут</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>%1 kPa</source>
        <translation>%1 кПа</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Синхронизирован</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Moon of Orvane</source>
        <translation>Спутник Орвейна</translation>
    </message>
    <message>
        <source>10h 33m</source>
        <translation>10 ч 33 мин</translation>
    </message>
    <message>
        <source>%1 million km</source>
        <translation>%1 млн км</translation>
    </message>
    <message>
        <source>%1 moons</source>
        <translation>%1 спутника</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Следовое</translation>
    </message>
    <message>
        <source>Mass:</source>
        <translation>Масса:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Объём:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Плотность:</translation>
    </message>
    <message>
        <source>Surface Gravity:</source>
        <translation>Ускор. св. падения:</translation>
    </message>
    <message>
        <source>Rotation Period:</source>
        <translation>Период вращения:</translation>
    </message>
    <message>
        <source>Semi-major Axis:</source>
        <translation>Большая полуось:</translation>
    </message>
    <message>
        <source>Orbital Period:</source>
        <translation>Период обращения:</translation>
    </message>
    <message>
        <source>Axial Tilt:</source>
        <translation>Наклон оси:</translation>
    </message>
    <message>
        <source>Surface Pressure:</source>
        <translation>Давл. у поверхности:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Другое:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[параметры]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Вывод справки по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Вывод справки с особыми параметрами Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показать сведения о версии.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Отсутствует значение после «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неожиданное значение после «%1».</translation>
    </message>
    <message>
        <source>Moons of Orvane: a ringed planet and seven of its moons in 3D.
Opens full screen; right-click for the menu, Exit ends the program.</source>
        <translation>Луны Орвейна: планета с кольцами и семь её спутников в 3D.
Открывается в полноэкранном режиме; меню вызывается правой кнопкой мыши, пункт «Выход» завершает программу.</translation>
    </message>
    <message>
        <source>Open in a framed 1332 x 829 window instead of full screen.</source>
        <translation>Открыть в окне с рамкой 1332 x 829, а не в полноэкранном режиме.</translation>
    </message>
    <message>
        <source>Open on this monitor: its name as xrandr gives it (HDMI-1) or its number (0 is the first).</source>
        <translation>Открыть на указанном мониторе: по имени, как его называет xrandr (HDMI-1), или по номеру (0 — первый).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Save a picture of the view, as the menu&apos;s Screenshot does, without a window, and end. The file&apos;s extension chooses the format: jpg, bmp, png, tif or gif.</source>
        <translation>Сохранить изображение вида, как пункт меню «Снимок экрана», без открытия окна и завершить работу. Формат определяется расширением файла: jpg, bmp, png, tif или gif.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>The screenshot&apos;s or the recording&apos;s size in pixels (default 1920x1080).</source>
        <translation>Размер снимка экрана или записи в пикселях (по умолчанию 1920x1080).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Record a time-lapse of the view without a window, and end. The file&apos;s extension chooses the format: mp4 (H.264), webm (VP9), gif (animated), or numbered pictures for a name with a %d field (frames-%04d.png). Needs --seconds, or --take.</source>
        <translation>Записать видео вида (в том числе ускоренное) без открытия окна и завершить работу. Формат определяется расширением файла: mp4 (H.264), webm (VP9), gif (анимация) или пронумерованные изображения, если в имени есть поле %d (frames-%04d.png). Требуется --seconds или --take.</translation>
    </message>
    <message>
        <source>The recording&apos;s length in seconds of clip (at most %1).</source>
        <translation>Длительность ролика в секундах (не более %1).</translation>
    </message>
    <message>
        <source>The recording&apos;s frames a second, 1 to %1 (default 30).</source>
        <translation>Кадров в секунду в записи: от 1 до %1 (по умолчанию 30).</translation>
    </message>
    <message>
        <source>Seconds of the scene a second of the recording shows, -%1 to %1 but not 0 (default 1; 10 makes a 10x time-lapse, -10 the same backwards).</source>
        <translation>Сколько секунд сцены показывает секунда записи: от -%1 до %1, кроме 0 (по умолчанию 1; 10 — ускорение в 10 раз, -10 — то же в обратную сторону).</translation>
    </message>
    <message>
        <source>The screenshot or recording shows the moons&apos; orbits (as O in the window).</source>
        <translation>Показать на снимке экрана или в записи орбиты спутников (как клавиша O в окне).</translation>
    </message>
    <message>
        <source>The screenshot or recording names the bodies beside them (as N in the window).</source>
        <translation>Подписать на снимке экрана или в записи названия тел рядом с ними (как клавиша N в окне).</translation>
    </message>
    <message>
        <source>A view kept as a shot (Ctrl+B or Ctrl+C in the window): the window&apos;s glide ends at it; --screenshot draws it; --record starts from it.</source>
        <translation>Вид, сохранённый как ракурс (Ctrl+B или Ctrl+C в окне): плавный подлёт камеры в окне заканчивается на нём, --screenshot снимает его, --record начинается с него.</translation>
    </message>
    <message>
        <source>With --record --shot: the shot the camera moves to over the clip.</source>
        <translation>Вместе с --record --shot: ракурс, к которому камера движется за время ролика.</translation>
    </message>
    <message>
        <source>With --record: render a take (Ctrl+R in the window) from its first frame to its last.</source>
        <translation>Вместе с --record: отрисовать дубль (Ctrl+R в окне) от первого кадра до последнего.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>--screenshot and --record go one at a time.</source>
        <translation>--screenshot и --record нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--size goes with --screenshot or --record.</source>
        <translation>--size указывается только вместе с --screenshot или --record.</translation>
    </message>
    <message>
        <source>--orbits and --names go with --screenshot or --record (in the window, O and N show them).</source>
        <translation>--orbits и --names указываются только вместе с --screenshot или --record (в окне их показывают клавиши O и N).</translation>
    </message>
    <message>
        <source>--at goes with --screenshot (a recording starts at --from).</source>
        <translation>--at указывается только вместе с --screenshot (начало записи задаёт --from).</translation>
    </message>
    <message>
        <source>--seconds, --fps, --from, --speed, --to and --take go with --record.</source>
        <translation>--seconds, --fps, --from, --speed, --to и --take указываются только вместе с --record.</translation>
    </message>
    <message>
        <source>--to goes with --shot: the clip moves from one shot to the other.</source>
        <translation>--to указывается только вместе с --shot: ролик переходит от одного ракурса к другому.</translation>
    </message>
    <message>
        <source>--take goes without --shot, --seconds, --from and --speed: the take holds its views and its length.</source>
        <translation>--take не сочетается с --shot, --seconds, --from и --speed: дубль сам содержит свои виды и длительность.</translation>
    </message>
    <message>
        <source>--orbits and --names go without --shot and --take: they say what is shown.</source>
        <translation>--orbits и --names не сочетаются с --shot и --take: в них уже указано, что показывать.</translation>
    </message>
    <message>
        <source>--from goes without --shot: the shot holds the first moment.</source>
        <translation>--from не сочетается с --shot: начальный момент задан в ракурсе.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --screenshot.</source>
        <translation>--screen относится к окну и не сочетается с --screenshot.</translation>
    </message>
    <message>
        <source>--screenshot needs a file name.</source>
        <translation>Для --screenshot нужно имя файла.</translation>
    </message>
    <message>
        <source>--screen goes with a window, not with --record.</source>
        <translation>--screen относится к окну и не сочетается с --record.</translation>
    </message>
    <message>
        <source>--record needs a file name.</source>
        <translation>Для --record нужно имя файла.</translation>
    </message>
    <message>
        <source>--record takes a .mp4, .webm or .gif file, or numbered pictures (frames-%04d.png), not &apos;%1&apos;.</source>
        <translation>--record принимает файл .mp4, .webm или .gif либо пронумерованные изображения (frames-%04d.png), а не «%1».</translation>
    </message>
    <message>
        <source>--record needs --seconds (or --take).</source>
        <translation>Для --record нужен параметр --seconds (или --take).</translation>
    </message>
    <message>
        <source>--size takes WIDTHxHEIGHT in pixels, each 1 to %1, not &apos;%2&apos;.</source>
        <translation>--size принимает WIDTHxHEIGHT в пикселях, каждое от 1 до %1, а не «%2».</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &apos;%3&apos;.</source>
        <translation>--%1 принимает %2, а не «%3».</translation>
    </message>
    <message>
        <source>seconds of clip above 0 and at most %1</source>
        <translation>число секунд ролика больше 0 и не более %1</translation>
    </message>
    <message>
        <source>--fps takes whole frames a second from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--fps принимает целое число кадров в секунду от 1 до %1, а не «%2».</translation>
    </message>
    <message>
        <source>a factor from -%1 to %1 but not 0</source>
        <translation>множитель от -%1 до %1, кроме 0</translation>
    </message>
    <message>
        <source>--speed takes a factor from -%1 to %1 but not 0, not &apos;%2&apos;.</source>
        <translation>--speed принимает множитель от -%1 до %1, кроме 0, а не «%2».</translation>
    </message>
    <message>
        <source>H.264 (.mp4) needs an even width and height, not %1x%2.</source>
        <translation>Для H.264 (.mp4) нужны чётные ширина и высота, а не %1x%2.</translation>
    </message>
    <message>
        <source>Qt&apos;s options, passed on to Qt:</source>
        <translation>Параметры Qt (передаются в Qt):</translation>
    </message>
    <message>
        <source>The screenshot shows the whole window, not the view alone: the side panel, and the information texts and the time readout where the shot shows them.</source>
        <translation>Показать на снимке экрана всё окно, а не только вид: боковую панель, а также сведения и индикатор времени, если ракурс их показывает.</translation>
    </message>
    <message>
        <source>--window goes with --screenshot.</source>
        <translation>--window указывается только вместе с --screenshot.</translation>
    </message>
    <message>
        <source>The moment of the screenshot in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Момент снимка экрана в секундах от начала, отрицательный — до него (по умолчанию 3 — там, где заканчивается плавный подлёт камеры).</translation>
    </message>
    <message>
        <source>The recording&apos;s first moment in seconds after the start, negative before it (default 3, where the camera&apos;s glide ends).</source>
        <translation>Начальный момент записи в секундах от начала, отрицательный — до него (по умолчанию 3 — там, где заканчивается плавный подлёт камеры).</translation>
    </message>
    <message>
        <source>seconds from -%1 to %1</source>
        <translation>число секунд от -%1 до %1</translation>
    </message>
    <message>
        <source>The clip would have %1 frames, more than the %2 a recording may have: give a lower --fps, or a shorter take or --seconds.</source>
        <translation>В клипе было бы %1 кадров, больше допустимых для записи %2: укажите меньший --fps или более короткий дубль или --seconds.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>--screenshot FILE and --record FILE work without one.</source>
        <translation>--screenshot ФАЙЛ и --record ФАЙЛ работают и без него.</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set).</source>
        <translation>нет доступного дисплея (переменные DISPLAY и WAYLAND_DISPLAY не заданы).</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY is not set, and the platform asked for is X11&apos;s, xcb).</source>
        <translation>нет доступного дисплея (переменная DISPLAY не задана, а запрошена платформа X11 — xcb).</translation>
    </message>
    <message>
        <source>DISPLAY and WAYLAND_DISPLAY are not set</source>
        <translation>переменные DISPLAY и WAYLAND_DISPLAY не заданы</translation>
    </message>
    <message>
        <source>the display cannot be opened (%1): its server does not answer, or does not let this user in.</source>
        <translation>не удаётся открыть дисплей (%1): его сервер не отвечает или не пускает этого пользователя.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать «%1»: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <source>Saving bitmap failed.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
</context>
<context>
    <name>Headless</name>
    <message>
        <source>the recording</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2.</source>
        <translation>не удаётся сделать %1: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be made: %2 draws at most %3 x %4 pixels.</source>
        <translation>не удаётся сделать %1: %2 поддерживает не более %3 x %4 пикселей.</translation>
    </message>
    <message>
        <source>the screenshot</source>
        <translation>снимок экрана</translation>
    </message>
</context>
<context>
    <name>KeyHelp</name>
    <message>
        <source>Keys and mouse:</source>
        <translation>Клавиши и мышь:</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Swing the view</source>
        <translation>Повернуть вид</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Wheel, pinch, + or -</source>
        <translation>Колёсико, щипок, + или -</translation>
    </message>
    <message>
        <source>Zoom in or out</source>
        <translation>Приблизить или отдалить</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Back to the start view</source>
        <translation>Вернуться к начальному виду</translation>
    </message>
    <message>
        <source>Click a body</source>
        <translation>Щелчок по телу</translation>
    </message>
    <message>
        <source>Its name and data</source>
        <translation>Название и данные</translation>
    </message>
    <message>
        <source>Double-click, Space</source>
        <translation>Двойной щелчок, Пробел</translation>
    </message>
    <message>
        <source>Show or hide the side panel</source>
        <translation>Показать/скрыть боковую панель</translation>
    </message>
    <message>
        <source>Tab, Enter</source>
        <translation>Tab, Enter</translation>
    </message>
    <message>
        <source>The side panel&apos;s buttons</source>
        <translation>Кнопки боковой панели</translation>
    </message>
    <message>
        <source>Right-click, Shift+F10</source>
        <translation>Правая кнопка, Shift+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation>Полноэкранный режим вкл./выкл.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Leave full screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save a screenshot</source>
        <translation>Сохранить снимок экрана</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Сохранить вид как ракурс</translation>
    </message>
    <message>
        <source>Ctrl+O, drop a shot</source>
        <translation>Ctrl+O, перетащить файл</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Открыть ракурс</translation>
    </message>
    <message>
        <source>Ctrl+C, Ctrl+V</source>
        <translation>Ctrl+C, Ctrl+V</translation>
    </message>
    <message>
        <source>Copy the shot, paste one</source>
        <translation>Копировать и вставить ракурс</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Start or end a take</source>
        <translation>Начать или закончить дубль</translation>
    </message>
    <message>
        <source>L, J</source>
        <translation>L, J</translation>
    </message>
    <message>
        <source>Time faster, slower</source>
        <translation>Время быстрее, медленнее</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Pause or resume time</source>
        <translation>Остановить или запустить время</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Time at its usual pace</source>
        <translation>Обычный ход времени</translation>
    </message>
    <message>
        <source>Full stop, comma</source>
        <translation>Точка, запятая</translation>
    </message>
    <message>
        <source>A second on, back (paused)</source>
        <translation>Секунда вперёд, назад (на паузе)</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Show or hide the orbits</source>
        <translation>Показать/скрыть орбиты</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Show or hide names on the sky</source>
        <translation>Показать/скрыть подписи на небе</translation>
    </message>
    <message>
        <source>Page Down, Page Up</source>
        <translation>Page Down, Page Up</translation>
    </message>
    <message>
        <source>Fly to the next, previous body</source>
        <translation>К следующему, предыдущему телу</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Blank the screen (any key: back)</source>
        <translation>Погасить экран (вернёт клавиша)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Этот список</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Клавиши и мышь</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Moons of Orvane</source>
        <translation>Луны Орвейна</translation>
    </message>
    <message>
        <source>Auto-rotate</source>
        <translation>Автовращение</translation>
    </message>
    <message>
        <source>Show names</source>
        <translation>Показывать названия</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Показывать сведения</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Shot</source>
        <translation>Ракурсы</translation>
    </message>
    <message>
        <source>Save the view as a shot</source>
        <translation>Сохранить вид как ракурс</translation>
    </message>
    <message>
        <source>Open a shot</source>
        <translation>Открыть ракурс</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <translation>буфер обмена</translation>
    </message>
    <message>
        <source>Take saved: %1</source>
        <translation>Дубль сохранён: %1</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Дубль: %1</translation>
    </message>
    <message>
        <source>Save the take</source>
        <translation>Сохранить дубль</translation>
    </message>
    <message>
        <source>Take</source>
        <translation>Дубль</translation>
    </message>
    <message>
        <source>The take is not saved: Ctrl+R saves it</source>
        <translation>Дубль не сохранён: Ctrl+R сохранит его</translation>
    </message>
    <message>
        <source>There is no documents folder to save in</source>
        <translation>Нет папки документов для сохранения</translation>
    </message>
    <message>
        <source>Cannot make the folder &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать папку «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>no monitor &apos;%1&apos;. The monitors are:</source>
        <translation>нет монитора «%1». Доступные мониторы:</translation>
    </message>
    <message>
        <source>(primary)</source>
        <translation>(основной)</translation>
    </message>
    <message>
        <source>%1: %2, %3 x %4 at %5, %6%7</source>
        <translation>%1: %2, %3 x %4, положение %5, %6%7</translation>
    </message>
</context>
<context>
    <name>Recording</name>
    <message>
        <source>frame %1 of %2 (%3%)</source>
        <translation>кадр %1 из %2 (%3%)</translation>
    </message>
    <message>
        <source>%1 frames/s</source>
        <translation>%1 кадр/с</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>completing the clip</source>
        <translation>завершение ролика</translation>
    </message>
    <message>
        <source>recording %1</source>
        <translation>запись — %1</translation>
    </message>
    <message>
        <source>the recording cannot be made: its program, %1, is missing.</source>
        <translation>не удаётся сделать запись: не найдена программа записи %1.</translation>
    </message>
    <message>
        <source>the recording cannot be made: %1: %2.</source>
        <translation>не удаётся сделать запись: %1: %2.</translation>
    </message>
    <message>
        <source>orvane-record: makes the recordings of orvane --record; run that instead.</source>
        <translation>orvane-record: делает записи для orvane --record; запускайте orvane --record.</translation>
    </message>
    <message>
        <source>The recording was stopped.</source>
        <translation>Запись остановлена.</translation>
    </message>
</context>
<context>
    <name>SceneTime</name>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 сут</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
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
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but no OpenGL context could be made on this display.

Install the graphics driver of this machine (on Debian, the package libgl1-mesa-dri for Mesa&apos;s drivers) and start the program again.</source>
        <translation>Чтобы показывать трёхмерный вид, программе «Луны Орвейна» нужен OpenGL 3.3, но на этом дисплее не удалось создать контекст OpenGL.

Установите графический драйвер для этого компьютера (в Debian — пакет libgl1-mesa-dri с драйверами Mesa) и запустите программу снова.</translation>
    </message>
    <message>
        <source>this machine&apos;s OpenGL driver</source>
        <translation>драйвер OpenGL этого компьютера</translation>
    </message>
    <message>
        <source>Moons of Orvane needs OpenGL 3.3 to draw its 3D view, but %1 offers OpenGL %2.%3 only.

A newer graphics driver, or Mesa&apos;s software renderer (package libgl1-mesa-dri), gives OpenGL 3.3.</source>
        <translation>Чтобы показывать трёхмерный вид, программе «Луны Орвейна» нужен OpenGL 3.3, но %1 поддерживает только OpenGL %2.%3.

OpenGL 3.3 даст более новый графический драйвер или программный рендерер Mesa (пакет libgl1-mesa-dri).</translation>
    </message>
</context>
<context>
    <name>Shot</name>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>строка длиннее %1 символов</translation>
    </message>
    <message>
        <source>the line holds a NUL character</source>
        <translation>в строке есть символ NUL</translation>
    </message>
    <message>
        <source>empty: not a shot (its first line is &quot;%1&quot;)</source>
        <translation>пусто: это не ракурс (первая строка ракурса — «%1»)</translation>
    </message>
    <message>
        <source>empty: not a take (its first line is &quot;%1&quot;)</source>
        <translation>пусто: это не дубль (первая строка дубля — «%1»)</translation>
    </message>
    <message>
        <source>this is a take, not a shot</source>
        <translation>это дубль, а не ракурс</translation>
    </message>
    <message>
        <source>this is a shot, not a take</source>
        <translation>это ракурс, а не дубль</translation>
    </message>
    <message>
        <source>not a shot: the first line is not &quot;%1&quot;</source>
        <translation>это не ракурс: первая строка не «%1»</translation>
    </message>
    <message>
        <source>not a take: the first line is not &quot;%1&quot;</source>
        <translation>это не дубль: первая строка не «%1»</translation>
    </message>
    <message>
        <source>an unknown version of the format: the first line is not &quot;%1&quot;</source>
        <translation>неизвестная версия формата: первая строка не «%1»</translation>
    </message>
    <message>
        <source>made by a later version of the program (format %1); this one reads format %2 and older</source>
        <translation>создан более новой версией программы (формат %1); эта версия читает формат %2 и более старые</translation>
    </message>
    <message>
        <source>not a &quot;name = value&quot; line: %1</source>
        <translation>строка не вида «name = value»: %1</translation>
    </message>
    <message>
        <source>%1 is out of range (%2)</source>
        <translation>%1 вне допустимого диапазона (%2)</translation>
    </message>
    <message>
        <source>%1 is not a number (%2)</source>
        <translation>%1 — не число (%2)</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 — не конечное число</translation>
    </message>
    <message>
        <source>%1 is out of range: %2 is not within %3 to %4</source>
        <translation>%1 вне допустимого диапазона: %2 не входит в промежуток от %3 до %4</translation>
    </message>
    <message>
        <source>%1 takes %2 numbers, not %3</source>
        <translation>%1: чисел должно быть %2, а не %3</translation>
    </message>
    <message>
        <source>%1 is neither yes nor no (%2)</source>
        <translation>%1 — не «yes» и не «no» (%2)</translation>
    </message>
    <message>
        <source>%1 is not a whole number from %2 to %3 (%4)</source>
        <translation>%1 — не целое число от %2 до %3 (%4)</translation>
    </message>
    <message>
        <source>%1 names no body of the scene (%2)</source>
        <translation>%1: в сцене нет такого тела (%2)</translation>
    </message>
    <message>
        <source>%1 is not a pace the program runs at (%2)</source>
        <translation>%1: такой скорости хода времени в программе нет (%2)</translation>
    </message>
    <message>
        <source>%1 is not of length 1</source>
        <translation>%1: длина не равна 1</translation>
    </message>
    <message>
        <source>larger than a shot can be (%1 KiB).</source>
        <translation>слишком велик для ракурса (предел — %1 КиБ).</translation>
    </message>
    <message>
        <source>a shot has no %1</source>
        <translation>в ракурсе нет параметра %1</translation>
    </message>
    <message>
        <source>%1 is given twice (first on line %2)</source>
        <translation>параметр %1 задан дважды (впервые в строке %2)</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>нет параметра %1</translation>
    </message>
    <message>
        <source>larger than a take can be (%1 MiB).</source>
        <translation>слишком велик для дубля (предел — %1 МиБ).</translation>
    </message>
    <message>
        <source>a line after the take&apos;s end</source>
        <translation>строка после конца дубля</translation>
    </message>
    <message>
        <source>the take ends after %1 frames, not %2</source>
        <translation>число кадров в дубле — %1, а не %2</translation>
    </message>
    <message>
        <source>a take has no %1</source>
        <translation>в дубле нет параметра %1</translation>
    </message>
    <message>
        <source>the frame&apos;s clock goes back (%1 after %2)</source>
        <translation>время кадра идёт назад (%1 после %2)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not five letters (%1)</source>
        <translation>в «shown» не пять букв (%1)</translation>
    </message>
    <message>
        <source>&quot;shown&quot; is not of the letters %1 and - (%2)</source>
        <translation>«shown» должно состоять из букв %1 и - (%2)</translation>
    </message>
    <message>
        <source>the take is cut short: no &quot;end&quot; line</source>
        <translation>дубль оборван: нет строки «end»</translation>
    </message>
    <message>
        <source>the take has no frame</source>
        <translation>в дубле нет ни одного кадра</translation>
    </message>
    <message>
        <source>not a file.</source>
        <translation>это не файл.</translation>
    </message>
    <message>
        <source>no such file.</source>
        <translation>нет такого файла.</translation>
    </message>
    <message>
        <source>cannot be read: %1.</source>
        <translation>не удаётся прочитать: %1.</translation>
    </message>
    <message>
        <source>it changed while it was read.</source>
        <translation>файл изменился во время чтения.</translation>
    </message>
    <message>
        <source>a take has at most %1 frames</source>
        <translation>в дубле не больше %1 кадров</translation>
    </message>
    <message>
        <source>a frame takes %1 values, not %2</source>
        <translation>значений в кадре должно быть %1, а не %2</translation>
    </message>
    <message>
        <source>the frame&apos;s clock is the same as the frame&apos;s before (%1)</source>
        <translation>время кадра то же, что у предыдущего кадра (%1)</translation>
    </message>
</context>
</TS>
