<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>não há imagem para salvar</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>a imagem é grande demais</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>não há memória suficiente</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>não foi possível ler a imagem</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Seu vídeo foi gravado com sucesso!
 Ele está em %1.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>Não foi possível gravar o vídeo: não foi possível criar uma janela de captura.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>Não foi possível gravar o vídeo.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>Erro: a câmera não está conectada!</translation>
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
        <translation>Uso: vistrel [opções]

Opções:
  --nosplash          iniciar sem a imagem de abertura
  --camera SOURCE     a câmera por trás do primeiro driver: &apos;test&apos; para o padrão
                      de teste embutido (com um tom de teste como microfone), um
                      dispositivo como /dev/video2 ou o nome de uma câmera
                      oferecida pelo PipeWire
  --drive X=DIR       associar a letra de unidade X à pasta DIR (a unidade C: é
                      sua pasta pessoal, a menos que esta opção ou
                      VISTREL_DRIVE_C indique outra)
  --help, -h          mostrar esta ajuda e sair
  --version           mostrar a versão e sair
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera precisa de uma fonte (&apos;test&apos; ou um dispositivo)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive precisa de uma associação como C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: opção desconhecida %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: não é possível associar a unidade %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: nenhuma tela gráfica encontrada (DISPLAY e WAYLAND_DISPLAY não estão definidas); o Vistrel precisa de uma sessão de área de trabalho</translation>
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
        <translation>SAIR</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>Sua imagem...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>VÍDEO(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>SOBRE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AJUDA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>Deseja salvar esta imagem?</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>Se sim - digite o caminho COMPLETO:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>Atenção: se houver só um nome, a imagem </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>será salva na raiz de C:\</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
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
        <translation>Duração do vídeo:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>Deseja gravar o som também?</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>Vídeo com som.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel versão 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>Um pequeno programa de</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>webcam: imagem ao vivo,</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>instantâneos em .bmp e</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>vídeos curtos em .avi.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>Escrito pelos</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>desenvolvedores do Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>Para capturar, é preciso ter um driver de câmera digital instalado no computador.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>Este programa pode usar qualquer câmera do computador (se você tiver</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>mais de uma câmera, é preciso definir a câmera escolhida como padrão). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>Formatos suportados: arquivos *.bmp ou *.avi. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>Botão Configurar - permite escolher a resolução e a profundidade de cor.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>Você só pode salvar uma imagem depois de tirar um instantâneo.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>Salvar como Bitmap</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>Duração (em segundos)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Sobre o Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>&amp;Sobre o Vistrel...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>Nenhuma câmera encontrada. Conecte uma ou clique em Configurar e escolha &quot;Imagem de teste&quot;.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>A câmera está sendo usada por outro programa.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>A câmera foi desconectada.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>A câmera envia um formato que o Vistrel não consegue exibir.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>nenhum erro</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>você não tem permissão de escrita nesse local</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>a unidade %1: não está associada a nenhuma pasta</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>esse não é um nome de arquivo válido</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>o nome contém uma quebra de linha ou outro caractere de controle</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>não é possível escrever na Lixeira</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>a pasta da Lixeira pertence a outro usuário</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>a pasta da Lixeira não é uma pasta comum</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>a Lixeira contém arquivos demais com esse nome</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>não foi possível mover para a Lixeira o arquivo que seria substituído (%1)</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>Nenhuma câmera encontrada. Conecte uma ou escolha a imagem de teste.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>A câmera está sendo usada por outro programa.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>A câmera foi desconectada.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>A câmera não envia nenhum formato de imagem que possa ser exibido.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>A câmera não envia imagens.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>As imagens da câmera precisam de elementos do GStreamer que não estão instalados (%1).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>A câmera envia apenas imagens danificadas.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>Balanço de branco automático</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>Fazer balanço de branco</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>Balanço de vermelho</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>Balanço de azul</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposição</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>Ganho automático</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>Inversão horizontal</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>Inversão vertical</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>Frequência da rede elétrica</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>Matiz automático</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>Temperatura do balanço de branco</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>Compensação de contraluz</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>Brilho automático</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>Efeitos de cor</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposição automática</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>Tempo de exposição (absoluto)</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>Exposição com taxa de quadros variável</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>Compensação da exposição automática</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>Panorâmica (relativa)</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>Inclinação (relativa)</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>Redefinir panorâmica</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>Redefinir inclinação</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>Panorâmica (absoluta)</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>Inclinação (absoluta)</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>Foco (absoluto)</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>Foco (relativo)</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>Foco automático contínuo</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>Zoom (absoluto)</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>Zoom (relativo)</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>Zoom (contínuo)</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>Íris (absoluta)</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>Íris (relativa)</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>Amplo alcance dinâmico</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>Estabilização de imagem</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>Sensibilidade ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Modo de cena</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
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
        <translation>Prioridade do obturador</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>Prioridade da abertura</translation>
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
        <translation>&amp;Formato da câmera:</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>&amp;Tamanho do quadro:</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>Ta&amp;xa de quadros:</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>&amp;Profundidade de cor dos quadros copiados:</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>a taxa própria da câmera</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 quadros por segundo</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 bits, milhões de cores</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 bits, milhões de cores</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 bits, milhares de cores</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 bits, tons de cinza</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 bit, preto e branco</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>Pressione %1 para parar</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>Gravando… %1 s de %2 s</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>Gravando… %1 s</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>a câmera está sendo usada por outro programa</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>a câmera não está conectada</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>a gravação não teria fim</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>o gravador não iniciou</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>não há microfone</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>não foi possível capturar as imagens da câmera</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>a câmera parou durante a gravação</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>a câmera não envia imagens</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>o arquivo não foi concluído</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>o microfone parou durante a gravação</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>a gravação falhou</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>faltam elementos do GStreamer (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>o gravador está incompleto</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>não foi possível montar o gravador</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>Não foi possível gravar: nenhum arquivo foi indicado para a gravação.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>a câmera não enviou imagens</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>Nenhuma: escolha uma</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>&amp;Câmera:</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>&amp;Restaurar padrões</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (não conectada)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>Fonte de vídeo - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>Fonte de vídeo</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>Nenhuma câmera está conectada.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>As configurações desta câmera são feitas pela área de trabalho.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>Esta câmera não tem configurações para alterar.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>Imagem de teste</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>Bola em movimento</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>Barras de cores</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Chuvisco</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>Xadrez</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>Cata-vento</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rolar para a esquerda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rolar para a direita</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
</context>
</TS>
