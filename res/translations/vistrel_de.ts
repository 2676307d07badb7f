<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>es gibt kein Bild zum Speichern</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>das Bild ist zu groß</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>das Bild konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Ihr Video wurde erfolgreich aufgenommen!
 Es liegt in %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>Der Film konnte nicht aufgenommen werden: Es ließ sich kein Aufnahmefenster anlegen.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>Der Film konnte nicht aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Fehler: Die Kamera ist nicht angeschlossen!</translation>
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
        <translation>Aufruf: vistrel [Optionen]

Optionen:
  --nosplash          ohne das Startbild beginnen
  --camera SOURCE     die Kamera hinter dem ersten Treiber: &apos;test&apos; für das
                      eingebaute Testbild (mit einem Testton als Mikrofon), ein
                      Gerät wie /dev/video2 oder der Name einer Kamera, die
                      PipeWire anbietet
  --drive X=DIR       Laufwerksbuchstaben X dem Ordner DIR zuordnen (Laufwerk C:
                      ist Ihr persönlicher Ordner, sofern nicht diese Option
                      oder VISTREL_DRIVE_C einen anderen nennt)
  --help, -h          diese Hilfe zeigen und beenden
  --version           die Version zeigen und beenden
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera braucht eine Quelle (&apos;test&apos; oder ein Gerät)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive braucht eine Zuordnung wie C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: unbekannte Option %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: Laufwerk %1 lässt sich nicht zuordnen</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); Vistrel braucht eine Desktop-Sitzung</translation>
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
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>Ihr Bild...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>VIDEO(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>Möchten Sie dieses Bild speichern?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Wenn ja - VOLLSTÄNDIGEN Pfad eingeben:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Achtung: Steht nur ein Name da, wird das Bild </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>im Stammordner von C:\ gespeichert.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>Filmlänge einstellen:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>Möchten Sie auch den Ton aufnehmen?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Film mit Ton.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Ein kleines Webcam-Programm:</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>Livebild, Standbilder</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>als .bmp und kurze</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>Filme als .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Geschrieben von den</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>Vistrel-Entwicklern.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Für Aufnahmen muss auf dem Computer ein Treiber für eine Digitalkamera installiert sein.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Dieses Programm kann jede Kamera des Computers nutzen (haben Sie</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>mehrere Kameras, stellen Sie die gewünschte als Standardkamera ein). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Unterstützte Formate: *.bmp- oder *.avi-Dateien. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Schaltfläche Einstellungen - Hier wählen Sie Auflösung und Farbtiefe.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>Ein Bild lässt sich erst nach einem Standbild speichern.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Als Bitmap speichern</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Filmlänge (Sekunden)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Über Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>&amp;Über Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>Keine Kamera gefunden. Schließen Sie eine an, oder wählen Sie unter Einstellungen das Testbild.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Die Kamera wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Die Kamera wurde getrennt.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>Die Kamera liefert ein Format, das Vistrel nicht anzeigen kann.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>Sie haben dort keine Schreibrechte</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>Laufwerk %1: ist keinem Ordner zugeordnet</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>das ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>der Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>%1 konnte nicht aufgenommen werden: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>er ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>sein Ordner gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>sein Ordner ist kein gewöhnlicher Ordner</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>er enthält zu viele Dateien dieses Namens</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>die zu ersetzende Datei ließ sich nicht in den Papierkorb verschieben (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>Keine Kamera gefunden. Schließen Sie eine an, oder wählen Sie das Testbild.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Die Kamera wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>Die Kamera wurde getrennt.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>Die Kamera liefert kein Bildformat, das sich anzeigen lässt.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>Die Kamera liefert keine Bilder.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>Die Bilder der Kamera brauchen GStreamer-Elemente, die nicht installiert sind (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>Die Kamera liefert nur beschädigte Bilder.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Weißabgleich, automatisch</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Weißabgleich ausführen</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Rotabgleich</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Blauabgleich</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gammawert</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Verstärkung, automatisch</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Netzfrequenz</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Farbton, automatisch</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Farbtemperatur des Weißabgleichs</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Gegenlichtausgleich</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Helligkeit, automatisch</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Farbeffekte</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Belichtungsautomatik</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Belichtungszeit, absolut</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Belichtung, dynamische Bildrate</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Belichtungsautomatik, Korrektur</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Schwenken, relativ</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Neigen, relativ</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Schwenken, zurücksetzen</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Neigen, zurücksetzen</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Schwenken, absolut</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Neigen, absolut</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Fokus, absolut</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Fokus, relativ</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Fokus, fortlaufend automatisch</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom, absolut</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Zoom, relativ</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Zoom, fortlaufend</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Blende, absolut</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Blende, relativ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privatsphäre</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Hoher Dynamikumfang</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Bildstabilisierung</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Motivprogramm</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Aus</translation>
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
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Zeitvorwahl</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Blendenvorwahl</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Videoformat - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>Kamera&amp;format:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>Bild&amp;größe:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>Bild&amp;rate:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Farbtiefe kopierter Bilder:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>die eigene Rate der Kamera</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 Bit, Echtfarben</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 Bit, Echtfarben</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 Bit, High Color</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 Bit, Graustufen</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 Bit, Schwarzweiß</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Zum Beenden %1 drücken</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Aufnahme… %1 von %2 Sekunden</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Aufnahme… %1 Sekunden</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>die Kamera wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>die Kamera ist nicht angeschlossen</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>sie hätte kein Ende</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>die Aufnahme ist nicht angelaufen</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>es gibt kein Mikrofon</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>die Bilder der Kamera ließen sich nicht übernehmen</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>die Kamera ist während der Aufnahme ausgefallen</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>die Kamera liefert keine Bilder</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>die Datei wurde nicht fertig</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>das Mikrofon ist während der Aufnahme ausgefallen</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>sie ist gescheitert</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>GStreamer-Elemente fehlen (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>die Aufnahmekette ist unvollständig</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>die Aufnahmekette ließ sich nicht zusammensetzen</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>Aufnahme nicht möglich: Es wurde keine Datei dafür angegeben.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>die Kamera hat keine Bilder geliefert</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Keine: bitte wählen</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Kamera:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>Auf &amp;Standard zurücksetzen</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (nicht angeschlossen)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Videoquelle - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Videoquelle</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Es ist keine Kamera angeschlossen.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>Die Einstellungen dieser Kamera nimmt der Desktop vor.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>Diese Kamera hat keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Springender Ball</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Farbbalken</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Schachbrett</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Windrad</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Stehend</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Nach links laufend</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts laufend</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
</context>
</TS>
