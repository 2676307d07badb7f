// Capture sequences on the test pattern (driver 0) and on cameras of our own
// making: the movie's lengths and streams as ffprobe and ffmpeg find them,
// recording beside the live picture, ending early, colour, and every failure
// leaving the previous movie alone.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>

#include "Movie.h"
#include "platform/toolkit/Window.h"
#include "platform/videocap/CaptureWindow.h"
#include "platform/videocap/recording/Sequence.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/TestPattern.h"
#include "tests/common/ScopedEnv.h"
#include "tests/common/SlowFlush.h"
#include "tests/common/TempFolder.h"
#include "tests/sound/PulseFixture.h"
#include "tests/videocap/Helpers.h"

using namespace platform;
using namespace testing_recording;
using videocap::DriverAt;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = std::make_unique<Window>();
        parent_->CreateEx(0, "parent", WS_POPUP, Rect{0, 0, 400, 300}, nullptr, 0);
        cap_ = MakeCaptureWindow();
    }
    void TearDown() override {
        parent_.reset();
        if (videocap::Driver* d = DriverAt(0)) {
            EXPECT_EQ(d->Connections(), 0);
        }
    }

    // Called again for a second window on the same parent, as the live picture's test does. The
    // window is bound to a driver later, by WM_CAP_DRIVER_CONNECT.
    Hwnd MakeCaptureWindow() {
        return capCreateCaptureWindowA("Capture Window", WS_CHILD | WS_DLGFRAME, 0, 0, 320, 240,
                                       parent_->GetSafeHwnd(), 1);
    }

    // What the program does for a recording, with the result it hands back.
    LRESULT Record(int seconds, bool sound, const char* file = "C:\\MyVideo.avi") {
        CAPTUREPARMS parms;
        SendMessage(cap_, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        parms.fLimitEnabled = 1;
        parms.wTimeLimit = std::uint32_t(seconds);
        parms.fCaptureAudio = sound;
        error_.Listen(cap_);
        SendMessage(cap_, WM_CAP_DRIVER_CONNECT, 0, 0);
        SendMessage(cap_, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM(file));
        SendMessage(cap_, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        const LRESULT done = SendMessage(cap_, WM_CAP_SEQUENCE, 0, 0);
        SendMessage(cap_, WM_CAP_STOP, 0, 0);
        SendMessage(cap_, WM_CAP_DRIVER_DISCONNECT, 0, 0);
        return done;
    }

    DriveC drive_;
    testing_videocap::CaptureError error_;  // told by the windows below
    std::unique_ptr<Window> parent_;
    Hwnd cap_;
};

// Checks a movie of `seconds` at `fps`, with sound at `rate` or none.
void ExpectMovie(const QString& path, double seconds, double fps, int rate) {
    // An ASSERT in here leaves this function, not the test that called it, so the caller's later
    // checks still run.
    std::optional<Movie> movie = Probe(path);
    ASSERT_TRUE(movie) << "ffprobe could not read " << path.toStdString();
    // One frame's time is the tolerance for the lengths: at 30 frames a second, about 0.033 s.
    const double frame = 1.0 / fps;
    EXPECT_EQ(movie->format, "avi");
    EXPECT_NEAR(movie->duration, seconds, frame);
    ASSERT_TRUE(movie->video);
    EXPECT_EQ(movie->video->codec, "mjpeg");
    EXPECT_NEAR(movie->video->duration, seconds, frame);
    // Two seconds at 30 frames a second should give 60 frames, with 59 and 61 accepted.
    EXPECT_NEAR(double(movie->video->frames), seconds * fps, 1.0);
    ASSERT_EQ(bool(movie->audio), rate > 0) << "an audio stream exactly when sound was asked";
    if (rate > 0) {
        EXPECT_EQ(movie->audio->codec, "pcm_s16le");
        EXPECT_EQ(movie->audio->sampleRate, rate);
        // Sound and pictures are compared with each other as well as with the length asked. For 60
        // frames at 44100 Hz the check below expects 88200 samples, give or take 1470.
        EXPECT_NEAR(movie->audio->duration, movie->video->duration, frame);
        // The sound is as long as the pictures, to the frame.
        EXPECT_NEAR(double(movie->audio->frames), movie->video->frames * rate / fps, rate * frame);
    }
}

struct LengthCase {
    int seconds;
    bool sound;
};

// The fixture joined with a parameter, so each length runs as a test with a fresh drive and
// window.
class Lengths : public SequenceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(Lengths, MovieHasTheAskedLengthAndSoundExactlyWhenAsked) {
    const LengthCase c = GetParam();
    ASSERT_EQ(Record(c.seconds, c.sound), 1) << error_.text;
    EXPECT_EQ(error_.id, 0) << "the last error cleared, none reported";
    ExpectMovie(drive_.Path("MyVideo.avi"), c.seconds, 30.0, c.sound ? 44100 : 0);
    EXPECT_EQ(drive_.Files(), QStringList{"MyVideo.avi"}) << "nothing left beside the movie";
    if (const std::optional<Movie> movie = Probe(drive_.Path("MyVideo.avi"));
        movie && movie->video) {
        std::printf("[ movie    ] %.3f s, %lld frames, %lld samples\n", movie->duration,
                    movie->video->frames, movie->audio ? movie->audio->frames : 0LL);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Lengths,
                         ::testing::Values(LengthCase{1, false}, LengthCase{1, true},
                                           LengthCase{7, false}, LengthCase{7, true}),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, hence the
                             // words: seven seconds with sound becomes 7sWithSound.
                             return std::to_string(info.param.seconds) + "s" +
                                    (info.param.sound ? "WithSound" : "Silent");
                         });

TEST_F(SequenceTest, EachRecordingPutsTheMovieItReplacesInTheTrash) {
    TempFolder home;
    ScopedEnv homeFolder("HOME", home.Path().c_str());
    ScopedEnv data("XDG_DATA_HOME", (home / "data").c_str());
    ASSERT_EQ(Record(1, false), 1) << error_.text;
    const QByteArray first = drive_.Read("MyVideo.avi");
    ASSERT_EQ(Record(2, false), 1) << error_.text;
    const QByteArray second = drive_.Read("MyVideo.avi");
    ASSERT_EQ(Record(1, false), 1) << error_.text;

    ExpectMovie(drive_.Path("MyVideo.avi"), 1, 30.0, 0);
    EXPECT_EQ(drive_.Files(), QStringList{"MyVideo.avi"});
    const std::string trash = home / "data/Trash";
    EXPECT_EQ(ReadFile(trash + "/files/MyVideo.avi"), first.toStdString());
    EXPECT_EQ(ReadFile(trash + "/files/MyVideo.2.avi"), second.toStdString());
    ExpectMovie(QString::fromStdString(trash + "/files/MyVideo.2.avi"), 2, 30.0, 0);
    const std::string path = "\nPath=" + drive_.Path("MyVideo.avi").toStdString() + "\n";
    for (const char* entry : {"/info/MyVideo.avi.trashinfo", "/info/MyVideo.2.avi.trashinfo"}) {
        EXPECT_NE(ReadFile(trash + entry).find(path), std::string::npos) << entry;
    }
}

// The movie is complete when the sequence returns; its windows paint while
// the disk flushes it, however long that takes.
TEST_F(SequenceTest, TheWindowsPaintWhileTheMovieIsFlushed) {
    parent_->ShowWindow(true);
    FlushWaitsForAPaint disk(parent_->Widget());
    ASSERT_EQ(Record(1, false), 1) << error_.text;
    EXPECT_GT(disk.Flushes(), 0);
    EXPECT_EQ(disk.FlushesWithoutAPaint(), 0) << "the window froze during the flush";
    ExpectMovie(drive_.Path("MyVideo.avi"), 1, 30.0, 0);
}

TEST_F(SequenceTest, RecordsWhileTheLivePictureRuns) {
    Hwnd live = MakeCaptureWindow();
    ASSERT_EQ(SendMessage(live, WM_CAP_DRIVER_CONNECT, 0, 0), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return SendMessage(live, WM_CAP_GRAB_FRAME, 0, 0) != 0; }));
    QTest::qWait(1500);  // the sound joins a stream well under way
    ASSERT_EQ(Record(2, true), 1) << error_.text;
    ExpectMovie(drive_.Path("MyVideo.avi"), 2, 30.0, 44100);
    // The live picture goes on, on the same stream.
    EXPECT_EQ(DriverAt(0)->Connections(), 1);
    EXPECT_TRUE(DriverAt(0)->Streaming());
    EXPECT_TRUE(SendMessage(live, WM_CAP_GRAB_FRAME, 0, 0));
    SendMessage(live, WM_CAP_DRIVER_DISCONNECT, 0, 0);
}

// The lines a window shows, one under the other.
QString Texts(const QWidget& window) {
    QString text;
    for (const auto* label : window.findChildren<QLabel*>()) {
        text += label->text() + "\n";
    }
    return text;
}

TEST_F(SequenceTest, AbortKeyOrStopEndsEarlyWithAPlayableMovieOfWhatWasRecorded) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "Esc" : "WM_CAP_STOP");
        // Once the progress window in front says a second or more of 7 is
        // recorded: Esc to it, or the message. The watch goes with this round,
        // whatever ends it, so it can never stop a later recording.
        const QRegularExpression progressLine(
            QStringLiteral("Recording\u2026 ([1-5]) of 7 seconds"));
        QString shown;
        int pressedAt = 0;  // the whole seconds recorded by then
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* progress = QApplication::activeModalWidget();
            const QString text = progress ? Texts(*progress) : QString();
            const QRegularExpressionMatch line = progressLine.match(text);
            if (!line.hasMatch()) {
                return;
            }
            watch.stop();
            shown = text;
            pressedAt = line.captured(1).toInt();
            if (key) {
                QTest::keyClick(progress, Qt::Key_Escape);
            } else {
                SendMessage(cap_, WM_CAP_STOP, 0, 0);
            }
        });
        watch.start(10);
        ASSERT_EQ(Record(7, true), 1) << error_.text;
        ASSERT_GT(pressedAt, 0) << "the progress window never said a second was recorded";
        EXPECT_TRUE(shown.contains("Press Esc to stop")) << shown.toStdString();
        std::optional<Movie> movie = Probe(drive_.Path("MyVideo.avi"));
        ASSERT_TRUE(movie);
        // What was recorded when it came, and little more: well short of 7 s.
        EXPECT_GT(movie->duration, pressedAt - 0.01);
        EXPECT_LT(movie->duration, pressedAt + 1.5);
        ExpectMovie(drive_.Path("MyVideo.avi"), movie->video->duration, 30.0, 44100);
    }
}

TEST_F(SequenceTest, ProgramThreadIsHeldButNoWindowTimerTicks) {
    int ticks = 0;
    struct Counting : Window {
        int* n;
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            if (m == WM_TIMER) {
                ++*n;
            }
            return Window::WindowProc(m, w, l);
        }
    };
    Counting counting;
    counting.n = &ticks;
    counting.CreateEx(0, "counting", WS_POPUP, Rect{0, 0, 50, 50}, nullptr, 0);
    counting.SetTimer(7, 20);
    QTest::qWait(100);
    ASSERT_GT(ticks, 0) << "the timer runs outside a recording";
    ticks = 0;
    ASSERT_EQ(Record(1, false), 1) << error_.text;
    EXPECT_EQ(ticks, 0) << "a handler ran during the recording";
    counting.KillTimer(7);
}

TEST_F(SequenceTest, WhiteStaysWhite) {
    videocap::Driver* d = DriverAt(0);
    d->SetControl(videocap::TestPatternDriver::kBrightness, 100);  // everything full white
    const LRESULT done = Record(1, false);
    d->ResetControls();
    ASSERT_EQ(done, 1) << error_.text;
    auto rgb = CentreOfFirstFrame(drive_.Path("MyVideo.avi"));
    ASSERT_TRUE(rgb);
    for (int v : *rgb) {
        EXPECT_GE(v, 250);
    }
}

TEST_F(SequenceTest, FailuresSaySoAndKeepTheOldMovie) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* file;
        std::string sentence;
    };
    const QString folder = drive_.Path("");
    const std::vector<Case> cases{
        {"missing folder", [] {}, "C:\\gone\\MyVideo.avi",
         "Could not save " + drive_.Path("gone/MyVideo.avi").toStdString() +
             ": the folder does not exist."},
        {"unmapped drive", [] {}, "Q:\\MyVideo.avi",
         "Could not save Q:\\MyVideo.avi: drive Q: is not mapped to a folder."},
        {"no camera",
         [this] {
             // A capture window that never connects: no driver number 99.
             cap_ = MakeCaptureWindow();
         },
         "C:\\MyVideo.avi",
         "Could not record " + drive_.Path("MyVideo.avi").toStdString() +
             ": the camera is not connected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drive_.Write("MyVideo.avi", "the old movie");
        c.arrange();
        LRESULT done = 0;
        if (std::string(c.name) == "no camera") {
            error_.Listen(cap_);
            SendMessage(cap_, WM_CAP_DRIVER_CONNECT, 99, 0);
            SendMessage(cap_, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM(c.file));
            done = SendMessage(cap_, WM_CAP_SEQUENCE, 0, 0);
        } else {
            done = Record(1, true, c.file);
        }
        EXPECT_EQ(done, 0);
        EXPECT_EQ(error_.text, c.sentence);
        EXPECT_NE(error_.id, 0);
        EXPECT_EQ(drive_.Read("MyVideo.avi"), "the old movie");
        EXPECT_EQ(drive_.Files(), QStringList{"MyVideo.avi"});
    }
}

// A small file system of its own, where the machine lets us mount one.
class SmallDisk {
public:
    SmallDisk() {
        // Mounting over the temporary folder takes root rights; any exit code but 0 counts as not
        // mounted, and the test then skips itself.
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs",
                                               QString::fromStdString(dir_.Path())}) == 0;
    }
    ~SmallDisk() {
        // This body runs before dir_ is destroyed, so the folder is unmounted by the time it is
        // removed. Where the mount failed there is nothing to undo.
        if (mounted_) {
            QProcess::execute("umount", {QString::fromStdString(dir_.Path())});
        }
    }
    bool Mounted() const { return mounted_; }
    QString Path(const QString& name) const {
        return QString::fromStdString(dir_ / name.toStdString());
    }

private:
    TempFolder dir_;
    bool mounted_ = false;
};

TEST_F(SequenceTest, FullDiskSaysSoAndKeepsTheOldMovie) {
    SmallDisk disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    }
    MapDrive('C', disk.Path("").toStdString());
    {
        QFile old(disk.Path("MyVideo.avi"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old movie");
    }
    EXPECT_EQ(Record(3, true), 0);
    EXPECT_EQ(error_.text,
              "Could not save " + disk.Path("MyVideo.avi").toStdString() + ": the disk is full.");
    QFile old(disk.Path("MyVideo.avi"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old movie");
    EXPECT_EQ(QDir(disk.Path("")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"MyVideo.avi"});
}

TEST_F(SequenceTest, AWriteErrorSaysItsCauseAndKeepsTheOldMovie) {
    TempFolder folder;
    MapDrive('C', folder.Path());
    WriteFile(folder / "MyVideo.avi", "the old movie");
    // Files may grow to 100 000 bytes: the movie stops well before its end.
    rlimit before;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 100000;
    auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const LRESULT done = Record(3, false);
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(done, 0);
    EXPECT_EQ(error_.text, "Could not save " + (folder / "MyVideo.avi") + ": file too large.");
    EXPECT_EQ(ReadFile(folder / "MyVideo.avi"), "the old movie");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"MyVideo.avi"});
}

// A camera of our own: the test pattern with what a test asks changed.
class TestCamera : public videocap::TestPatternDriver {
public:
    struct Options {
        // Motion-JPEG frames of this size at `quality`, as the camera encodes
        // them; raw frames when 0.
        int jpegWidth = 0;
        int jpegHeight = 0;
        int quality = 85;
        // How many frames it sends before it stops, as an unplugged camera
        // does; all of them when -1.
        int frames = -1;
        // Sees each frame as it leaves the camera, numbered from 0: it may
        // drop it or put another in its place.
        std::function<GstPadProbeReturn(int n, GstPadProbeInfo* info)> onFrame = {};
        // Its microphone; the test pattern's tone when none.
        std::function<gst::Element()> microphone = {};
    };
    explicit TestCamera(Options options) : options_(std::move(options)) {}

    std::vector<videocap::PixelFormat> Formats() override {
        if (!Jpeg()) {
            return TestPatternDriver::Formats();
        }
        return {{videocap::Fourcc('M', 'J', 'P', 'G'),
                 "Motion-JPEG",
                 {{options_.jpegWidth, options_.jpegHeight, {{30, 1}}}}}};
    }
    gst::Element MakeAudioSource() const override {
        return options_.microphone ? options_.microphone() : TestPatternDriver::MakeAudioSource();
    }

protected:
    std::vector<const char*> SourceFactories() const override {
        auto f = TestPatternDriver::SourceFactories();
        if (Jpeg()) {
            f.push_back("jpegenc");
        }
        return f;
    }
    std::vector<gst::Element> MakeSource(const videocap::VideoMode& mode) override {
        auto chain = TestPatternDriver::MakeSource(mode);
        if (options_.frames >= 0) {
            g_object_set(chain.front().get(), "num-buffers", options_.frames, nullptr);
        }
        if (Jpeg()) {
            gst::Element encoder = gst::Make("jpegenc");
            g_object_set(encoder.get(), "quality", options_.quality, nullptr);
            chain.push_back(encoder);
        }
        if (options_.onFrame) {
            gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(chain.back().get(), "src"));
            gst_pad_add_probe(
                pad.get(), GST_PAD_PROBE_TYPE_BUFFER,
                [](GstPad*, GstPadProbeInfo* info, gpointer self) {
                    auto* camera = static_cast<TestCamera*>(self);
                    return camera->options_.onFrame(camera->sent_++, info);
                },
                this, nullptr);
        }
        return chain;
    }

private:
    bool Jpeg() const { return options_.jpegWidth > 0; }

    const Options options_;
    std::atomic<int> sent_ = 0;
};

// A microphone from a PulseAudio server: by default the desktop's input on a
// desktop that has none.
std::function<gst::Element()> PulseMicrophone(std::string server = "unix:/nonexistent/pulse",
                                              std::string device = "") {
    return [server = std::move(server), device = std::move(device)] {
        gst::Element source = gst::Make("pulsesrc");
        if (source) {
            g_object_set(source.get(), "server", server.c_str(), nullptr);
            if (!device.empty()) {
                g_object_set(source.get(), "device", device.c_str(), nullptr);
            }
        }
        return source;
    };
}

// Connects the camera, records to MyVideo.avi on C: and disconnects again, without any capture
// window. The outcome converts to true for a success and otherwise carries the error and its
// sentence.
videocap::SequenceOutcome RecordFrom(videocap::Driver& camera, int seconds, bool sound) {
    CAPTUREPARMS parms;
    parms.fLimitEnabled = 1;
    parms.wTimeLimit = std::uint32_t(seconds);
    parms.fCaptureAudio = sound;
    // EXPECT and not ASSERT, because an ASSERT needs a function that returns nothing.
    EXPECT_TRUE(camera.Connect());
    videocap::Sequence sequence(&camera, parms, "C:\\MyVideo.avi", nullptr);
    videocap::SequenceOutcome outcome = sequence.Run();
    camera.Disconnect();
    return outcome;
}

TEST_F(SequenceTest, CameraJpegFramesGoIntoTheMovieUntouched) {
    std::set<gsize> sizes;  // of the JPEG frames the camera made
    std::mutex m;
    TestCamera camera({.jpegWidth = 640,
                       .jpegHeight = 480,
                       .quality = 40,
                       .onFrame = [&](int, GstPadProbeInfo* info) {
                           std::lock_guard lock(m);
                           sizes.insert(gst_buffer_get_size(GST_PAD_PROBE_INFO_BUFFER(info)));
                           return GST_PAD_PROBE_OK;
                       }});
    const videocap::SequenceOutcome outcome = RecordFrom(camera, 1, true);
    ASSERT_TRUE(outcome) << outcome.sentence;
    ExpectMovie(drive_.Path("MyVideo.avi"), 1, 30.0, 44100);
    const QByteArray packets =
        Tool("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "packet=size",
                         "-of", "csv=p=0", drive_.Path("MyVideo.avi")});
    const QList<QByteArray> lines = packets.trimmed().split('\n');
    ASSERT_GE(lines.size(), 29);
    std::lock_guard lock(m);
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(sizes.count(gsize(line.toLongLong())))
            << "a frame of " << line.toStdString() << " bytes the camera never made";
    }
}

TEST_F(SequenceTest, DeviceFailuresSaySoAndKeepTheOldMovie) {
    const std::string where = drive_.Path("MyVideo.avi").toStdString();
    {
        SCOPED_TRACE("no microphone");
        drive_.Write("MyVideo.avi", "the old movie");
        TestCamera camera({.microphone = PulseMicrophone()});
        const auto outcome = RecordFrom(camera, 2, true);
        EXPECT_EQ(outcome.error, videocap::SequenceError::NoMicrophone);
        EXPECT_EQ(outcome.sentence, "Could not record " + where + ": there is no microphone.");
        EXPECT_EQ(drive_.Read("MyVideo.avi"), "the old movie");
        EXPECT_EQ(drive_.Files(), QStringList{"MyVideo.avi"});
        // Without sound the same camera records.
        EXPECT_TRUE(RecordFrom(camera, 1, false));
    }
}

// Pulled out midway, a camera leaves the movie of what it sent, playable, and
// the recording says it stopped.
TEST_F(SequenceTest, CameraLostMidwayKeepsWhatWasRecorded) {
    const std::string where = drive_.Path("MyVideo.avi").toStdString();
    drive_.Write("MyVideo.avi", "the old movie");
    TestCamera camera({.frames = 30});  // a second, then no more
    const auto outcome = RecordFrom(camera, 3, true);
    EXPECT_EQ(outcome.error, videocap::SequenceError::CameraLost);
    EXPECT_EQ(outcome.sentence,
              "Could not record " + where + ": the camera stopped during the recording.");
    // What it sent once the recording had begun: up to its second of frames,
    // fewer on a busy machine, which may begin the recording late; its last
    // frame repeated up to where the sound had got when the loss was seen, a
    // frame or two later on a busy machine; never the three seconds asked.
    const double seconds = double(outcome.frames) / 30.0;
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 1.5);
    ExpectMovie(drive_.Path("MyVideo.avi"), seconds, 30.0, 44100);
    EXPECT_EQ(drive_.Files(), QStringList{"MyVideo.avi"});
}

// The md5 of each picture in the movie, in order.
QList<QByteArray> FrameSums(const QString& path) {
    QList<QByteArray> sums;
    // The streams are copied, not decoded, so the sums are of the JPEG data as stored, and a
    // repeated frame has exactly the sum of the one before.
    const QByteArray text = Tool(
        "ffmpeg", {"-v", "error", "-i", path, "-map", "0:v", "-c", "copy", "-f", "framemd5", "-"});
    for (const QByteArray& line : text.split('\n')) {
        // Lines with # are the header; in the others the sum is the last field after a comma.
        if (!line.startsWith('#') && !line.trimmed().isEmpty()) {
            sums << line.split(',').last().trimmed();
        }
    }
    return sums;
}

TEST_F(SequenceTest, ACameraThatFallsBehindStillFillsTheTimeAsked) {
    // Says 30 frames a second and sends 15, as a webcam in dim light does.
    TestCamera camera({.onFrame = [](int n, GstPadProbeInfo*) {
        return n % 2 ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
    }});
    const auto outcome = RecordFrom(camera, 2, true);
    ASSERT_TRUE(outcome) << outcome.sentence;
    ExpectMovie(drive_.Path("MyVideo.avi"), 2.0, 30.0, 44100);
    // Every other picture repeats the one before.
    const QList<QByteArray> sums = FrameSums(drive_.Path("MyVideo.avi"));
    int repeats = 0;
    for (qsizetype i = 1; i < sums.size(); ++i) {
        repeats += sums[i] == sums[i - 1];
    }
    EXPECT_NEAR(repeats, 30, 2);
}

// Every third JPEG frame spoilt: random bytes, cut short, or empty.
GstPadProbeReturn SpoilEveryThird(int n, GstPadProbeInfo* info) {
    if (n % 3 != 2) {
        return GST_PAD_PROBE_OK;
    }
    const gst::Buffer good = gst::Buffer::Adopt(GST_PAD_PROBE_INFO_BUFFER(info));  // replaced
    GstBuffer* bad = nullptr;
    switch (n / 3 % 3) {
        case 0: {
            std::vector<guint8> noise(4000);
            std::mt19937 random(n);
            for (guint8& b : noise) {
                b = guint8(random());
            }
            bad = gst_buffer_new_memdup(noise.data(), noise.size());
            break;
        }
        case 1:
            bad = gst_buffer_copy_region(good.get(), GST_BUFFER_COPY_ALL, 0,
                                         gst_buffer_get_size(good.get()) / 2);
            break;
        default:
            bad = gst_buffer_new();
            gst_buffer_copy_into(bad, good.get(), GST_BUFFER_COPY_METADATA, 0, 0);
            break;
    }
    GST_BUFFER_PTS(bad) = GST_BUFFER_PTS(good.get());
    GST_BUFFER_DURATION(bad) = GST_BUFFER_DURATION(good.get());
    GST_PAD_PROBE_INFO_DATA(info) = bad;
    return GST_PAD_PROBE_OK;
}

// Frames that cannot go into a movie, and a camera that pauses: a slot
// without a usable frame repeats the frame before, and the movie lasts what
// was asked, a success.
TEST_F(SequenceTest, StallsAndBadFramesAreFilledWithTheFrameBefore) {
    const struct {
        const char* name;
        TestCamera::Options camera;
    } rows[] = {
        {"a camera that sends nothing for two and a half seconds, from the second on",
         {.onFrame =
              [](int n, GstPadProbeInfo*) {
                  return n >= 30 && n < 105 ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
              }}},
        {"a third of the JPEG frames spoilt",
         {.jpegWidth = 320, .jpegHeight = 240, .onFrame = &SpoilEveryThird}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestCamera camera(row.camera);
        const auto outcome = RecordFrom(camera, 4, true);
        ASSERT_TRUE(outcome) << outcome.sentence;
        ExpectMovie(drive_.Path("MyVideo.avi"), 4.0, 30.0, 44100);
        // Every picture in the movie decodes.
        EXPECT_EQ(
            Tool("ffmpeg", {"-v", "error", "-i", drive_.Path("MyVideo.avi"), "-f", "null", "-"}),
            QByteArray());
    }
}

// A microphone whose server goes away (its stream ends) or hangs (its thread
// never comes back) midway: the movie of what was recorded is kept, its sound
// as long as its picture, and the recording says the microphone stopped.
class MicrophoneGate {
public:
    // Waits on the flag and not just on the signal, so a thread that comes after Open goes
    // straight through.
    void Hold() {
        std::unique_lock lock(m_);
        cv_.wait(lock, [this] { return open_; });
    }
    void Open() {
        std::lock_guard lock(m_);
        // The gate stays open from here on, for threads already waiting and for later ones.
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

enum class MicrophoneFault { Ends, Hangs };

// A tone that ends after a second, or whose thread the gate holds from then
// on; the gate outlives the microphone's pipeline.
std::function<gst::Element()> FailingMicrophone(MicrophoneFault fault,
                                                std::shared_ptr<MicrophoneGate> gate) {
    return [fault, gate = std::move(gate)] {
        gst::Element source = gst::Make("audiotestsrc");
        g_object_set(source.get(), "is-live", TRUE, "samplesperbuffer", 441, nullptr);
        if (fault == MicrophoneFault::Ends) {
            g_object_set(source.get(), "num-buffers", 100, nullptr);  // a second
            return source;
        }
        gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(source.get(), "src"));
        auto* state = new std::pair<std::shared_ptr<MicrophoneGate>, int>(gate, 0);
        gst_pad_add_probe(
            pad.get(), GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo*, gpointer data) {
                auto* s = static_cast<std::pair<std::shared_ptr<MicrophoneGate>, int>*>(data);
                if (++s->second > 100) {
                    s->first->Hold();
                }
                return GST_PAD_PROBE_OK;
            },
            state,
            [](gpointer data) {
                delete static_cast<std::pair<std::shared_ptr<MicrophoneGate>, int>*>(data);
            });
        return source;
    };
}

TEST_F(SequenceTest, AMicrophoneLostMidwayKeepsTheMovieOfWhatWasRecorded) {
    const std::string where = drive_.Path("MyVideo.avi").toStdString();
    for (const auto fault : {MicrophoneFault::Ends, MicrophoneFault::Hangs}) {
        SCOPED_TRACE(fault == MicrophoneFault::Ends ? "ends" : "hangs");
        drive_.Write("MyVideo.avi", "the old movie");
        auto gate = std::make_shared<MicrophoneGate>();
        TestCamera camera({.microphone = FailingMicrophone(fault, gate)});
        const auto outcome = RecordFrom(camera, 6, true);
        gate->Open();
        EXPECT_EQ(outcome.error, videocap::SequenceError::MicrophoneLost);
        EXPECT_EQ(outcome.sentence,
                  "Could not record " + where + ": the microphone stopped during the recording.");
        std::optional<Movie> movie = Probe(drive_.Path("MyVideo.avi"));
        ASSERT_TRUE(movie && movie->video && movie->audio);
        EXPECT_GT(movie->video->duration, 0.5);
        EXPECT_LT(movie->video->duration, 5.5);
        EXPECT_NEAR(movie->audio->duration, movie->video->duration, 1.0 / 30);
    }
}

// A machine too busy to run the camera's and the microphone's threads for
// two and a half seconds, a second and a half into the movie: both streams
// pause together and go on where they were, so the microphone has not
// stopped, and the movie lasts the time asked.
class BusyMachineCamera : public videocap::TestPatternDriver {
public:
    gst::Element MakeAudioSource() const override {
        gst::Element source = TestPatternDriver::MakeAudioSource();
        Hold(source, false);
        return source;
    }

protected:
    std::vector<gst::Element> MakeSource(const videocap::VideoMode& mode) override {
        auto chain = TestPatternDriver::MakeSource(mode);
        Hold(chain.front(), true);
        return chain;
    }

private:
    struct Freeze {
        std::mutex m;
        std::condition_variable cv;
        int frames = 0;
        std::optional<std::chrono::steady_clock::time_point> until;
    };
    // Each buffer of `source` waits out the freeze, which the camera's 45th
    // frame begins.
    void Hold(const gst::Element& source, bool camera) const {
        gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(source.get(), "src"));
        auto* hold = new std::pair<std::shared_ptr<Freeze>, bool>(freeze_, camera);
        gst_pad_add_probe(
            pad.get(), GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo*, gpointer data) {
                auto& [freeze, camera] =
                    *static_cast<std::pair<std::shared_ptr<Freeze>, bool>*>(data);
                std::unique_lock lock(freeze->m);
                if (camera && ++freeze->frames == 45) {
                    freeze->until =
                        std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
                }
                if (freeze->until) {
                    freeze->cv.wait_until(lock, *freeze->until);  // the freeze itself
                }
                return GST_PAD_PROBE_OK;
            },
            hold,
            [](gpointer data) {
                delete static_cast<std::pair<std::shared_ptr<Freeze>, bool>*>(data);  // made above
            });
    }

    std::shared_ptr<Freeze> freeze_ = std::make_shared<Freeze>();
};

TEST_F(SequenceTest, AMachineTooBusyToRunEitherStreamForAWhileShortensNoMovie) {
    BusyMachineCamera camera;
    const auto outcome = RecordFrom(camera, 5, true);
    ASSERT_TRUE(outcome) << outcome.sentence;
    ExpectMovie(drive_.Path("MyVideo.avi"), 5.0, 30.0, 44100);
}

// A real sound server that freezes or dies during a recording: the window's
// thread goes on, and the movie of what was recorded is kept, its sound as
// long as its picture.
TEST_F(SequenceTest, ASoundServerThatFreezesOrDiesMidwayKeepsTheMovie) {
    const std::string where = drive_.Path("MyVideo.avi").toStdString();
    for (const int signal : {SIGSTOP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        vtest::PulseServer server;
        ASSERT_TRUE(server.Start()) << server.Error();
        TestCamera camera(
            {.microphone = PulseMicrophone("unix:" + (server.Directory() / "native").string(),
                                           server.Sink() + ".monitor")});
        // Once the movie has more than a second, the server goes.
        const QString folder = QFileInfo(drive_.Path("MyVideo.avi")).absolutePath();
        bool signalled = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (const QFileInfo& f : QDir(folder).entryInfoList({".MyVideo.avi.unfinished-*"},
                                                                 QDir::Hidden | QDir::Files)) {
                if (!signalled && f.size() > 300'000) {
                    server.Signal(signal);
                    signalled = true;
                }
            }
        });
        watch.start(10);
        const auto outcome = RecordFrom(camera, 8, true);
        watch.stop();
        server.Signal(SIGCONT);
        EXPECT_TRUE(signalled) << "the recording never got under way";
        EXPECT_TRUE(outcome || outcome.error == videocap::SequenceError::MicrophoneLost)
            << outcome.sentence;
        if (!outcome) {
            EXPECT_EQ(outcome.sentence, "Could not record " + where +
                                            ": the microphone stopped during the recording.");
        }
        std::optional<Movie> movie = Probe(drive_.Path("MyVideo.avi"));
        ASSERT_TRUE(movie && movie->video && movie->audio) << "no movie was kept";
        EXPECT_GT(movie->video->duration, 0.5);
        EXPECT_NEAR(movie->audio->duration, movie->video->duration, 1.0 / 30);
        std::printf("[ movie    ] %s: %.2f s of pictures, %s\n", strsignal(signal),
                    movie->video->duration, outcome ? "a success" : outcome.sentence.c_str());
    }
}

// A sound server that takes the connection and never answers: the recording
// says there is no microphone, and the window's thread is never held for it.
TEST_F(SequenceTest, AHungSoundServerNeverHoldsTheWindow) {
    TempFolder dir;
    vtest::SilentServer server(dir / "native");
    ASSERT_TRUE(server.Listening());
    TestCamera camera({.microphone = PulseMicrophone("unix:" + (dir / "native"))});
    drive_.Write("MyVideo.avi", "the old movie");
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    const auto outcome = RecordFrom(camera, 2, true);
    EXPECT_EQ(outcome.error, videocap::SequenceError::NoMicrophone);
    EXPECT_EQ(drive_.Read("MyVideo.avi"), "the old movie");
    EXPECT_GT(ticks, 0) << "the window's thread waited for the sound server";
}

// The process ends during a recording (the toolkit does so when the display
// goes away): the movie of what was recorded is finished and kept first.
TEST_F(SequenceTest, AProcessThatEndsMidwayKeepsTheMovie) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test anew, with a drive of its own: it records into
    // the parent's folder, named here before it starts.
    constexpr const char* kFolder = "VISTREL_TEST_MOVIE_FOLDER";
    setenv(kFolder, QFileInfo(drive_.Path("MyVideo.avi")).absolutePath().toLocal8Bit(), 0);
    const QString folder = QString::fromLocal8Bit(getenv(kFolder));
    const QString path = folder + "/MyVideo.avi";
    EXPECT_EXIT(
        {
            // Ends the process once the movie has a second of pictures.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&folder] {
                for (const QFileInfo& f : QDir(folder).entryInfoList({".MyVideo.avi.unfinished-*"},
                                                                     QDir::Hidden | QDir::Files)) {
                    if (f.size() > 200'000) {
                        std::exit(1);
                    }
                }
            });
            watch.start(20);
            CAPTUREPARMS parms;
            parms.fLimitEnabled = 1;
            parms.wTimeLimit = 20;
            parms.fCaptureAudio = 1;
            videocap::Driver& camera = *DriverAt(0);
            camera.Connect();
            videocap::Sequence(&camera, parms, path.toStdString(), nullptr).Run();
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
    unsetenv(kFolder);  // the next round of a repeated run names its own folder
    std::optional<Movie> movie = Probe(path);
    ASSERT_TRUE(movie && movie->video && movie->audio) << "no movie was kept";
    EXPECT_GT(movie->video->duration, 0.5);
    EXPECT_LT(movie->video->duration, 19.0);
    EXPECT_NEAR(movie->audio->duration, movie->video->duration, 1.0 / 30);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"MyVideo.avi"});
}

}  // namespace
