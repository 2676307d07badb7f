<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>no hay ninguna imagen que guardar</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>la imagen es demasiado grande</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>no se ha podido leer la imagen</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>¡Su vídeo se ha grabado correctamente!
 Está en %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>No se ha podido grabar el vídeo: no se ha podido crear ninguna ventana de captura.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>No se ha podido grabar el vídeo.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Error: ¡la cámara no está conectada!</translation>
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
        <translation>Uso: vistrel [opciones]

Opciones:
  --nosplash          iniciar sin la imagen de bienvenida
  --camera SOURCE     la cámara tras el primer controlador: &apos;test&apos; para el
                      patrón de prueba integrado (con un tono de prueba como
                      micrófono), un dispositivo como /dev/video2 o el nombre de
                      una cámara que ofrezca PipeWire
  --drive X=DIR       asignar la letra de unidad X a la carpeta DIR (la unidad
                      C: es su carpeta personal, salvo que esta opción o
                      VISTREL_DRIVE_C indiquen otra)
  --help, -h          mostrar esta ayuda y salir
  --version           mostrar la versión y salir
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera necesita una fuente (&apos;test&apos; o un dispositivo)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive necesita una asignación como C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: opción desconocida %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: no se puede asignar la unidad %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: no se ha encontrado ninguna pantalla gráfica (DISPLAY y WAYLAND_DISPLAY no están definidas); Vistrel necesita una sesión de escritorio</translation>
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
        <translation>SALIR</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>Su imagen...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>VÍDEO(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>¿Desea guardar esta imagen?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Si es así - escriba la ruta COMPLETA:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Atención: si solo hay un nombre, la imagen </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>se guardará en la raíz de C:\</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>seg.</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>Duración del vídeo:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>¿Desea grabar también el sonido?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Vídeo con sonido.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Un pequeño programa para</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>webcam: imagen en directo,</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>instantáneas en .bmp y</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>vídeos cortos en .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Escrito por los</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>desarrolladores de Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Para capturar debe tener instalado en el equipo un controlador de cámara digital.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Este programa puede usar cualquier cámara instalada en el equipo (si tiene</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>más de una cámara, debe establecer la elegida como cámara predeterminada). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Formatos admitidos: archivos *.bmp o *.avi. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Botón Ajustes - le permite elegir la resolución y la profundidad de color.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>Solo puede guardar una imagen después de tomar una instantánea.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Guardar como Bitmap</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Duración (en segundos)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Acerca de Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>&amp;Acerca de Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>No se ha encontrado ninguna cámara. Conecte una o elija «Imagen de prueba» en Ajustes.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Otro programa está usando la cámara.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La cámara se ha desconectado.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>La cámara envía un formato que Vistrel no puede mostrar.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>ningún error</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>no tiene permiso para escribir ahí</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>la unidad %1: no está asignada a ninguna carpeta</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>no es un nombre de archivo válido</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>el nombre contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>No se ha podido guardar %1: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>No se ha podido grabar %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>no se puede escribir en ella</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>su carpeta pertenece a otro usuario</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>su carpeta no es una carpeta normal</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>contiene demasiados archivos con ese nombre</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>no se ha podido mover a la papelera el archivo que se reemplazaría (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>No se ha encontrado ninguna cámara. Conecte una o elija la imagen de prueba.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>Otro programa está usando la cámara.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>La cámara se ha desconectado.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>La cámara no envía ningún formato de imagen que se pueda mostrar.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>La cámara no envía imágenes.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>Las imágenes de la cámara necesitan elementos de GStreamer que no están instalados (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>La cámara solo envía imágenes dañadas.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Balance de blancos, automático</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Realizar balance de blancos</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Balance de rojo</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Balance de azul</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Ganancia, automática</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Volteo horizontal</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Volteo vertical</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Frecuencia de la red eléctrica</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Tono, automático</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura del balance de blancos</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensación de contraluz</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Brillo, automático</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Efectos de color</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Tiempo de exposición, absoluto</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Exposición, velocidad de fotogramas dinámica</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Exposición automática, compensación</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Panorámica, relativa</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Inclinación, relativa</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Panorámica, restablecer</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Inclinación, restablecer</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Panorámica, absoluta</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Inclinación, absoluta</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Enfoque, absoluto</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Enfoque, relativo</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Enfoque, automático continuo</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom, absoluto</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Zoom, relativo</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Zoom, continuo</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Diafragma, absoluto</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Diafragma, relativo</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Amplio rango dinámico</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Estabilización de imagen</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>Sensibilidad ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modo de escena</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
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
        <translation>Automático</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>Modo manual</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>Prioridad de obturación</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Prioridad de apertura</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Formato de vídeo - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>&amp;Formato de la cámara:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>&amp;Tamaño del fotograma:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>&amp;Velocidad de fotogramas:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Profundidad de color de los fotogramas copiados:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>la frecuencia propia de la cámara</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 bits, color verdadero</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 bits, color verdadero</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 bits, color de alta densidad</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 bits, escala de grises</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 bit, blanco y negro</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Pulse %1 para detener</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Grabando… %1 de %2 segundos</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Grabando… %1 segundos</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>otro programa está usando la cámara</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>la cámara no está conectada</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>la grabación no tendría fin</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>la grabación no se ha iniciado</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>no hay ningún micrófono</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>no se han podido recibir las imágenes de la cámara</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>la cámara se ha detenido durante la grabación</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>la cámara no envía imágenes</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>no se ha podido terminar el archivo</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>el micrófono se ha detenido durante la grabación</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>la grabación ha fallado</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>faltan elementos de GStreamer (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>la cadena de grabación está incompleta</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>no se ha podido montar la cadena de grabación</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>No se ha podido grabar: no se ha indicado ningún archivo.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>la cámara no ha enviado imágenes</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Ninguna: elija una</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Cámara:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (no conectada)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Fuente de vídeo - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Fuente de vídeo</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>No hay ninguna cámara conectada.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>Los ajustes de esta cámara los gestiona el escritorio.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>Esta cámara no tiene ajustes que cambiar.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Imagen de prueba</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Bola en movimiento</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Barras de color</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Damero</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Molinillo</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Sin movimiento</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desplazamiento a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazamiento a la derecha</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
</context>
</TS>
