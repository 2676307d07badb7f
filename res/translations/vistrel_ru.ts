<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>нет изображения для сохранения</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>изображение слишком большое</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>не удалось прочитать изображение</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Видео успешно записано!
 Оно сохранено в %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>Видео не записано: не удалось создать окно захвата.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>Не удалось записать видео.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Ошибка: камера не подключена!</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vistrel [options]

Options:
  --nosplash          start without the splash picture
  --camera SOURCE     the camera behind the first driver: &apos;test&apos; for the built-in
                      test pattern (with a test tone as microphone), a device
                      such as /dev/video2, or the name of a camera PipeWire offers
  --drive X=DIR       map drive letter X to the folder DIR (drive C: is your home
                      folder unless this or VISTREL_DRIVE_C names another)
  --help, -h          show this help and exit
  --version           show the version and exit
</source>
        <extracomment>The options&apos; names (--nosplash, SOURCE, &apos;test&apos;, X=DIR, ...) stay as they are; the descriptions keep to the column, a line at most 80 characters wide.</extracomment>
        <translation>Использование: vistrel [параметры]

Параметры:
  --nosplash          запуск без заставки
  --camera SOURCE     камера первого драйвера: &apos;test&apos; — встроенное тестовое
                      изображение (с тестовым тоном вместо микрофона),
                      устройство, например /dev/video2, или имя камеры,
                      которую предоставляет PipeWire
  --drive X=DIR       сопоставить букву диска X с папкой DIR (диск C: — ваша
                      домашняя папка, если этот параметр или VISTREL_DRIVE_C
                      не указывает другую)
  --help, -h          показать эту справку и выйти
  --version           показать версию и выйти
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: для --camera нужен источник (&apos;test&apos; или устройство)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: для --drive нужно сопоставление, например C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: неизвестный параметр %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: не удаётся сопоставить диск %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: графический дисплей не найден (DISPLAY и WAYLAND_DISPLAY не заданы); для Vistrel нужен сеанс рабочего стола</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for the others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>EXIT</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>Ваше изображение...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>Видео(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>Сохранить это изображение?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Если да — введите ПОЛНЫЙ путь:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Внимание: если указано только имя, снимок </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>будет сохранён в корне диска C:\</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>сек.</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>Укажите длину видео:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>Записывать также и звук?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Видео со звуком.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel, версия 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Программа для веб-камеры:</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>живое изображение,</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>снимки в .bmp и короткие</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>видео в .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Авторы —</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>разработчики Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Для съёмки на компьютере должен быть установлен драйвер цифровой камеры.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Программа работает с любой камерой компьютера (если у вас</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>несколько камер, назначьте нужную камерой по умолчанию). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Поддерживаемые форматы: файлы *.bmp и *.avi. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Кнопка «Настройки» — выбор нужного разрешения и глубины цвета.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>Сохранить изображение можно только после того, как сделан снимок.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Сохранение в файл BMP</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Длина видео (сек.)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>О программе Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>&amp;О программе Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>Камера не найдена. Подключите её или выберите «Тестовое изображение» в «Настройках».</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Камера используется другой программой.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Камера была отключена.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>Камера передаёт формат, который Vistrel не может показать.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>ошибки нет</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>у вас нет прав на запись в это место</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>диск %1: не сопоставлен ни с одной папкой</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>это недопустимое имя файла</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>имя содержит перевод строки или другой управляющий символ</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>Не удалось сохранить %1: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>Не удалось записать %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>в Корзину нельзя записать</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>папка Корзины принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>папка Корзины — не обычная папка</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>в Корзине слишком много файлов с таким именем</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>заменяемый файл не удалось поместить в Корзину (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Переместить</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>Камера не найдена. Подключите её или выберите тестовое изображение.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Камера используется другой программой.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Камера была отключена.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>Камера не передаёт ни одного формата изображения, который можно показать.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>Камера не передаёт изображение.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>Для изображения с камеры нужны элементы GStreamer, которые не установлены (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>Камера передаёт только повреждённые изображения.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Баланс белого, автоматически</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Выполнить баланс белого</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Баланс красного</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Баланс синего</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Усиление, автоматически</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Частота электросети</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Оттенок, автоматически</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Цветовая температура баланса белого</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Компенсация встречного света</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Яркость, автоматически</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Цветовые эффекты</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Время экспозиции, абсолютное</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Экспозиция, переменная частота кадров</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Автоэкспозиция, коррекция</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Панорамирование, относительное</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Наклон, относительный</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Панорамирование, сброс</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Наклон, сброс</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Панорамирование, абсолютное</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Наклон, абсолютный</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Фокус, абсолютный</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Фокус, относительный</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Фокус, непрерывный автоматический</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Зум, абсолютный</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Зум, относительный</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Зум, непрерывный</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Диафрагма, абсолютная</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Диафрагма, относительная</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Конфиденциальность</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Расширенный динамический диапазон</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Стабилизация изображения</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>Чувствительность ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Сюжетный режим</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Гц</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Гц</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Автоматический</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Приоритет выдержки</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Приоритет диафрагмы</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Формат видео - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>&amp;Формат камеры:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>&amp;Размер кадра:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Частота кадров:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Глубина цвета копируемых кадров:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>собственная частота камеры</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 кадр/с</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 бита, истинный цвет</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 бита, истинный цвет</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 бит, высокая цветность</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 бит, оттенки серого</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 бит, чёрно-белый</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Нажмите %1, чтобы остановить</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Запись… %1 из %2 с</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Запись… %1 с</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>камера используется другой программой</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>камера не подключена</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>запись никогда бы не закончилась</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>запись не началась</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>нет микрофона</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>не удалось получить изображение с камеры</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>камера перестала работать во время записи</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>камера не передаёт изображение</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>файл не удалось завершить</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>микрофон перестал работать во время записи</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>произошёл сбой</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>отсутствуют элементы GStreamer (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>цепочка записи неполная</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>не удалось собрать цепочку записи</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>Запись невозможна: не указан файл для неё.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>камера не передала изображение</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Нет: выберите камеру</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Камера:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Сбросить настройки</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (не подключена)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Источник видео - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Источник видео</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Камера не подключена.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>Настройками этой камеры управляет рабочий стол.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>У этой камеры нет изменяемых настроек.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Движущийся мяч</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Цветные полосы</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Шум</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Шахматная доска</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Вертушка</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Без движения</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутка влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутка вправо</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Движение</translation>
    </message>
</context>
</TS>
