<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>没有可保存的图片</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>图片太大</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>无法读取图片</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>视频录制成功！
 已保存到 %1。</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>无法录制视频：无法创建捕获窗口。</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>无法录制视频。</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>错误：摄像头未连接！</translation>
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
        <translation>用法：vistrel [选项]

选项：
  --nosplash          启动时不显示启动画面
  --camera SOURCE     第一个驱动程序使用的摄像头：&apos;test&apos; 表示内置的
                      测试图案（以测试音作为麦克风），也可以是设备
                      （如 /dev/video2）或 PipeWire 提供的摄像头名称
  --drive X=DIR       将驱动器号 X 映射到文件夹 DIR（除非本选项或
                      VISTREL_DRIVE_C 另有指定，驱动器 C: 为您的主文件夹）
  --help, -h          显示此帮助并退出
  --version           显示版本并退出
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: --camera 需要一个源（&apos;test&apos; 或设备）</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: --drive 需要一个映射，例如 C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: 未知选项 %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: 无法映射驱动器 %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: 未找到图形显示（未设置 DISPLAY 和 WAYLAND_DISPLAY）；Vistrel 需要桌面会话</translation>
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
        <translation>退出</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>您的画面...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>视频(*.avi)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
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
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>要保存这张图片吗？</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>如果要保存，请输入完整路径：</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>注意：如果只输入文件名，图片将</translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>保存在 C:\ 的根目录下。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>秒</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>请设置视频长度：</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>是否同时录制声音？</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>视频中包含声音。</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>一个小巧的摄像头工具：</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>实时画面，.bmp 格式的</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>快照，以及 .avi 格式的</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>短视频。</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>Vistrel 开发者。</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>要进行捕获，计算机上必须安装数码摄像头的驱动程序。</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>本软件可以使用计算机上安装的任何摄像头（如果您有</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>多个摄像头，需要将选定的摄像头设为默认摄像头）。</translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>支持的格式：*.bmp 或 *.avi 文件。</translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>“设置”按钮：选择分辨率和像素深度。</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>只有在拍摄快照之后才能保存图片。</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>将图片保存为位图文件</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>选择视频长度（秒）</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>关于 Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>关于 Vistrel(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>未找到摄像头。请连接摄像头，或在“设置”中选择“测试图像”。</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>摄像头正被其他程序使用。</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>摄像头已断开连接。</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>摄像头发送的格式 Vistrel 无法显示。</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>没有错误</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>您没有在该位置写入的权限</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>驱动器 %1: 未映射到文件夹</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>这不是有效的文件名</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>名称中包含换行符或其他控制字符</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>无法录制 %1：%2。</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>无法写入回收站</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>回收站的文件夹属于另一个用户</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>回收站的文件夹不是普通文件夹</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>回收站中同名文件过多</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>要替换的文件无法移到回收站（%1）</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>未找到摄像头。请连接摄像头，或选择测试图像。</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>摄像头正被其他程序使用。</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>摄像头已断开连接。</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>摄像头没有发送任何可以显示的图像格式。</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>摄像头没有发送图像。</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>显示摄像头的图像需要尚未安装的 GStreamer 元素（%1）。</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>摄像头只发送损坏的图像。</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>白平衡，自动</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>执行白平衡</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>红色平衡</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>蓝色平衡</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>增益，自动</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>电源频率</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>色调，自动</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>白平衡色温</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>背光补偿</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>亮度，自动</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>色彩效果</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>曝光时间，绝对</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>曝光，动态帧率</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>自动曝光，补偿</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>平移，相对</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>俯仰，相对</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>平移，复位</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>俯仰，复位</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>平移，绝对</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>俯仰，绝对</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>对焦，绝对</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>对焦，相对</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>对焦，连续自动</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>变焦，绝对</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>变焦，相对</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>变焦，连续</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>光圈，绝对</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>光圈，相对</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>宽动态范围</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>图像防抖</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>场景模式</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>手动模式</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>快门优先模式</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>光圈优先模式</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>视频格式 - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>摄像头格式(&amp;F):</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>帧大小(&amp;S):</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>帧率(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>复制帧的像素深度(&amp;P):</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>摄像头自身的帧率</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>每秒 %1 帧</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 位，真彩色</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 位，真彩色</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 位，增强色</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 位，灰度</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 位，黑白</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>按 %1 停止</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>正在录制… %1 / %2 秒</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>正在录制… %1 秒</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>摄像头正被其他程序使用</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>摄像头未连接</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>录制将无法结束</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>录制未能开始</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>没有麦克风</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>无法获取摄像头的图像</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>摄像头在录制期间停止工作</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>摄像头没有发送图像</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>文件未能写完</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>麦克风在录制期间停止工作</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>录制失败</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>缺少 GStreamer 元素（%1）</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>录制管道不完整</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>无法组建录制管道</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>无法录制：未指定录制文件。</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>摄像头没有发送图像</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>无：请选择一个摄像头</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>摄像头(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>恢复默认值(&amp;R)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1（未连接）</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>视频源 - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>视频源</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>未连接摄像头。</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>此摄像头的设置由桌面环境管理。</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>此摄像头没有可更改的设置。</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>测试图像</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>移动的球</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>彩条</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪花</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>棋盘格</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>风车</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>图案</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
</context>
</TS>
