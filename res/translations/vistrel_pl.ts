<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>brak obrazu do zapisania</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>obraz jest za duży</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>nie można odczytać obrazu</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Film został pomyślnie nagrany!
 Znajduje się w pliku %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>Nie można nagrać filmu: nie udało się utworzyć okna przechwytywania.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>Nie można nagrać filmu.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Błąd: kamera nie jest podłączona!</translation>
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
        <translation>Użycie: vistrel [opcje]

Opcje:
  --nosplash          uruchamia bez obrazu powitalnego
  --camera SOURCE     kamera za pierwszym sterownikiem: &apos;test&apos; dla wbudowanego
                      obrazu testowego (z dźwiękiem testowym jako mikrofonem),
                      urządzenie, np. /dev/video2, albo nazwa kamery
                      udostępnianej przez PipeWire
  --drive X=DIR       przypisuje literę dysku X do folderu DIR (dysk C: to
                      folder domowy, chyba że ta opcja lub VISTREL_DRIVE_C
                      wskazuje inny)
  --help, -h          wyświetla tę pomoc i kończy działanie
  --version           wyświetla wersję i kończy działanie
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera wymaga źródła (&apos;test&apos; lub urządzenie)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive wymaga przypisania, np. C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: nieznana opcja %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: nie można przypisać dysku %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: nie znaleziono ekranu graficznego (DISPLAY i WAYLAND_DISPLAY nie są ustawione); Vistrel wymaga sesji pulpitu</translation>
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
        <translation>ZAKOŃCZ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>Obraz z kamery...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Stopklatka</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>WIDEO(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>POMOC</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ZATRZYMAJ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NIE</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>Czy zapisać ten obraz?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Jeśli tak - proszę podać PEŁNĄ ścieżkę:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Uwaga: przy samej nazwie obraz zostanie </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>zapisany w katalogu głównym C:\</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>Długość filmu:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>Czy nagrać również dźwięk?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Film z dźwiękiem.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel wersja 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Mały program do kamery:</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>obraz na żywo, stopklatki</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>jako .bmp i krótkie</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>filmy jako .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Napisany przez</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>twórców programu Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Do przechwytywania obrazu potrzebny jest sterownik kamery cyfrowej zainstalowany na komputerze.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Ten program może korzystać z dowolnej kamery komputera (jeśli jest</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>ich więcej niż jedna, wybraną kamerę należy ustawić jako domyślną). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Obsługiwane formaty: pliki *.bmp lub *.avi. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Przycisk Ustawienia - pozwala wybrać rozdzielczość i głębię kolorów.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>Obraz można zapisać dopiero po wykonaniu stopklatki.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Zapis obrazu jako BMP</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Długość (w sekundach)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>O programie Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>&amp;O programie Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>Nie znaleziono kamery. Proszę podłączyć kamerę lub wybrać „Obraz testowy” w Ustawieniach.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Kamera jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Kamera została odłączona.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>Kamera wysyła format, którego Vistrel nie potrafi wyświetlić.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>brak błędu</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>brak uprawnień do zapisu w tym miejscu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>dysk %1: nie jest przypisany do żadnego folderu</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>to nie jest prawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>nazwa zawiera znak końca wiersza lub inny znak sterujący</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>Nie można nagrać %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>nie można zapisywać w Koszu</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>folder Kosza należy do innego użytkownika</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>folder Kosza nie jest zwykłym folderem</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>Kosz zawiera zbyt wiele plików o tej nazwie</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>nie udało się przenieść do Kosza pliku, który zostałby zastąpiony (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>P&amp;rzenieś</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>Nie znaleziono kamery. Proszę podłączyć kamerę lub wybrać obraz testowy.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Kamera jest używana przez inny program.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Kamera została odłączona.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>Kamera nie wysyła obrazu w żadnym formacie, który można wyświetlić.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>Kamera nie wysyła obrazu.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>Obraz z kamery wymaga elementów GStreamera, które nie są zainstalowane (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>Kamera wysyła tylko uszkodzone obrazy.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Automatyczny balans bieli</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Wykonaj balans bieli</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Balans czerwieni</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Balans niebieskiego</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Ekspozycja</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Automatyczne wzmocnienie</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Wzmocnienie</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Odbicie w poziomie</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Odbicie w pionie</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Częstotliwość sieci elektrycznej</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Automatyczny odcień</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura balansu bieli</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Wyostrzenie</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Kompensacja tylnego światła</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Automatyczna jasność</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Efekty kolorów</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatyczna ekspozycja</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Czas ekspozycji (bezwzględny)</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Ekspozycja ze zmienną szybkością klatek</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Korekta automatycznej ekspozycji</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Panoramowanie (względne)</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Pochylenie (względne)</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Zerowanie panoramowania</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Zerowanie pochylenia</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Panoramowanie (bezwzględne)</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Pochylenie (bezwzględne)</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Ostrość (bezwzględna)</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Ostrość (względna)</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Ciągły autofokus</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom (bezwzględny)</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Zoom (względny)</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Zoom (ciągły)</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Przysłona (bezwzględna)</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Przysłona (względna)</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Szeroki zakres dynamiki</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Stabilizacja obrazu</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>Czułość ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Tryb sceny</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 Hz</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 Hz</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Tryb ręczny</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Preselekcja czasu</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Preselekcja przysłony</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Format wideo - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>&amp;Format kamery:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>&amp;Rozmiar klatki:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Szybkość klatek:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Głębia kolorów kopiowanych klatek:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>własna szybkość kamery</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 kl./s</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 bity, miliony kolorów</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 bity, miliony kolorów</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 bitów, tysiące kolorów</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 bitów, odcienie szarości</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 bit, czarno-biały</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Aby zatrzymać, proszę nacisnąć %1</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Nagrywanie… %1 s z %2 s</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Nagrywanie… %1 s</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>kamera jest używana przez inny program</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>kamera nie jest podłączona</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>nagrywanie nie miałoby końca</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>moduł nagrywania nie uruchomił się</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>brak mikrofonu</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>nie udało się pobrać obrazu z kamery</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>kamera przestała działać podczas nagrywania</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>kamera nie wysyła obrazu</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>plik nie został ukończony</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>mikrofon przestał działać podczas nagrywania</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>nagrywanie nie powiodło się</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>brakuje elementów GStreamera (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>moduł nagrywania jest niekompletny</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>nie udało się zestawić modułu nagrywania</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>Nie można nagrać: nie wskazano pliku.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>kamera nie wysłała obrazu</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Brak: proszę wybrać</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Kamera:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Przywróć domyślne</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (niepodłączona)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Źródło wideo - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Źródło wideo</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Żadna kamera nie jest podłączona.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>Ustawieniami tej kamery zarządza pulpit.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>Ta kamera nie ma ustawień do zmiany.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Obraz testowy</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Poruszająca się piłka</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Paski kolorów</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieżenie</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Szachownica</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Wiatraczek</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Bez ruchu</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Przewijanie w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewijanie w prawo</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Ruch</translation>
    </message>
</context>
</TS>
