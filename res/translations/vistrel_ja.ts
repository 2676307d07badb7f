<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>保存する画像がありません</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>画像が大きすぎます</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>画像を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>動画を録画しました。
 保存先: %1</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>動画を録画できませんでした: キャプチャ ウィンドウを作成できませんでした。</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>動画を録画できませんでした。</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>エラー: カメラが接続されていません。</translation>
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
        <translation>使い方: vistrel [オプション]

オプション:
  --nosplash          スプラッシュ画像を表示せずに起動する
  --camera SOURCE     最初のドライバーが使うカメラ: &apos;test&apos; で内蔵の
                      テストパターン (マイクの代わりにテスト音)、
                      /dev/video2 のようなデバイス、または PipeWire が
                      提供するカメラの名前
  --drive X=DIR       ドライブ文字 X をフォルダー DIR に割り当てる
                      (このオプションか VISTREL_DRIVE_C で別のフォルダーを
                      指定しない限り、ドライブ C: はホームフォルダー)
  --help, -h          このヘルプを表示して終了する
  --version           バージョンを表示して終了する
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera にはソースが必要です (&apos;test&apos; またはデバイス)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive には C=/home/ana のような割り当てが必要です</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: 不明なオプション %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: ドライブ %1 を割り当てられません</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: グラフィカル ディスプレイが見つかりません (DISPLAY と WAYLAND_DISPLAY が設定されていません)。Vistrel にはデスクトップ セッションが必要です</translation>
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
        <translation>終了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>あなたの映像...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>静止画</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>動画(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>この画像を保存しますか？</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>保存する場合はフルパスを入力:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>注意: 名前だけを入力すると、画像は</translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>C:\ のルートに保存されます。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>動画の長さを設定:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>音声も録音しますか？</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>音声付きで録画する</translation>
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
        <translation>小さなWebカメラツール:</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>ライブ映像、.bmp 形式の</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>静止画、.avi 形式の</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>短い動画。</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>作成:</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>Vistrel 開発者一同</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>キャプチャには、デジタルカメラのドライバーのインストールが必要です。</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>このソフトは、コンピューターのどのカメラでも使えます (カメラが</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>複数ある場合は、使用するカメラを既定のカメラに設定してください)。</translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>対応形式: *.bmp または *.avi ファイル。</translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>[設定] ボタン: 解像度と色深度を選べます。</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>静止画を撮った後で画像を保存できます。</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>画像を BMP ファイルに保存</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>動画の長さを選択 (秒)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>Vistrel のバージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>Vistrel のバージョン情報(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>カメラが見つかりません。カメラを接続するか、[設定] で [テスト画像] を選んでください。</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>カメラは別のプログラムで使用中です。</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>カメラの接続が切れました。</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>カメラから送られてくる形式は Vistrel で表示できません。</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>そこに書き込む権限がありません</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>ドライブ %1: はフォルダーに割り当てられていません</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>有効なファイル名ではありません</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>名前に改行などの制御文字が含まれています</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>%1 を保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>%1 を録画できませんでした: %2。</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>ごみ箱に書き込めません</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>ごみ箱のフォルダーが別のユーザーのものです</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>ごみ箱のフォルダーが通常のフォルダーではありません</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>ごみ箱に同じ名前のファイルが多すぎます</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>置き換えるファイルをごみ箱に移せませんでした（%1）</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>元のサイズに戻す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>カメラが見つかりません。カメラを接続するか、テスト画像を選んでください。</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>カメラは別のプログラムで使用中です。</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>カメラの接続が切れました。</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>カメラから表示できる画像形式が送られてきません。</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>カメラから映像が届きません。</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>カメラの映像を表示するには、インストールされていない GStreamer エレメントが必要です (%1)。</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>カメラから壊れた映像しか届きません。</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>ホワイトバランス、自動</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>ホワイトバランスを実行</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>赤バランス</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>青バランス</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>ゲイン、自動</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>電源周波数</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>色相、自動</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>ホワイトバランスの色温度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>逆光補正</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>明るさ、自動</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>カラーエフェクト</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>露出時間、絶対値</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>露出、可変フレームレート</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>自動露出、補正</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>パン、相対</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>チルト、相対</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>パン、リセット</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>チルト、リセット</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>パン、絶対</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>チルト、絶対</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>フォーカス、絶対</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>フォーカス、相対</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>フォーカス、連続自動</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>ズーム、絶対</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>ズーム、相対</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>ズーム、連続</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>絞り、絶対</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>絞り、相対</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>ワイドダイナミックレンジ</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>手ぶれ補正</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>ISO 感度</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>シーンモード</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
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
        <translation>自動</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動モード</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>マニュアルモード</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>シャッター優先モード</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>絞り優先モード</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>ビデオ形式 - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>カメラの形式(&amp;F):</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>フレームサイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>フレームレート(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>コピーするフレームの色深度(&amp;P):</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>カメラ本来のレート</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 フレーム/秒</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 ビット、トゥルーカラー</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 ビット、トゥルーカラー</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 ビット、ハイカラー</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 ビット、グレースケール</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 ビット、白黒</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>%1 キーで停止</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>録画中… %1 / %2 秒</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>録画中… %1 秒</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>カメラは別のプログラムで使用中です</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>カメラが接続されていません</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>録画を終了する手段がありません</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>録画が始まりませんでした</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>マイクがありません</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>カメラの映像を取り込めませんでした</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>録画中にカメラが停止しました</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>カメラから映像が届きません</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>ファイルを完成できませんでした</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>録画中にマイクが停止しました</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>録画に失敗しました</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>GStreamer エレメントがありません (%1)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>録画パイプラインが不完全です</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>録画パイプラインを組み立てられませんでした</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>録画できません: 録画先のファイルが指定されていません。</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>カメラから映像が届きませんでした</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>なし: カメラを選んでください</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>カメラ(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>既定値に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (未接続)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>ビデオソース - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>ビデオソース</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>カメラが接続されていません。</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>このカメラの設定はデスクトップ側で行います。</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>このカメラには変更できる設定がありません。</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>テスト画像</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>動くボール</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>カラーバー</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>砂嵐</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>市松模様</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>風車</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>左へスクロール</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>右へスクロール</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
</context>
</TS>
