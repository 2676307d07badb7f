// Cameras as a desktop has them, in the VM that run-cameras.sh starts: no
// camera at first, then vivid loaded (plugged in), pulled out through its
// Disconnect control, held by another program; a Motion-JPEG webcam
// (v4l2loopback, fed by feed-mjpeg.py) chosen in the source dialog, its
// frames recorded untouched, also when it falls behind its mode; movies as
// long as asked whatever the camera does; the choices kept between runs. Elsewhere these tests
// skip. They run in order.

#include <gtest/gtest.h>
#include <linux/videodev2.h>
#include <signal.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <functional>

#include "capture/Capture.h"
#include "mainwnd/VistrelDlg.h"
#include "platform/files/Paths.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/CaptureWindow.h"
#include "platform/videocap/cameras/Choices.h"
#include "platform/videocap/cameras/V4l2.h"
#include "platform/videocap/stream/Driver.h"
#include "res/Resources.h"
#include "snapshot/SaveDlg.h"
#include "tests/cameras/Helpers.h"
#include "tests/common/MainWindow.h"
#include "tests/common/OwnDataHome.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/common/TestApp.h"
#include "tests/videocap/Helpers.h"

using namespace platform;
using testing_videocap::WhenModal;
using videocap::DriverAt;

// Generous: the VM runs under emulation, some 30 times slower than a desktop.
// The time itself is measured in bench/cameras.
extern const int kSlowMs = 30000;

namespace {

// What the tests replace goes to a trash of their own.
const bool kOwnDataHome = UseOwnDataHome();

const bool kSetUp = ProgramSetUp([] {
    static TestApp app;
    SetResources(&VistrelResources());
    app.SetDialogBkColor(Rgb(50, 50, 200), Rgb(190, 190, 190));
});

const char* kNoCamera = "No camera found. Connect one, or choose Test picture in Settings.";
const char* kUnsupported = "The camera sends a format Vistrel cannot show.";
constexpr const char* kVividWebcam = "vivid n_devs=1 node_types=0x1 num_inputs=1 input_types=0";

QString Out(const QString& name) {
    return qEnvironmentVariable("FRAMES") + "/" + name;
}

// The feeder the VM started, by its process ids.
QStringList StartupFeeders() {
    QStringList pids;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("mjpeg-feed")) {
            pids << pid;
        }
    }
    return pids;
}

// Ends that feeder, and waits until it is gone.
void StopStartupFeeder() {
    for (const QString& pid : StartupFeeders()) {
        ::kill(pid.toInt(), SIGKILL);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return StartupFeeders().isEmpty(); }, kSlowMs));
}

QStringList FrameFiles() {
    QStringList files;
    for (const QString& f : QDir(qEnvironmentVariable("FRAMES")).entryList({"frame*.jpg"})) {
        files << Out(f);
    }
    return files;
}

// The webcam: v4l2loopback with a feeder of our own; null when it failed.
struct Webcam {
    QProcess feeder;
    QStringList faults;  // the feeder's options: --bad, --stall
    // Without a feeder the node is no camera; after vivid, it is the second.
    std::string node = "/dev/video1";
    // The node is made afresh for each feeder: once fed, v4l2loopback takes
    // no second writer.
    void Start(double realFps, const char* fourcc = "MJPG",
               const char* card = "Loopback MJPEG camera") {
        ASSERT_EQ(Sh(QString("rmmod v4l2loopback 2>/dev/null; modprobe v4l2loopback "
                             "exclusive_caps=1 'card_label=%1' && chmod 666 /dev/video*")
                         .arg(card)),
                  0);
        feeder.setProcessChannelMode(QProcess::ForwardedChannels);
        feeder.start("python3", QStringList{qEnvironmentVariable("FEEDER")} + faults +
                                    QStringList{QString::fromStdString(node), "1280", "720", fourcc,
                                                "30", QString::number(realFps)} +
                                    FrameFiles());
        ASSERT_TRUE(feeder.waitForStarted());
        // Python starts slowly in an emulated machine that others load too.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return v4l2::Probe(node) == v4l2::Availability::Ready ||
                       feeder.state() == QProcess::NotRunning;
            },
            3 * kSlowMs));
        ASSERT_EQ(v4l2::Probe(node), v4l2::Availability::Ready)
            << "the loopback node did not become a camera; its feeder "
            << (feeder.state() == QProcess::NotRunning ? "ended" : "runs");
    }
    void Stop() {
        if (feeder.state() != QProcess::NotRunning) {
            feeder.kill();
            feeder.waitForFinished();
        }
    }
    ~Webcam() { Stop(); }
};

std::string KeyOf(const char* card) {
    for (const videocap::Camera& c : videocap::Cameras()) {
        if (c.label.find(card) != std::string::npos) {
            return c.key;
        }
    }
    return {};
}

// Text-coloured pixels in the picture: the status line shows.
int TextPixels(CVistrelDlg& dlg) {
    const QImage shot = dlg.Widget()->grab().toImage();
    const Rect r = dlg.m_rcPicture;
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left + 10; x < r.right - 10; ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += c.red() > 150 && c.green() > 150 && c.blue() > 150 && c.blue() < 230;
        }
    }
    return n;
}

class Cameras : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("VISTREL_CAMERAS_VM")) {
            GTEST_SKIP() << "needs the camera VM: run through run-cameras.sh (ctest -R cameras)";
        }
    }
    static std::string Choices() { return Out("config/vistrel/vistrel.ini").toStdString(); }
    // A run of the program as it starts: the choices read, driver 0 afresh.
    static void NewRun(const std::string& choices) {
        videocap::KeepChoicesIn(choices);
        videocap::SetFirstDriverSource("");
        videocap::ResetDrivers();
    }
};

TEST_F(Cameras, NoCameraThenPluggedInPulledOutAndBusy) {
    StopStartupFeeder();
    ASSERT_EQ(Sh("rmmod v4l2loopback"), 0);
    ASSERT_TRUE(v4l2::CaptureNodes().empty());
    NewRun(Choices());
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitStatus(dlg, kNoCamera, 2000));
        QTest::qWait(200);
        EXPECT_GT(TextPixels(dlg), 100) << "the line is not in the picture";

        // Plugged in while waiting: live by itself.
        QElapsedTimer clock;
        clock.start();
        ASSERT_EQ(Sh(QString("modprobe ") + kVividWebcam + " && chmod 666 /dev/video*"), 0);
        ASSERT_TRUE(WaitLive(dlg));
        std::printf("[ time    ] plugged in to live picture: %lld ms\n", clock.elapsed());

        // Pulled out (vivid's Disconnect): it says so, and comes back alone.
        QProcess ctl;
        ctl.start("v4l2-ctl", {"-d", "/dev/video0", "-c", "disconnect=1"});
        ASSERT_TRUE(WaitStatus(dlg, kLost));
        ctl.waitForFinished();
        clock.restart();
        ASSERT_TRUE(WaitLive(dlg));
        std::printf("[ time    ] replugged to live picture: %lld ms\n", clock.elapsed());

        // Busy: another program streams from it.
        dlg.OnStop();
        ExpectInUseThenLive(dlg, "/dev/video0");
        dlg.OnStop();
    });
}

TEST_F(Cameras, ListedChosenInTheSourceDialogAndShown) {
    Webcam webcam;
    webcam.Start(30);
    std::vector<std::string> labels;
    for (const videocap::Camera& c : videocap::Cameras()) {
        labels.push_back(c.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"vivid", "Loopback MJPEG camera", "Test picture"}));

    WithMainWindow([&](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        ASSERT_EQ(DriverAt(0)->Name(), "vivid");
        QStringList titles, items;
        QString formats;
        WhenModal(
            [&](QWidget* source) {
                titles << source->windowTitle();
                auto* list = source->findChild<QComboBox*>("camera");
                ASSERT_TRUE(list);
                for (int i = 0; i < list->count(); ++i) {
                    items << list->itemText(i);
                }
                const int webcamAt = list->findText("Loopback MJPEG camera");
                list->setCurrentIndex(webcamAt);
                emit list->activated(webcamAt);
                titles << source->windowTitle();
                // The format dialog comes next, for the camera now chosen.
                WhenModal(
                    [&](QWidget* format) {
                        titles << format->windowTitle();
                        for (auto* combo : format->findChildren<QComboBox*>()) {
                            for (int i = 0; i < combo->count(); ++i) {
                                formats += combo->itemText(i) + ";";
                            }
                        }
                    },
                    200);
            },
            200);
        dlg.OnSettings();
        EXPECT_EQ(items, (QStringList{"vivid", "Loopback MJPEG camera", "Test picture"}));
        EXPECT_EQ(titles,
                  (QStringList{"Video Source - vivid", "Video Source - Loopback MJPEG camera",
                               "Video Format - Loopback MJPEG camera"}));
        EXPECT_TRUE(formats.contains("MJPG")) << formats.toStdString();
        EXPECT_TRUE(formats.contains("1280") && formats.contains("720")) << formats.toStdString();
        EXPECT_TRUE(formats.contains("30")) << formats.toStdString();

        // The live picture goes on from the webcam, nothing pressed.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                BITMAP bm{};
                return dlg.m_frame.GetSafeHandle() && dlg.m_frame.GetBitmap(&bm) &&
                       bm.bmWidth == 1280;
            },
            kSlowMs));
        dlg.OnSnapshot();
        const std::string bmp = Out("snap.bmp").toStdString();
        ASSERT_EQ(CSaveDlg::WriteBitmapFile(bmp.c_str(), dlg.m_hFrame, dlg.m_memDC.GetSafeHdc()),
                  S_OK);
        dlg.OnStop();
        // The quarters as the camera sent them: red, green, blue, white.
        const struct {
            int x, y;
            const char* colour;
        } quarters[] = {
            {320, 100, "red"}, {960, 100, "green"}, {320, 600, "blue"}, {960, 600, "white"}};
        for (const auto& q : quarters) {
            const QByteArray pixel = Output(
                "convert", {QString::fromStdString(bmp), "-format",
                            QString("%[fx:round(255*p{%1,%2}.r)],%[fx:round(255*p{%1,%2}.g)],"
                                    "%[fx:round(255*p{%1,%2}.b)]")
                                .arg(q.x)
                                .arg(q.y),
                            "info:"});
            const QList<QByteArray> rgb = pixel.split(',');
            ASSERT_EQ(rgb.size(), 3) << pixel.toStdString();
            const int want[3] = {
                q.colour == std::string("red") || q.colour == std::string("white") ? 255 : 0,
                q.colour == std::string("green") || q.colour == std::string("white") ? 255 : 0,
                q.colour == std::string("blue") || q.colour == std::string("white") ? 255 : 0};
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(rgb[i].toInt(), want[i], 40) << q.colour;
            }
        }
    });
    webcam.Stop();
}

QList<QByteArray> SentFrames() {
    QList<QByteArray> sent;
    for (const QString& f : FrameFiles()) {
        QFile file(f);
        if (file.open(QIODevice::ReadOnly)) {
            sent << file.readAll();
        }
    }
    return sent;
}

// What ffprobe says of a movie's picture.
struct Movie {
    QByteArray probe;  // all of it, for messages
    int packets = 0;
    double seconds = 0;
    double fps = 0;
};

Movie ProbeMovie(const QString& movie) {
    Movie m;
    m.probe =
        Output("ffprobe", {"-v", "error", "-select_streams", "v", "-count_packets", "-show_entries",
                           "stream=codec_name,nb_read_packets,duration,r_frame_rate", "-of",
                           "default=nw=1", movie});
    for (const QByteArray& line : m.probe.split('\n')) {
        if (line.startsWith("nb_read_packets=")) {
            m.packets = line.mid(16).toInt();
        } else if (line.startsWith("duration=")) {
            m.seconds = line.mid(9).toDouble();
        } else if (line.startsWith("r_frame_rate=")) {
            const QList<QByteArray> rate = line.mid(13).split('/');
            m.fps = rate.size() == 2 && rate[1].toDouble() > 0
                        ? rate[0].toDouble() / rate[1].toDouble()
                        : 0;
        }
    }
    return m;
}

// The movie's pictures as stored, one after the other.
QList<QByteArray> Packets(const QString& movie) {
    QDir(Out("packets")).removeRecursively();
    QDir().mkpath(Out("packets"));
    QList<QByteArray> packets;
    if (Sh("ffmpeg -v error -i " + movie + " -map 0:v -c copy -f image2 " +
           Out("packets/p%03d.jpg")) != 0) {
        return packets;
    }
    for (const QString& name : QDir(Out("packets")).entryList({"p*.jpg"})) {
        QFile file(Out("packets/" + name));
        packets << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return packets;
}

// A webcam's buffer may carry stale bytes after the picture's end, which stay
// as they came.
bool SentByTheCamera(const QByteArray& packet, const QList<QByteArray>& sent) {
    return std::any_of(sent.begin(), sent.end(),
                       [&](const QByteArray& s) { return packet.startsWith(s); });
}

// A recording from the webcam: its own JPEG frames, byte for byte, at the
// mode's rate for the seconds asked, also when it sends half as many.
struct RecordingCase {
    const char* name;
    double realFps;
    int minRepeats;  // pictures equal to the one before, at least
};

TEST_F(Cameras, RecordingsKeepTheWebcamsFramesAndTheTimeAsked) {
    // The emulated VM may fall behind even a camera that keeps its rate: no
    // bound on repeats for that row.
    const RecordingCase cases[] = {{"at its rate", 30, 0}, {"at half its rate", 15, 40}};
    const QList<QByteArray> sent = SentFrames();
    ASSERT_FALSE(sent.isEmpty());
    std::unique_ptr<Window> parent = testing_videocap::MakeParent();
    MapDrive('C', qEnvironmentVariable("FRAMES").toStdString());
    for (const RecordingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Webcam webcam;
        webcam.Start(c.realFps);
        ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Loopback")));
        Hwnd cap = testing_videocap::MakeCaptureWindow(*parent);
        CAPTUREPARMS parms;
        SendMessage(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        parms.fLimitEnabled = 1;
        parms.wTimeLimit = 3;
        ASSERT_EQ(SendMessage(cap, WM_CAP_DRIVER_CONNECT, 0, 0), 1);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return SendMessage(cap, WM_CAP_GRAB_FRAME, 0, 0); }, kSlowMs));
        SendMessage(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("C:\\MyVideo.avi"));
        SendMessage(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        EXPECT_EQ(SendMessage(cap, WM_CAP_SEQUENCE, 0, 0), 1);
        SendMessage(cap, WM_CAP_DRIVER_DISCONNECT, 0, 0);
        webcam.Stop();

        const QString movie = Out("MyVideo.avi");
        const Movie m = ProbeMovie(movie);
        EXPECT_TRUE(m.probe.contains("codec_name=mjpeg")) << m.probe.toStdString();
        EXPECT_TRUE(m.probe.contains("r_frame_rate=30/1")) << m.probe.toStdString();
        EXPECT_NEAR(m.packets, 90, 1);
        EXPECT_NEAR(m.seconds, 3.0, 1.0 / 30 + 1e-6);

        const QList<QByteArray> packets = Packets(movie);
        ASSERT_FALSE(packets.isEmpty());
        int repeats = 0;
        for (int i = 0; i < packets.size(); ++i) {
            EXPECT_TRUE(SentByTheCamera(packets[i], sent))
                << "picture " << i << " is no frame the camera sent";
            repeats += i > 0 && packets[i] == packets[i - 1];
        }
        EXPECT_GE(repeats, c.minRepeats);
        std::printf("[ frames  ] %s: %d of %d pictures repeat the one before\n", c.name, repeats,
                    m.packets);
    }
}

std::string g_error;
LRESULT OnError(Hwnd, int, const char* text) {
    g_error = text ? text : "";
    return 1;
}

// The movie lasts the time asked at the mode's rate whatever the camera does:
// raw frames the writer has no time for (the emulated machine is slow, and
// busier still with programs that spin), a webcam that stalls and comes back,
// a webcam that spoils frames. A slot with
// no good frame of its own repeats the picture before, the recording is a
// success, and the live picture goes on.
struct LengthCase {
    const char* name;
    const char* camera;  // part of its label
    int width, height;   // vivid's mode, YUYV at the fastest rate listed
    int busy;            // programs that keep the machine busy meanwhile
    QStringList faults;  // the webcam's
    int seconds;
    int minRun;  // equal pictures in a row, at least: the stall is in the movie
};

TEST_F(Cameras, MoviesLastTheTimeAskedWhateverTheCameraDoes) {
    const LengthCase cases[] = {
        {"raw vivid 640x480", "vivid", 640, 480, 0, {}, 8, 0},
        {"raw vivid 640x480, the machine busy", "vivid", 640, 480, 2, {}, 8, 0},
        // The feeder stalls a second after it is told, once a second is recorded.
        {"the webcam stalls for 3 s, 2 s in", "Loopback", 0, 0, 0, {"--stall", "1", "3"}, 8, 60},
        {"the webcam spoils 30 % of its frames", "Loopback", 0, 0, 0, {"--bad", "0.3"}, 6, 0},
    };
    const QList<QByteArray> sent = SentFrames();
    ASSERT_FALSE(sent.isEmpty());
    std::unique_ptr<Window> parent = testing_videocap::MakeParent();
    MapDrive('C', qEnvironmentVariable("FRAMES").toStdString());
    const QString movie = Out("MyVideo.avi");
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool webcam = c.camera != std::string("vivid");
        std::unique_ptr<Webcam> feeder;
        if (webcam) {
            feeder = std::make_unique<Webcam>();
            feeder->faults = c.faults;
            feeder->Start(30);
        }
        ASSERT_TRUE(videocap::ChooseCamera(KeyOf(c.camera)));
        videocap::Driver* d = DriverAt(0);
        ASSERT_TRUE(d);
        videocap::FrameRate rate{30, 1};
        if (!webcam) {
            bool listed = false;
            const std::uint32_t yuyv = videocap::Fourcc('Y', 'U', 'Y', 'V');
            for (const videocap::PixelFormat& f : d->Formats()) {
                for (const videocap::FrameSize& size : f.sizes) {
                    if (f.fourcc == yuyv && size.width == c.width && size.height == c.height &&
                        !size.rates.empty()) {
                        rate = size.rates.front();
                        listed = true;
                    }
                }
            }
            ASSERT_TRUE(listed) << "vivid lists no YUYV " << c.width << "x" << c.height;
            d->ChooseMode({yuyv, c.width, c.height, rate});
        }
        QFile::remove(movie);
        Hwnd cap = testing_videocap::MakeCaptureWindow(*parent);
        CAPTUREPARMS parms;
        SendMessage(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        parms.fLimitEnabled = 1;
        parms.wTimeLimit = c.seconds;
        g_error.clear();
        SendMessage(cap, WM_CAP_SET_CALLBACK_ERRORA, 0, LPARAM(CapErrorCallback(&OnError)));
        ASSERT_EQ(SendMessage(cap, WM_CAP_DRIVER_CONNECT, 0, 0), 1);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return SendMessage(cap, WM_CAP_GRAB_FRAME, 0, 0); }, kSlowMs));
        ASSERT_EQ(d->Mode()->rate, rate);
        SendMessage(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("C:\\MyVideo.avi"));
        SendMessage(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        // The stall is started from what the progress window shows: a second recorded.
        bool told = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* progress = QApplication::activeModalWidget();
            auto* bar = progress ? progress->findChild<QProgressBar*>() : nullptr;
            if (bar && bar->maximum() > 0 && bar->value() >= bar->maximum() / c.seconds) {
                told = ::kill(pid_t(feeder->feeder.processId()), SIGUSR1) == 0;
                watch.stop();
            }
        });
        if (c.faults.contains("--stall")) {
            watch.start(20);
        }
        std::vector<std::unique_ptr<QProcess>> busy;
        for (int i = 0; i < c.busy; ++i) {
            busy.push_back(std::make_unique<QProcess>());
            busy.back()->start("sh", {"-c", "while :; do :; done"});
        }
        EXPECT_EQ(SendMessage(cap, WM_CAP_SEQUENCE, 0, 0), 1) << g_error;
        for (const auto& p : busy) {
            p->kill();
            p->waitForFinished();
        }
        EXPECT_EQ(g_error, "");
        EXPECT_EQ(told, c.faults.contains("--stall"));
        watch.stop();

        // The live picture goes on, the webcam's still spoiling frames.
        const std::int64_t delivered = d->Counts().delivered;
        QElapsedTimer live;
        live.start();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                SendMessage(cap, WM_CAP_GRAB_FRAME, 0, 0);
                return d->Counts().delivered >= delivered + 10;
            },
            kSlowMs))
            << "the live picture stopped; " << d->Counts().delivered - delivered << " frames came";
        const qint64 liveMs = live.elapsed();
        SendMessage(cap, WM_CAP_DRIVER_DISCONNECT, 0, 0);
        feeder.reset();

        const Movie m = ProbeMovie(movie);
        EXPECT_NEAR(m.fps, rate.Fps(), 1e-3) << m.probe.toStdString();
        EXPECT_NEAR(m.packets, c.seconds * rate.Fps(), 1) << m.probe.toStdString();
        EXPECT_NEAR(m.seconds, c.seconds, 1 / rate.Fps() + 1e-6) << m.probe.toStdString();
        // Every picture decodes, and is one the camera sent.
        const QByteArray errors = Output("ffmpeg", {"-v", "error", "-i", movie, "-f", "null", "-"});
        EXPECT_TRUE(errors.isEmpty()) << errors.left(600).toStdString();
        const QList<QByteArray> packets = Packets(movie);
        int repeats = 0, run = 1, longest = packets.isEmpty() ? 0 : 1, foreign = 0;
        for (int i = 0; i < packets.size(); ++i) {
            foreign += webcam && !SentByTheCamera(packets[i], sent);
            if (i > 0 && packets[i] == packets[i - 1]) {
                ++repeats;
                longest = std::max(longest, ++run);
            } else {
                run = 1;
            }
        }
        EXPECT_EQ(foreign, 0) << "pictures that are no frame the camera sent";
        EXPECT_GE(longest, c.minRun);
        std::printf(
            "[ movie   ] %s: %d s asked at %.3g fps, %.3f s got, %d frames (%d repeat the "
            "one before, %d equal in a row at most, %d not the camera's); then 10 live "
            "frames in %lld ms\n",
            c.name, c.seconds, rate.Fps(), m.seconds, m.packets, repeats, longest, foreign,
            static_cast<long long>(liveMs));
    }
}

// Pulled out during a recording: what was recorded stays, playable, and the
// recording says the camera stopped.
TEST_F(Cameras, UnpluggedDuringARecording) {
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("vivid")));
    std::unique_ptr<Window> parent = testing_videocap::MakeParent();
    MapDrive('C', qEnvironmentVariable("FRAMES").toStdString());
    QFile::remove(Out("MyVideo.avi"));
    Hwnd cap = testing_videocap::MakeCaptureWindow(*parent);
    CAPTUREPARMS parms;
    SendMessage(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
    parms.fLimitEnabled = 1;
    parms.wTimeLimit = 8;
    SendMessage(cap, WM_CAP_SET_CALLBACK_ERRORA, 0, LPARAM(CapErrorCallback(&OnError)));
    ASSERT_EQ(SendMessage(cap, WM_CAP_DRIVER_CONNECT, 0, 0), 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return SendMessage(cap, WM_CAP_GRAB_FRAME, 0, 0); }, kSlowMs));
    SendMessage(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("C:\\MyVideo.avi"));
    SendMessage(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
    // Unplugged once the recording's progress shows a second recorded, however
    // long the start took.
    QProcess unplug;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const auto* bar = w->isVisible() ? w->findChild<QProgressBar*>() : nullptr;
            if (bar && bar->maximum() == 1000 && bar->value() >= 1000 / 8) {
                watch.stop();
                unplug.start("v4l2-ctl", {"-d", "/dev/video0", "-c", "disconnect=1"});
            }
        }
    });
    watch.start(50);
    EXPECT_EQ(SendMessage(cap, WM_CAP_SEQUENCE, 0, 0), 0);
    EXPECT_FALSE(watch.isActive()) << "the recording ended before it showed a second";
    watch.stop();
    unplug.waitForFinished();
    SendMessage(cap, WM_CAP_DRIVER_DISCONNECT, 0, 0);
    EXPECT_EQ(g_error, "Could not record " + Out("MyVideo.avi").toStdString() +
                           ": the camera stopped during the recording.");
    const QByteArray duration =
        Output("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of",
                           "default=nw=1:nk=1", Out("MyVideo.avi")});
    EXPECT_GT(duration.toDouble(), 0.5) << "no playable movie of what was recorded";
    EXPECT_LT(duration.toDouble(), 7.5);
}

// The choices of one run, in the next: as left, and when the file or the
// cameras changed in between.
TEST_F(Cameras, ChoicesKeptForTheNextRun) {
    // This run: vivid at 640x360 with its brightness changed, then the webcam
    // chosen.
    Webcam webcam;
    webcam.Start(30);
    const std::string file = Choices();
    NewRun(file);
    const std::string vivid = KeyOf("vivid");
    const std::string loopback = KeyOf("Loopback");
    ASSERT_TRUE(videocap::ChooseCamera(vivid));
    videocap::Driver* d = DriverAt(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return d->Connect(); }, kSlowMs))
        << "vivid did not come back after the unplug before";
    const videocap::VideoMode small{videocap::Fourcc('Y', 'U', 'Y', 'V'), 640, 360, {30, 1}};
    d->ChooseMode(small);
    ASSERT_TRUE(d->ChooseControl(V4L2_CID_BRIGHTNESS, 200));
    d->ChooseCopyDepth(24);
    d->Disconnect();
    ASSERT_TRUE(videocap::ChooseCamera(loopback));

    struct Row {
        const char* name;
        std::function<std::string()> prepare;  // the file the next run reads
        std::string chosen;                    // the camera behind driver 0 then
        bool kept;                             // vivid's choices apply
    };
    const auto edited = [&](const char* name, const QByteArray& text) {
        const std::string path = Out(name).toStdString();
        QFile f(QString::fromStdString(path));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    };
    const QByteArray group = QByteArray::fromStdString(videocap::ChoicesGroup(vivid));
    const Row rows[] = {
        {"as left", [&] { return file; }, loopback, true},
        {"damaged", [&] { return edited("damaged.ini", QByteArray("\0\xff[[camera=\n=\x01", 14)); },
         vivid, false},
        {"values no longer offered",
         [&] {
             return edited("edited.ini", "[General]\ncamera=" + QByteArray(vivid.c_str()) + "\n[" +
                                             group + "]\nname=" + QByteArray(vivid.c_str()) +
                                             "\nmode=YUYV 9999x9999 30/1\ndepth=12\n"
                                             "controls/980900=99999\n");
         },
         vivid, false},
        {"camera absent",
         [&] { return edited("absent.ini", "[General]\ncamera=v4l2:usb-gone|Gone camera\n"); },
         vivid, false},
        {"folder not writable", [] { return std::string("/proc/vistrel/vistrel.ini"); }, vivid,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(Sh("v4l2-ctl -d /dev/video0 -c brightness=128"), 0);
        NewRun(row.prepare());
        ASSERT_TRUE(DriverAt(0)) << "no camera for driver 0";
        EXPECT_EQ(videocap::ChosenCamera(), row.chosen);
        ASSERT_TRUE(videocap::ChooseCamera(vivid));
        d = DriverAt(0);
        ASSERT_TRUE(d->Connect());
        platform::Fd fd = v4l2::Open("/dev/video0");
        EXPECT_EQ(v4l2::GetControl(fd.get(), V4L2_CID_BRIGHTNESS), row.kept ? 200 : 128);
        EXPECT_EQ(d->Mode() == small, row.kept);
        EXPECT_EQ(d->CopyDepth(), row.kept ? 24 : 32);
        d->Disconnect();
    }
}

// Last: a webcam whose only format cannot be shown.
TEST_F(Cameras, AFormatThatCannotBeShownSaysSo) {
    NewRun("");
    Webcam webcam;
    webcam.Start(30, "H264", "Loopback H264 camera");
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Loopback")));
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        EXPECT_TRUE(WaitStatus(dlg, kUnsupported));
        dlg.OnStop();
    });
}

}  // namespace
