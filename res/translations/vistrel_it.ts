<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>non c&apos;è nessuna immagine da salvare</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;immagine è troppo grande</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la memoria non è sufficiente</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>non è stato possibile leggere l&apos;immagine</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Il video è stato registrato correttamente!
 Si trova in %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>Impossibile registrare il filmato: non è stato possibile creare una finestra di acquisizione.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>Impossibile registrare il filmato.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Errore: la videocamera non è collegata!</translation>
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
        <translation>Uso: vistrel [opzioni]

Opzioni:
  --nosplash          avvia senza l&apos;immagine iniziale
  --camera SOURCE     la videocamera dietro il primo driver: &apos;test&apos; per
                      l&apos;immagine di prova integrata (con un tono di prova come
                      microfono), un dispositivo come /dev/video2 o il nome di
                      una videocamera offerta da PipeWire
  --drive X=DIR       associa la lettera di unità X alla cartella DIR (l&apos;unità
                      C: è la cartella personale, a meno che questa opzione o
                      VISTREL_DRIVE_C non ne indichi un&apos;altra)
  --help, -h          mostra questo aiuto ed esce
  --version           mostra la versione ed esce
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera richiede una sorgente (&apos;test&apos; o un dispositivo)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive richiede un&apos;associazione come C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: impossibile associare l&apos;unità %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: nessuno schermo grafico trovato (DISPLAY e WAYLAND_DISPLAY non sono impostate); Vistrel richiede una sessione desktop</translation>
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
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>L&apos;immagine...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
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
        <translation>AIUTO</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>Salvare questa immagine?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Se sì - inserire il percorso COMPLETO:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Attenzione: se c&apos;è solo un nome, l&apos;immagine </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>verrà salvata nella radice di C:\</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>sec.</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>Durata del filmato:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>Registrare anche l&apos;audio?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Filmato con audio.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel versione 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Un piccolo programma per</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>webcam: immagine dal vivo,</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>istantanee in .bmp e brevi</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>filmati in .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Scritto dagli</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>sviluppatori di Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Per acquisire è necessario che sul computer sia installato un driver per videocamera digitale.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Questo programma può usare qualsiasi videocamera del computer (se ce n&apos;è</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>più d&apos;una, occorre impostare come predefinita quella scelta). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Formati supportati: file *.bmp o *.avi. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Pulsante Impostazioni - consente di scegliere risoluzione e profondità di colore.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>È possibile salvare un&apos;immagine solo dopo aver scattato un&apos;istantanea.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Salva come file Bitmap</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Durata (in secondi)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Informazioni su Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>&amp;Informazioni su Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>Nessuna videocamera trovata. Collegarne una o scegliere «Immagine di prova» in Impostazioni.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>La videocamera è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La videocamera è stata scollegata.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>La videocamera invia un formato che Vistrel non può mostrare.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>nessun errore</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>mancano i permessi di scrittura in quella posizione</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>l&apos;unità %1: non è associata ad alcuna cartella</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>non è un nome di file valido</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>il nome contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>Impossibile registrare %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>non è possibile scrivere nel Cestino</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>la cartella del Cestino appartiene a un altro utente</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>la cartella del Cestino non è una cartella normale</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>il Cestino contiene troppi file con quel nome</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>non è stato possibile spostare nel Cestino il file che verrebbe sostituito (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>Nessuna videocamera trovata. Collegarne una o scegliere l&apos;immagine di prova.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>La videocamera è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La videocamera è stata scollegata.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>La videocamera non invia alcun formato di immagine che possa essere mostrato.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>La videocamera non invia immagini.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>Le immagini della videocamera richiedono elementi di GStreamer non installati (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>La videocamera invia solo immagini danneggiate.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Bilanciamento del bianco automatico</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Esegui bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Bilanciamento del rosso</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Bilanciamento del blu</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Guadagno automatico</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Guadagno</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Capovolgimento orizzontale</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Capovolgimento verticale</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Frequenza della rete elettrica</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Tonalità automatica</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensazione del controluce</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Luminosità automatica</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Effetti di colore</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Esposizione automatica</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Tempo di esposizione (assoluto)</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Esposizione con frequenza dei fotogrammi variabile</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Compensazione dell&apos;esposizione automatica</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Panoramica (relativa)</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Inclinazione (relativa)</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Azzera panoramica</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Azzera inclinazione</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Panoramica (assoluta)</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Inclinazione (assoluta)</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Messa a fuoco (assoluta)</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Messa a fuoco (relativa)</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Messa a fuoco automatica continua</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom (assoluto)</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Zoom (relativo)</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Zoom (continuo)</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Diaframma (assoluto)</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Diaframma (relativo)</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Gamma dinamica estesa</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Stabilizzazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>Sensibilità ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modalità scena</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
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
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Priorità dei tempi</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Priorità del diaframma</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Formato video - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>&amp;Formato della videocamera:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>&amp;Dimensioni del fotogramma:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>Fre&amp;quenza dei fotogrammi:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Profondità di colore dei fotogrammi copiati:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>la frequenza propria della videocamera</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 bit, milioni di colori</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 bit, milioni di colori</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 bit, migliaia di colori</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 bit, scala di grigi</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 bit, bianco e nero</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Premere %1 per fermare</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Registrazione… %1 s di %2 s</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Registrazione… %1 s</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>la videocamera è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>la videocamera non è collegata</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>la registrazione non avrebbe fine</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>il registratore non si è avviato</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>non c&apos;è nessun microfono</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>non è stato possibile acquisire le immagini della videocamera</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>la videocamera si è fermata durante la registrazione</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>la videocamera non invia immagini</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>il file non è stato completato</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>il microfono si è fermato durante la registrazione</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>la registrazione non è riuscita</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>mancano elementi di GStreamer (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>il registratore è incompleto</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>non è stato possibile assemblare il registratore</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>Impossibile registrare: non è stato indicato alcun file.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>la videocamera non ha inviato immagini</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Nessuna: sceglierne una</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Videocamera:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Ripristina predefiniti</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (non collegata)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Sorgente video - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Sorgente video</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nessuna videocamera collegata.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>Le impostazioni di questa videocamera sono gestite dal desktop.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>Questa videocamera non ha impostazioni da modificare.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Immagine di prova</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Palla in movimento</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Barre di colore</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Scacchiera</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Girandola</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Scorrimento a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorrimento a destra</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
</context>
</TS>
