<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>il n&apos;y a aucune image à enregistrer</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>la mémoire est insuffisante</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>l&apos;image n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Votre vidéo a bien été enregistrée&#xa0;!
 Elle se trouve dans %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>Impossible d&apos;enregistrer le film&#xa0;: aucune fenêtre de capture n&apos;a pu être créée.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>Impossible d&apos;enregistrer le film.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Erreur&#xa0;: la caméra n&apos;est pas connectée&#xa0;!</translation>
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
        <translation>Utilisation&#xa0;: vistrel [options]

Options&#xa0;:
  --nosplash          démarrer sans l&apos;image d&apos;accueil
  --camera SOURCE     la caméra derrière le premier pilote&#xa0;: &apos;test&apos; pour la mire
                      de test intégrée (avec un son de test comme microphone),
                      un périphérique comme /dev/video2, ou le nom d&apos;une caméra
                      que propose PipeWire
  --drive X=DIR       associer la lettre de lecteur X au dossier DIR (le lecteur
                      C: est votre dossier personnel, sauf si cette option ou
                      VISTREL_DRIVE_C en désigne un autre)
  --help, -h          afficher cette aide et quitter
  --version           afficher la version et quitter
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera attend une source (&apos;test&apos; ou un périphérique)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive attend une association telle que C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: option inconnue %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: impossible d&apos;associer le lecteur %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: aucun affichage graphique trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)&#xa0;; Vistrel a besoin d&apos;une session de bureau</translation>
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
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>Votre image...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>VIDÉO(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>Voulez-vous enregistrer cette image&#xa0;?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Si oui - saisissez le chemin COMPLET&#xa0;:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Attention&#xa0;: si seul un nom est donné, l&apos;image </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>sera enregistrée à la racine de C:\</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Filmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>Durée du film&#xa0;:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>Voulez-vous aussi enregistrer le son&#xa0;?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Film avec le son.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Un petit outil webcam&#xa0;:</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>image en direct, instantanés</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>en .bmp et films courts</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>en .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Écrit par les</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>développeurs de Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Pour capturer, un pilote de caméra numérique doit être installé sur l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Ce logiciel peut utiliser toute caméra installée sur l&apos;ordinateur (si vous avez</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>plusieurs caméras, définissez celle de votre choix comme caméra par défaut). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Formats pris en charge&#xa0;: fichiers *.bmp ou *.avi. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Bouton Paramètres - permet de choisir la résolution et la profondeur de couleur.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>Vous ne pouvez enregistrer une image qu&apos;après avoir pris un instantané.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Enregistrer en Bitmap</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Durée du film (secondes)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>À propos de Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>À &amp;propos de Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>Aucune caméra trouvée. Branchez-en une, ou choisissez «&#xa0;Mire de test&#xa0;» dans Paramètres.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>La caméra est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La caméra a été déconnectée.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>La caméra envoie un format que Vistrel ne peut pas afficher.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>vous n&apos;avez pas le droit d&apos;écrire à cet endroit</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>le lecteur %1: n&apos;est associé à aucun dossier</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>ce n&apos;est pas un nom de fichier valide</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>le nom contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>Impossible d&apos;enregistrer le film %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>elle n&apos;est pas accessible en écriture</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>son dossier appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>son dossier n&apos;est pas un dossier ordinaire</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>elle contient trop de fichiers de ce nom</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>le fichier à remplacer n&apos;a pas pu être mis à la corbeille (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>Aucune caméra trouvée. Branchez-en une, ou choisissez la mire de test.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>La caméra est utilisée par un autre programme.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La caméra a été déconnectée.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>La caméra n&apos;envoie aucun format d&apos;image affichable.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>La caméra n&apos;envoie aucune image.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>Les images de la caméra nécessitent des éléments GStreamer qui ne sont pas installés (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>La caméra n&apos;envoie que des images endommagées.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Balance des blancs, automatique</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Effectuer la balance des blancs</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Balance du rouge</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Balance du bleu</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Gain, automatique</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Retournement horizontal</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Retournement vertical</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Fréquence du secteur</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Teinte, automatique</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Température de la balance des blancs</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensation du contre-jour</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Luminosité, automatique</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Temps d&apos;exposition, absolu</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Exposition, cadence d&apos;images dynamique</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Exposition automatique, correction</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Panoramique, relatif</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Inclinaison, relative</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Panoramique, réinitialiser</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Inclinaison, réinitialiser</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Panoramique, absolu</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Inclinaison, absolue</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Mise au point, absolue</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Mise au point, relative</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Mise au point, automatique continue</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom, absolu</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Zoom, relatif</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Zoom, continu</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Diaphragme, absolu</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Diaphragme, relatif</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Plage dynamique étendue</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Stabilisation d&apos;image</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Mode scène</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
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
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Mode manuel</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Priorité à la vitesse</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Priorité à l&apos;ouverture</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Format vidéo - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>&amp;Format de la caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>&amp;Taille d&apos;image&#xa0;:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Cadence d&apos;images&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Profondeur de couleur des images copiées&#xa0;:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>la cadence propre à la caméra</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 bits, couleurs vraies</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 bits, couleurs vraies</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 bits, haute densité</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 bits, niveaux de gris</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 bit, noir et blanc</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Appuyez sur %1 pour arrêter</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Enregistrement… %1 secondes sur %2</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Enregistrement… %1 secondes</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>la caméra est utilisée par un autre programme</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>la caméra n&apos;est pas connectée</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>l&apos;enregistrement n&apos;aurait pas de fin</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>l&apos;enregistrement n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>il n&apos;y a aucun microphone</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>les images de la caméra n&apos;ont pas pu être reçues</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>la caméra s&apos;est arrêtée pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>la caméra n&apos;envoie aucune image</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>le fichier n&apos;a pas pu être terminé</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>le microphone s&apos;est arrêté pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>l&apos;enregistrement a échoué</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>il manque des éléments GStreamer (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>la chaîne d&apos;enregistrement est incomplète</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>la chaîne d&apos;enregistrement n&apos;a pas pu être assemblée</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>Impossible d&apos;enregistrer&#xa0;: aucun fichier n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>la caméra n&apos;a envoyé aucune image</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Aucune&#xa0;: choisissez-en une</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Caméra&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (non connectée)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Source vidéo - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Source vidéo</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Aucune caméra n&apos;est connectée.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>Les paramètres de cette caméra sont gérés par le bureau.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>Cette caméra n&apos;a aucun paramètre à modifier.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Mire de test</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Balle en mouvement</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Barres de couleur</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Damier</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Moulinet</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Immobile</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Défilement vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défilement vers la droite</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
</context>
</TS>
