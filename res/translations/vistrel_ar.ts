<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CSaveDlg</name>
    <message>
        <source>there is no picture to save</source>
        <translation>لا توجد صورة لحفظها</translation>
    </message>
    <message>
        <source>the picture is too large</source>
        <translation>الصورة كبيرة جدًا</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>لا توجد ذاكرة كافية</translation>
    </message>
    <message>
        <source>the picture could not be read</source>
        <translation>تعذّرت قراءة الصورة</translation>
    </message>
</context>
<context>
    <name>CTimeDlg</name>
    <message>
        <source>Your Video has filmed successfuly!
 It&apos;s in %1!</source>
        <extracomment>%1 is the movie&apos;s file. The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>تم تسجيل الفيديو بنجاح!
 وهو محفوظ في ‎%1‎.</translation>
    </message>
    <message>
        <source>Could not record the movie: no capture window could be made.</source>
        <translation>تعذّر تسجيل الفيديو: تعذّر إنشاء نافذة الالتقاط.</translation>
    </message>
    <message>
        <source>Could not record the movie.</source>
        <translation>تعذّر تسجيل الفيديو.</translation>
    </message>
</context>
<context>
    <name>CVistrelDlg</name>
    <message>
        <source>Error Cammera is not connected!</source>
        <extracomment>The English sentence has its mistakes; a translation need not.</extracomment>
        <translation>خطأ: الكاميرا غير متصلة!</translation>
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
        <translation>الاستخدام: vistrel [خيارات]

الخيارات:
  --nosplash          البدء دون صورة البداية
  --camera SOURCE     الكاميرا التي يستخدمها أول برنامج تشغيل: &apos;test&apos; لنمط
                      الاختبار المدمج (مع نغمة اختبار بدلًا من الميكروفون)،
                      أو جهاز مثل /dev/video2، أو اسم كاميرا يوفّرها PipeWire
  --drive X=DIR       ربط حرف القرص X بالمجلد DIR (القرص C: هو مجلد المنزل
                      ما لم يحدّد هذا الخيار أو VISTREL_DRIVE_C مجلدًا آخر)
  --help, -h          عرض هذه المساعدة والخروج
  --version           عرض الإصدار والخروج
</translation>
    </message>
    <message>
        <source>vistrel: --camera needs a source (&apos;test&apos; or a device)</source>
        <translation>vistrel: يحتاج الخيار --camera إلى مصدر (&apos;test&apos; أو جهاز)</translation>
    </message>
    <message>
        <source>vistrel: --drive needs a mapping such as C=/home/ana</source>
        <translation>vistrel: يحتاج الخيار --drive إلى ربط مثل C=/home/ana</translation>
    </message>
    <message>
        <source>vistrel: unknown option %1</source>
        <extracomment>%1 is the option as it was given.</extracomment>
        <translation>vistrel: خيار غير معروف %1</translation>
    </message>
    <message>
        <source>vistrel: cannot map drive %1</source>
        <extracomment>%1 is the mapping as it was given, such as D=/media/ana.</extracomment>
        <translation>vistrel: تعذّر ربط القرص %1</translation>
    </message>
    <message>
        <source>vistrel: no graphical display found (DISPLAY and WAYLAND_DISPLAY are not set); Vistrel needs a desktop session</source>
        <extracomment>DISPLAY and WAYLAND_DISPLAY are the names of environment variables.</extracomment>
        <translation>vistrel: لم يُعثر على شاشة رسومية (المتغيّران DISPLAY و WAYLAND_DISPLAY غير معيّنين)؛ يحتاج Vistrel إلى جلسة سطح مكتب</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for the others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Your Pictue...</source>
        <extracomment>The frame around the live picture. The English word is misspelt; a translation need not be.</extracomment>
        <translation>صورتك...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>VIDEO(*.avi)</source>
        <translation>فيديو(‎*.avi‎)</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Do you want to save this picture?</source>
        <translation>هل تريد حفظ هذه الصورة؟</translation>
    </message>
    <message>
        <source>If yes - Enter FULL path:</source>
        <translation>للحفظ - أدخل المسار الكامل:</translation>
    </message>
    <message>
        <source>Attention: If Only Name Is Given, The Pic. Will </source>
        <extracomment>This line and the next are one sentence, broken over two lines.</extracomment>
        <translation>تنبيه: إذا أُدخل اسم فقط، فستُحفظ الصورة </translation>
    </message>
    <message>
        <source>Be Saved in the Root of C:\</source>
        <translation>في جذر القرص ‎C:\‎.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Sec.</source>
        <extracomment>Short for seconds, after the movie length.</extracomment>
        <translation>ثانية</translation>
    </message>
    <message>
        <source>Please set the movie length:</source>
        <translation>حدّد مدة الفيديو:</translation>
    </message>
    <message>
        <source>Do you want to record sound as well?</source>
        <translation>هل تريد تسجيل الصوت أيضًا؟</translation>
    </message>
    <message>
        <source>I want sound in film.</source>
        <translation>فيديو مع الصوت.</translation>
    </message>
    <message>
        <source>Vistrel Version 1.0</source>
        <translation>Vistrel، النسخة 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>A small webcam tool:</source>
        <extracomment>This line and the next three are one sentence, one line each.</extracomment>
        <translation>أداة صغيرة لكاميرا الويب:</translation>
    </message>
    <message>
        <source>live picture, snapshots</source>
        <translation>صورة حية، ولقطات</translation>
    </message>
    <message>
        <source>as .bmp and short</source>
        <translation>بتنسيق ‎.bmp‎، ومقاطع فيديو</translation>
    </message>
    <message>
        <source>movies as .avi.</source>
        <translation>قصيرة بتنسيق ‎.avi‎.</translation>
    </message>
    <message>
        <source>Written by the</source>
        <extracomment>This line and the next are one sentence.</extracomment>
        <translation>كتبه</translation>
    </message>
    <message>
        <source>Vistrel developers.</source>
        <translation>مطوّرو Vistrel.</translation>
    </message>
    <message>
        <source>In order to capture you must have a digital camera driver installed on the computer.</source>
        <translation>لكي تتمكن من الالتقاط، يجب أن يكون برنامج تشغيل كاميرا رقمية مثبّتًا على الحاسوب.</translation>
    </message>
    <message>
        <source>This software can use any  camera that installed on the computer (if you have</source>
        <extracomment>This text and the next are one sentence, broken over two texts.</extracomment>
        <translation>يمكن لهذا البرنامج استخدام أي كاميرا مثبّتة على الحاسوب (إذا كان لديك</translation>
    </message>
    <message>
        <source>more than one camera, you need to set the chosen camera to be the default one). </source>
        <translation>أكثر من كاميرا، فعليك تعيين الكاميرا المختارة كاميرا افتراضية). </translation>
    </message>
    <message>
        <source>The supported formats are: *.bmp or *.avi files. </source>
        <translation>التنسيقات المدعومة: ملفات ‎*.bmp‎ أو ‎*.avi‎. </translation>
    </message>
    <message>
        <source>Settings button - Makes you able to choose your favorite resolution and pixels depth.</source>
        <translation>زر «الإعدادات» - يتيح لك اختيار الدقة وعمق البكسل اللذين تفضّلهما.</translation>
    </message>
    <message>
        <source>You can save a picture only after you take a snepshot.</source>
        <extracomment>The English &quot;snepshot&quot; is misspelt; a translation need not be.</extracomment>
        <translation>لا يمكنك حفظ صورة إلا بعد التقاط لقطة.</translation>
    </message>
    <message>
        <source>Vistrel</source>
        <extracomment>The main window&apos;s title, the program&apos;s name.</extracomment>
        <translation>Vistrel</translation>
    </message>
    <message>
        <source>Saving picture as Bitmap file</source>
        <translation>حفظ الصورة كملف BMP</translation>
    </message>
    <message>
        <source>Pick movie length (in seconds)</source>
        <translation>اختر مدة الفيديو (بالثواني)</translation>
    </message>
    <message>
        <source>About Vistrel</source>
        <translation>حول Vistrel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>&amp;About Vistrel...</source>
        <translation>حول Vistrel(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>No camera found. Connect one, or choose Test picture in Settings.</source>
        <extracomment>&quot;Test picture&quot; and &quot;Settings&quot; are the names of the camera source&apos;s entry and the button.</extracomment>
        <translation>لم يُعثر على كاميرا. صِل كاميرا، أو اختر «صورة اختبار» من «الإعدادات».</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>الكاميرا قيد الاستخدام من قِبل برنامج آخر.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>فُصلت الكاميرا.</translation>
    </message>
    <message>
        <source>The camera sends a format Vistrel cannot show.</source>
        <translation>ترسل الكاميرا تنسيقًا لا يستطيع Vistrel عرضه.</translation>
    </message>
</context>
<context>
    <name>platform::FileError</name>
    <message>
        <source>no error</source>
        <translation>لا يوجد خطأ</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>المجلد غير موجود</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>ليس لديك إذن بالكتابة هناك</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>drive %1: is not mapped to a folder</source>
        <extracomment>%1 is the drive&apos;s letter.</extracomment>
        <translation>القرص ‎%1:‎ غير مربوط بمجلد</translation>
    </message>
    <message>
        <source>that is not a valid file name</source>
        <translation>هذا ليس اسم ملف صالحًا</translation>
    </message>
    <message>
        <source>the name contains a line break or another control character</source>
        <translation>يحتوي الاسم على فاصل أسطر أو محرف تحكّم آخر</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <extracomment>%1 is the file, %2 why it could not be saved (&quot;the disk is full&quot;).</extracomment>
        <translation>تعذّر حفظ ‎%1‎: %2.</translation>
    </message>
    <message>
        <source>Could not record %1: %2.</source>
        <extracomment>%1 is the movie&apos;s file, %2 why it could not be recorded.</extracomment>
        <translation>تعذّر تسجيل ‎%1‎: %2.</translation>
    </message>
    <message>
        <source>it cannot be written to</source>
        <translation>لا يمكن الكتابة في سلة المهملات</translation>
    </message>
    <message>
        <source>its folder belongs to another user</source>
        <translation>مجلد سلة المهملات ملك لمستخدم آخر</translation>
    </message>
    <message>
        <source>its folder is not a plain folder</source>
        <translation>مجلد سلة المهملات ليس مجلدًا عاديًا</translation>
    </message>
    <message>
        <source>it holds too many files of that name</source>
        <translation>في سلة المهملات ملفات كثيرة جدًا بهذا الاسم</translation>
    </message>
    <message>
        <source>the file it would replace could not be put in the Trash (%1)</source>
        <extracomment>%1 says why the Trash could not keep the file.</extracomment>
        <translation>تعذّر نقل الملف الذي سيُستبدل إلى سلة المهملات (%1)</translation>
    </message>
</context>
<context>
    <name>platform::SystemMenu</name>
    <message>
        <source>&amp;Restore</source>
        <translation>استعادة(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>نقل(&amp;M)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>تصغير(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إغلاق(&amp;C)</translation>
    </message>
</context>
<context>
    <name>platform::videocap::CaptureWindow</name>
    <message>
        <source>No camera found. Connect one, or choose the test picture.</source>
        <translation>لم يُعثر على كاميرا. صِل كاميرا، أو اختر صورة الاختبار.</translation>
    </message>
    <message>
        <source>The camera is in use by another program.</source>
        <translation>الكاميرا قيد الاستخدام من قِبل برنامج آخر.</translation>
    </message>
    <message>
        <source>The camera was disconnected.</source>
        <translation>فُصلت الكاميرا.</translation>
    </message>
    <message>
        <source>The camera sends no picture format that can be shown.</source>
        <translation>لا ترسل الكاميرا أي تنسيق صورة يمكن عرضه.</translation>
    </message>
    <message>
        <source>The camera sends no pictures.</source>
        <translation>لا ترسل الكاميرا أي صور.</translation>
    </message>
    <message>
        <source>The camera&apos;s pictures need GStreamer elements that are not installed (%1).</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;jpegdec, videoconvert&quot;.</extracomment>
        <translation>تحتاج صور الكاميرا إلى عناصر GStreamer غير مثبّتة (‎%1‎).</translation>
    </message>
    <message>
        <source>The camera sends only damaged pictures.</source>
        <translation>لا ترسل الكاميرا إلا صورًا تالفة.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Controls</name>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبّع</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>درجة اللون</translation>
    </message>
    <message>
        <source>White Balance, Automatic</source>
        <translation>توازن اللون الأبيض، تلقائيًا</translation>
    </message>
    <message>
        <source>Do White Balance</source>
        <translation>ضبط توازن اللون الأبيض الآن</translation>
    </message>
    <message>
        <source>Red Balance</source>
        <translation>توازن الأحمر</translation>
    </message>
    <message>
        <source>Blue Balance</source>
        <translation>توازن الأزرق</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>التعريض</translation>
    </message>
    <message>
        <source>Gain, Automatic</source>
        <translation>الكسب، تلقائيًا</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>Horizontal Flip</source>
        <translation>قلب أفقي</translation>
    </message>
    <message>
        <source>Vertical Flip</source>
        <translation>قلب عمودي</translation>
    </message>
    <message>
        <source>Power Line Frequency</source>
        <translation>تردد التيار الكهربائي</translation>
    </message>
    <message>
        <source>Hue, Automatic</source>
        <translation>درجة اللون، تلقائيًا</translation>
    </message>
    <message>
        <source>White Balance Temperature</source>
        <translation>درجة حرارة توازن اللون الأبيض</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>الحدّة</translation>
    </message>
    <message>
        <source>Backlight Compensation</source>
        <translation>تعويض الإضاءة الخلفية</translation>
    </message>
    <message>
        <source>Brightness, Automatic</source>
        <translation>السطوع، تلقائيًا</translation>
    </message>
    <message>
        <source>Color Effects</source>
        <translation>تأثيرات الألوان</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>تدوير</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>التعريض التلقائي</translation>
    </message>
    <message>
        <source>Exposure Time, Absolute</source>
        <translation>زمن التعريض، قيمة مطلقة</translation>
    </message>
    <message>
        <source>Exposure, Dynamic Framerate</source>
        <translation>التعريض، معدل إطارات متغيّر</translation>
    </message>
    <message>
        <source>Auto Exposure, Bias</source>
        <translation>التعريض التلقائي، التعويض</translation>
    </message>
    <message>
        <source>Pan, Relative</source>
        <translation>التحريك الأفقي، قيمة نسبية</translation>
    </message>
    <message>
        <source>Tilt, Relative</source>
        <translation>الإمالة، قيمة نسبية</translation>
    </message>
    <message>
        <source>Pan, Reset</source>
        <translation>التحريك الأفقي، إعادة الضبط</translation>
    </message>
    <message>
        <source>Tilt, Reset</source>
        <translation>الإمالة، إعادة الضبط</translation>
    </message>
    <message>
        <source>Pan, Absolute</source>
        <translation>التحريك الأفقي، قيمة مطلقة</translation>
    </message>
    <message>
        <source>Tilt, Absolute</source>
        <translation>الإمالة، قيمة مطلقة</translation>
    </message>
    <message>
        <source>Focus, Absolute</source>
        <translation>التركيز البؤري، قيمة مطلقة</translation>
    </message>
    <message>
        <source>Focus, Relative</source>
        <translation>التركيز البؤري، قيمة نسبية</translation>
    </message>
    <message>
        <source>Focus, Automatic Continuous</source>
        <translation>التركيز البؤري، تلقائيًا باستمرار</translation>
    </message>
    <message>
        <source>Zoom, Absolute</source>
        <translation>التكبير، قيمة مطلقة</translation>
    </message>
    <message>
        <source>Zoom, Relative</source>
        <translation>التكبير، قيمة نسبية</translation>
    </message>
    <message>
        <source>Zoom, Continuous</source>
        <translation>التكبير، باستمرار</translation>
    </message>
    <message>
        <source>Iris, Absolute</source>
        <translation>فتحة العدسة، قيمة مطلقة</translation>
    </message>
    <message>
        <source>Iris, Relative</source>
        <translation>فتحة العدسة، قيمة نسبية</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>الخصوصية</translation>
    </message>
    <message>
        <source>Wide Dynamic Range</source>
        <translation>النطاق الديناميكي الواسع</translation>
    </message>
    <message>
        <source>Image Stabilization</source>
        <translation>تثبيت الصورة</translation>
    </message>
    <message>
        <source>ISO Sensitivity</source>
        <translation>حساسية ISO</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>وضع المشهد</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>50 Hz</source>
        <translation>50 هرتز</translation>
    </message>
    <message>
        <source>60 Hz</source>
        <translation>60 هرتز</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>الوضع التلقائي</translation>
    </message>
    <message>
        <source>Manual Mode</source>
        <translation>الوضع اليدوي</translation>
    </message>
    <message>
        <source>Shutter Priority Mode</source>
        <translation>وضع أولوية الغالق</translation>
    </message>
    <message>
        <source>Aperture Priority Mode</source>
        <translation>وضع أولوية فتحة العدسة</translation>
    </message>
</context>
<context>
    <name>platform::videocap::FormatDialog</name>
    <message>
        <source>Video Format - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>تنسيق الفيديو - %1</translation>
    </message>
    <message>
        <source>Camera &amp;format:</source>
        <translation>تنسيق الكاميرا(&amp;F):</translation>
    </message>
    <message>
        <source>Frame &amp;size:</source>
        <translation>حجم الإطار(&amp;S):</translation>
    </message>
    <message>
        <source>Frame &amp;rate:</source>
        <translation>معدل الإطارات(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Pixel depth of copied frames:</source>
        <translation>عمق البكسل للإطارات المنسوخة(&amp;P):</translation>
    </message>
    <message>
        <source>the camera&apos;s own rate</source>
        <translation>المعدل الخاص بالكاميرا</translation>
    </message>
    <message>
        <source>%1 frames a second</source>
        <extracomment>%1 is a number, such as 30 or 29.97.</extracomment>
        <translation>%1 إطار/ثانية</translation>
    </message>
    <message>
        <source>32 bits, true colour</source>
        <translation>32 بت، ألوان حقيقية</translation>
    </message>
    <message>
        <source>24 bits, true colour</source>
        <translation>24 بت، ألوان حقيقية</translation>
    </message>
    <message>
        <source>16 bits, high colour</source>
        <translation>16 بت، ألوان عالية</translation>
    </message>
    <message>
        <source>8 bits, grey</source>
        <translation>8 بت، تدرّج رمادي</translation>
    </message>
    <message>
        <source>1 bit, black and white</source>
        <translation>1 بت، أبيض وأسود</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Progress</name>
    <message>
        <source>Recording</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <source>Press %1 to stop</source>
        <extracomment>%1 is the key, such as Esc.</extracomment>
        <translation>اضغط %1 للإيقاف</translation>
    </message>
    <message>
        <source>Recording… %1 of %2 seconds</source>
        <translation>جارٍ التسجيل… الثانية %1 من %2</translation>
    </message>
    <message>
        <source>Recording… %1 seconds</source>
        <translation>جارٍ التسجيل… الثواني: %1</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Recorder</name>
    <message>
        <source>the camera is in use by another program</source>
        <translation>الكاميرا قيد الاستخدام من قِبل برنامج آخر</translation>
    </message>
    <message>
        <source>the camera is not connected</source>
        <translation>الكاميرا غير متصلة</translation>
    </message>
    <message>
        <source>it would have no end</source>
        <translation>لن يكون للتسجيل نهاية</translation>
    </message>
    <message>
        <source>the recorder did not start</source>
        <translation>لم يبدأ التسجيل</translation>
    </message>
    <message>
        <source>there is no microphone</source>
        <translation>لا يوجد ميكروفون</translation>
    </message>
    <message>
        <source>the camera&apos;s pictures could not be taken</source>
        <translation>تعذّر التقاط صور الكاميرا</translation>
    </message>
    <message>
        <source>the camera stopped during the recording</source>
        <translation>توقفت الكاميرا أثناء التسجيل</translation>
    </message>
    <message>
        <source>the camera sends no pictures</source>
        <translation>لا ترسل الكاميرا أي صور</translation>
    </message>
    <message>
        <source>the file was not finished</source>
        <translation>لم يكتمل الملف</translation>
    </message>
    <message>
        <source>the microphone stopped during the recording</source>
        <translation>توقف الميكروفون أثناء التسجيل</translation>
    </message>
    <message>
        <source>it failed</source>
        <translation>فشل التسجيل</translation>
    </message>
    <message>
        <source>GStreamer elements are missing (%1)</source>
        <extracomment>%1 names the missing GStreamer elements, such as &quot;avimux, wavenc&quot;.</extracomment>
        <translation>عناصر GStreamer مفقودة (‎%1‎)</translation>
    </message>
    <message>
        <source>the recorder is incomplete</source>
        <translation>سلسلة التسجيل غير مكتملة</translation>
    </message>
    <message>
        <source>the recorder could not be put together</source>
        <translation>تعذّر تركيب سلسلة التسجيل</translation>
    </message>
</context>
<context>
    <name>platform::videocap::Sequence</name>
    <message>
        <source>Could not record: no file was named for it.</source>
        <translation>تعذّر التسجيل: لم يُحدَّد ملف له.</translation>
    </message>
    <message>
        <source>the camera sent no pictures</source>
        <translation>لم ترسل الكاميرا أي صور</translation>
    </message>
</context>
<context>
    <name>platform::videocap::SourceDialog</name>
    <message>
        <source>None: choose one</source>
        <translation>لا شيء: اختر كاميرا</translation>
    </message>
    <message>
        <source>&amp;Camera:</source>
        <translation>الكاميرا(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>استعادة القيم الافتراضية(&amp;R)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>%1 (غير متصلة)</translation>
    </message>
    <message>
        <source>Video Source - %1</source>
        <extracomment>%1 is the camera&apos;s name.</extracomment>
        <translation>مصدر الفيديو - %1</translation>
    </message>
    <message>
        <source>Video Source</source>
        <translation>مصدر الفيديو</translation>
    </message>
    <message>
        <source>No camera is connected.</source>
        <translation>لا توجد كاميرا متصلة.</translation>
    </message>
    <message>
        <source>This camera&apos;s settings are made by the desktop.</source>
        <translation>يتولى سطح المكتب ضبط إعدادات هذه الكاميرا.</translation>
    </message>
    <message>
        <source>This camera has no settings to change.</source>
        <translation>لا توجد في هذه الكاميرا إعدادات يمكن تغييرها.</translation>
    </message>
</context>
<context>
    <name>platform::videocap::TestPattern</name>
    <message>
        <source>Test picture</source>
        <extracomment>The built-in camera&apos;s name, in the camera list and the dialogs&apos; titles.</extracomment>
        <translation>صورة اختبار</translation>
    </message>
    <message>
        <source>Moving ball</source>
        <translation>كرة متحركة</translation>
    </message>
    <message>
        <source>Colour bars</source>
        <translation>أشرطة ألوان</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>تشويش</translation>
    </message>
    <message>
        <source>Checkers</source>
        <translation>رقعة شطرنج</translation>
    </message>
    <message>
        <source>Pinwheel</source>
        <translation>دولاب هواء</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>تدرّج</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>ألوان</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>تمرير إلى اليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>تمرير إلى اليمين</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>الحركة</translation>
    </message>
</context>
</TS>
