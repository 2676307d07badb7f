<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
