// Cameras through the desktop's PipeWire, in the VM that run-pipewire.sh
// starts with a session bus, udev, PipeWire and WirePlumber: vivid (a V4L2
// device PipeWire offers as well) listed once and streamed through PipeWire,
// shared with a second program; cameras that PipeWire alone offers
// (pipewire_camera nodes, raw and Motion-JPEG) shown, snapped and recorded;
// a camera that lies about where its frames are; a stream that never gets a
// frame started and stopped again and again; a desktop camera stalling, going
// and coming back, and its node made anew, while live; a stream for a node
// that went never linked to another camera; the source dialog's list
// following desktop cameras, vivid held directly by another program,
// WirePlumber restarting, and PipeWire stopping and coming back, while live;
// the choice kept for the next run.
// With the Motion-JPEG loopback camera (a second VM), a device PipeWire
// offers but sends no frame of. Elsewhere these tests skip. They run in order.

#include <gtest/gtest.h>
#include <signal.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QVersionNumber>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "capture/Capture.h"
#include "mainwnd/VistrelDlg.h"
#include "platform/files/Paths.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/CaptureWindow.h"
#include "platform/videocap/cameras/V4l2.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/PipeWireDriver.h"
#include "res/Resources.h"
#include "tests/cameras/Helpers.h"
#include "tests/common/MainWindow.h"
#include "tests/common/ProgramSetUp.h"
#include "tests/videocap/Helpers.h"

using namespace platform;
using videocap::DriverAt;

// Generous: the VM runs under emulation. The times themselves are measured in
// bench/cameras.
extern const int kSlowMs = 60000;

QString Out(const QString& name) {
    return qEnvironmentVariable("OUT") + "/" + name;
}

namespace {

class TestApp : public Application {
public:
    bool Startup() override { return false; }
};

const bool kSetUp = ProgramSetUp([] {
    static TestApp app;
    SetResources(&VistrelResources());
    app.SetDialogBkColor(Rgb(50, 50, 200), Rgb(190, 190, 190));
});

// The version of `program` (pipewire, wireplumber) as its --version gives it.
std::string VersionOf(const QString& program) {
    const QByteArray linked = "Linked with lib" + program.toUtf8() + " ";
    for (const QByteArray& line : Output(program, {"--version"}).split('\n')) {
        if (line.startsWith(linked)) {
            return line.mid(linked.size()).trimmed().toStdString();
        }
    }
    return "of unknown version";
}

std::string PipeWireVersion() {
    return VersionOf("pipewire");
}

bool PipeWireOffersVivid() {
    return Output("pw-cli", {"ls", "Node"}).contains("v4l2_input.platform-vivid");
}

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const videocap::Camera& c : videocap::Cameras()) {
        labels.push_back(c.label);
    }
    return labels;
}

std::string KeyOf(const std::string& label) {
    for (const videocap::Camera& c : videocap::Cameras()) {
        if (c.label == label) {
            return c.key;
        }
    }
    return {};
}

// Frames keep coming to driver 0: the picture moves.
bool Moving() {
    videocap::Driver* d = DriverAt(0);
    const std::int64_t before = d ? d->Counts().sent : 0;
    return QTest::qWaitFor([&] { return d && d->Counts().sent >= before + 10; }, kSlowMs);
}

// The names of this process's threads. A pooled thread keeps the name of
// the task it ran last (GStreamer names a streaming thread after its element)
// while it waits for the next.
QStringList ThreadNames() {
    QStringList names;
    for (const QString& task :
         QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly)) {
            names << QString::fromUtf8(comm.readAll().trimmed());
        }
    }
    return names;
}

// The threads of this process whose names begin with `prefix`.
int Threads(const QString& prefix = "") {
    const QStringList names = ThreadNames();
    return int(std::count_if(names.begin(), names.end(),
                             [&](const QString& name) { return name.startsWith(prefix); }));
}

// A camera PipeWire alone offers: a camera node of pipewire_camera, hostile
// when `hostile` names how (PipeWireCamera.cpp).
struct DesktopCamera {
    QProcess source;
    QByteArray said;
    void Start(const QString& name, const QString& description, bool jpeg,
               const QString& hostile = "") {
        source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList args{name, description, jpeg ? "mjpg" : "yuy2", "320x240@30"};
        if (!hostile.isEmpty()) {
            args << hostile;
        }
        source.start(VISTREL_PIPEWIRE_CAMERA, args);
        ASSERT_TRUE(source.waitForStarted());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !KeyOf(description.toStdString()).empty() ||
                       source.state() == QProcess::NotRunning;
            },
            kSlowMs))
            << "the camera was not listed";
        ASSERT_NE(source.state(), QProcess::NotRunning) << "its source ended";
    }
    // What it said on its standard output so far.
    const QByteArray& Said() {
        source.waitForReadyRead(0);
        said += source.readAllStandardOutput();
        return said;
    }
    // How often its stream began: once, unless the consumer started anew.
    int TimesStreamed() { return int(Said().count("pipewire_camera: streaming")); }
    ~DesktopCamera() {
        source.kill();
        source.waitForFinished();
    }
};

class PipeWire : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("VISTREL_PIPEWIRE_VM")) {
            GTEST_SKIP() << "needs the camera VM with PipeWire: run through run-pipewire.sh";
        }
        ASSERT_TRUE(QTest::qWaitFor(PipeWireOffersVivid, kSlowMs)) << "PipeWire offers no vivid";
    }
};

TEST_F(PipeWire, VividListedOnceAndLiveThroughPipeWire) {
    NewRun("");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"vivid", "Test picture"}));
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        // The daemon holds the device; this process has it open only for
        // its settings, if at all.
        EXPECT_EQ(v4l2::Probe("/dev/video0"), v4l2::Availability::Busy);
        EXPECT_TRUE(v4l2::DescriptorsOn("/dev/video0").size() <= 1);
        // Modes come from the node, at the rate asked for: 640x480 at the
        // fastest rate up to 30 it lists (25 on Debian 12's vivid, 30 on 13's).
        const std::optional<videocap::VideoMode> mode = DriverAt(0)->Mode();
        ASSERT_TRUE(mode);
        videocap::FrameRate fastest;
        for (const videocap::PixelFormat& f : DriverAt(0)->Formats()) {
            for (const videocap::FrameSize& s : f.sizes) {
                for (const videocap::FrameRate& r : s.rates) {
                    if (f.fourcc == mode->fourcc && s.width == 640 && s.height == 480 &&
                        r.Fps() <= 30 && r.Fps() > fastest.Fps()) {
                        fastest = r;
                    }
                }
            }
        }
        EXPECT_GE(fastest.Fps(), 20) << "vivid lists 640x480 at 20 frames a second or more";
        EXPECT_EQ(mode->rate, fastest) << "640x480 at its fastest up to 30";
        const auto t0 = DriverAt(0)->Counts().sent;
        QTest::qWait(2000);
        const double fps = (DriverAt(0)->Counts().sent - t0) / 2.0;
        EXPECT_GT(fps, 10) << "not the first, slowest rate the node lists";
        dlg.OnStop();
    });
}

// The holder: a second program showing the same camera (the test below
// starts this binary again for it).
TEST_F(PipeWire, HolderProcess) {
    if (qEnvironmentVariableIsEmpty("VISTREL_PIPEWIRE_HOLDER")) {
        GTEST_SKIP() << "started by SharedWithAnotherProgram";
    }
    NewRun("");
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        ASSERT_TRUE(Moving());
        std::printf("holder: moving\n");
        std::fflush(stdout);
        QFile stop(Out("holder-stop"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stop.exists(); }, 10 * kSlowMs));
        EXPECT_TRUE(Moving()) << "the holder's picture stopped";
        dlg.OnStop();
    });
}

TEST_F(PipeWire, SharedWithAnotherProgram) {
    NewRun("");
    QFile::remove(Out("holder-stop"));
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        QProcess holder;
        holder.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VISTREL_PIPEWIRE_HOLDER", "1");
        holder.setProcessEnvironment(env);
        holder.start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=PipeWire.HolderProcess"});
        QByteArray said;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                said += holder.readAll();
                return said.contains("holder: moving") || holder.state() == QProcess::NotRunning;
            },
            3 * kSlowMs))
            << said.toStdString();
        ASSERT_TRUE(said.contains("holder: moving")) << said.toStdString();
        EXPECT_TRUE(Moving()) << "this program's picture stopped when the other one started";
        QFile(Out("holder-stop")).open(QIODevice::WriteOnly);
        ASSERT_TRUE(holder.waitForFinished(kSlowMs));
        said += holder.readAll();
        EXPECT_EQ(holder.exitCode(), 0) << said.toStdString();
        dlg.OnStop();
    });
}

// Shown, snapped and recorded: raw frames and Motion-JPEG ones, the latter
// recorded as they come.
// Records `seconds` from the capture window `cap`, what went wrong told to
// `error`.
LRESULT Record(Hwnd cap, int seconds, testing_videocap::CaptureError& error) {
    CAPTUREPARMS parms;
    SendMessage(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
    parms.fLimitEnabled = 1;
    parms.wTimeLimit = std::uint32_t(seconds);
    SendMessage(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
    QFile::remove(Out("MyVideo.avi"));
    SendMessage(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("C:\\MyVideo.avi"));
    error.Listen(cap);
    return SendMessage(cap, WM_CAP_SEQUENCE, 0, 0);
}

// How long a movie's picture lasts, as ffprobe reads it; 0 for none.
double MovieSeconds(const QString& file) {
    const QByteArray probe =
        Output("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries",
                           "stream=duration", "-of", "default=nw=1:nk=1", file});
    return probe.trimmed().toDouble();
}

// Until the picture moves again: after how long (-1: not within kSlowMs), and
// the longest time it stood still with nothing on the status line.
struct FrozenSpan {
    qint64 liveMs = -1;
    qint64 silentMs = 0;
};
FrozenSpan UntilMoving(CVistrelDlg& dlg) {
    FrozenSpan span;
    QElapsedTimer clock, since;
    clock.start();
    since.start();
    std::int64_t seen = DriverAt(0) ? DriverAt(0)->Counts().sent : 0;
    int moves = 0;
    while (clock.elapsed() < kSlowMs) {
        QTest::qWait(100);
        videocap::Driver* d = DriverAt(0);
        const std::int64_t sent = d && d->Streaming() ? d->Counts().sent : 0;
        if (!dlg.m_strStatus.empty() || sent != seen) {
            span.silentMs = std::max(span.silentMs, since.elapsed());
            since.restart();
        }
        moves = sent > seen && dlg.m_strStatus.empty() ? moves + 1 : 0;
        seen = sent;
        if (moves >= 10) {
            span.liveMs = clock.elapsed();
            return span;
        }
    }
    span.silentMs = std::max(span.silentMs, since.elapsed());
    return span;
}

// Starts `d`'s stream and stops it as soon as its source runs: a streaming
// thread of a pipewiresrc not `seen` before (each element has a name of its
// own; a pooled thread may still carry the name of one before).
enum class Round { Done, Refused, SourceNeverRan };
Round StartAndStop(videocap::Driver& d, QSet<QString>& seen) {
    if (!d.Connect()) {
        EXPECT_EQ(d.LastProblem(), videocap::Driver::Problem::Busy);
        return Round::Refused;
    }
    const auto runs = [&] {
        bool found = false;
        for (const QString& name : ThreadNames()) {
            if (name.startsWith("pipewiresrc") && !seen.contains(name)) {
                seen.insert(name);
                found = true;
            }
        }
        return found;
    };
    const bool ran = QTest::qWaitFor(runs, kSlowMs);
    d.Disconnect();
    return ran ? Round::Done : Round::SourceNeverRan;
}

// Starts and stops `d`'s stream a hundred times, each stop as soon as its
// source runs. A start is refused (busy) while the last stream still starting
// is let go of. For a source that answers, a refused start is tried again
// until it is taken, so that a hundred streams are made and freed, and the
// threads and descriptors come back to where they began. One that never
// answers keeps the driver busy for good with the stream it hangs in, whose
// threads and descriptors stay as they are.
void ExpectRestartsFreeAll(videocap::Driver& d, bool answers) {
    // GLib's spawner of its shared pools' threads comes with the first of
    // them and stays for the process's life.
    const auto lasting = [] { return Threads() - Threads("pool-spawner"); };
    const int threads = lasting();
    const int descriptors = testing_videocap::OpenDescriptors();
    const std::string kinds = testing_videocap::DescriptorKinds();
    const QStringList names = ThreadNames();
    QSet<QString> seen(names.begin(), names.end());
    int atTen = 0, descriptorsAtTen = 0, refused = 0;
    constexpr int kRestarts = 100;
    for (int round = 0; round < kRestarts; ++round) {
        Round done;
        QElapsedTimer busy;
        busy.start();
        while ((done = StartAndStop(d, seen)) == Round::Refused) {
            ++refused;
            QTest::qWait(20);
            if (!answers) {
                break;  // a round later
            }
            ASSERT_LT(busy.elapsed(), kSlowMs)
                << "round " << round << ": the last stream is not let go of";
        }
        ASSERT_NE(done, Round::SourceNeverRan) << "round " << round;
        if (round == 9) {
            atTen = Threads();
            descriptorsAtTen = testing_videocap::OpenDescriptors();
        }
    }
    std::printf(
        "%d restarts (%d refused): %d threads (%d after 10, %d before), %d descriptors "
        "(%d after 10, %d before)\n",
        kRestarts, refused, Threads(), atTen, threads, testing_videocap::OpenDescriptors(),
        descriptorsAtTen, descriptors);
    // The last one let go of may still be on its way out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Threads() <= atTen; }, kSlowMs))
        << "the threads grow with the restarts: " << Threads() << ", " << atTen
        << " after 10: " << ThreadNames().join(", ").toStdString();
    if (answers) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return lasting() <= threads; }, kSlowMs))
            << lasting() << " threads, " << threads
            << " before: " << ThreadNames().join(", ").toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return testing_videocap::OpenDescriptors() <= descriptors; }, kSlowMs))
            << testing_videocap::DescriptorKinds() << "; before: " << kinds;
    } else {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return testing_videocap::OpenDescriptors() <= descriptorsAtTen; }, kSlowMs))
            << "the descriptors grow with the restarts: " << testing_videocap::DescriptorKinds()
            << "; " << descriptorsAtTen << " after 10";
    }
    std::printf("then %d threads, %d descriptors: %s\n", Threads(),
                testing_videocap::OpenDescriptors(), testing_videocap::DescriptorKinds().c_str());
}

struct DesktopCase {
    const char* name;
    bool jpeg;
    const char* codec;
};

TEST_F(PipeWire, ACameraOnlyPipeWireOffers) {
    const DesktopCase cases[] = {{"raw", false, "codec_name=mjpeg"},
                                 {"Motion-JPEG", true, "codec_name=mjpeg"}};
    testing_videocap::CaptureError error;
    std::unique_ptr<Window> parent = testing_videocap::MakeParent();
    MapDrive('C', qEnvironmentVariable("OUT").toStdString());
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun("");
        DesktopCamera camera;
        const QString description = QString("Desktop camera %1").arg(c.name);
        camera.Start(QString("desktop-cam-%1").arg(c.jpeg ? "jpeg" : "raw"), description, c.jpeg);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_EQ(Labels(),
                  (std::vector<std::string>{"vivid", description.toStdString(), "Test picture"}));
        ASSERT_TRUE(videocap::ChooseCamera(KeyOf(description.toStdString())));
        EXPECT_TRUE(DriverAt(0)->SettingsByDesktop());
        EXPECT_TRUE(DriverAt(0)->Controls().empty());
        Hwnd cap = testing_videocap::MakeCaptureWindow(*parent);
        ASSERT_EQ(SendMessage(cap, WM_CAP_DRIVER_CONNECT, 0, 0), 1);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return SendMessage(cap, WM_CAP_GRAB_FRAME, 0, 0); }, kSlowMs));
        const QImage frame = DriverAt(0)->Grab().Image();
        EXPECT_EQ(frame.size(), QSize(320, 240));
        EXPECT_EQ(DriverAt(0)->FramesEncoded(), c.jpeg);
        ASSERT_TRUE(QTest::qWaitFor([] { return DriverAt(0)->Counts().sent >= 10; }, kSlowMs))
            << "the camera stopped sending";

        CAPTUREPARMS parms;
        SendMessage(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        parms.fLimitEnabled = 1;
        parms.wTimeLimit = 3;
        SendMessage(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
        QFile::remove(Out("MyVideo.avi"));
        SendMessage(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("C:\\MyVideo.avi"));
        error.Listen(cap);
        const int streamed = camera.TimesStreamed();
        EXPECT_EQ(SendMessage(cap, WM_CAP_SEQUENCE, 0, 0), 1) << error.text;
        EXPECT_EQ(camera.TimesStreamed(), streamed) << "the stream began anew for the movie";
        SendMessage(cap, WM_CAP_DRIVER_DISCONNECT, 0, 0);
        const QByteArray probe =
            Output("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries",
                               "stream=codec_name,duration,r_frame_rate", "-of", "default=nw=1",
                               Out("MyVideo.avi")});
        EXPECT_TRUE(probe.contains("r_frame_rate=30/1")) << probe.toStdString();
        double seconds = 0;
        for (const QByteArray& line : probe.split('\n')) {
            if (line.startsWith("duration=")) {
                seconds = line.mid(9).toDouble();
            }
        }
        EXPECT_NEAR(seconds, 3.0, 1.0 / 30 + 1e-6) << probe.toStdString();
    }
}

// A camera that says its frames lie past its buffers' memory: those are
// dropped before anything reads them, the picture and a movie go on with the
// good ones; one that sends only such buffers is named on the status line.
struct HostileCase {
    const char* mode;
    bool jpeg;
};

TEST_F(PipeWire, ACameraLyingAboutItsBuffersCrashesNothing) {
    const HostileCase cases[] = {{"past", false}, {"overrun", true}, {"far", false}};
    MapDrive('C', qEnvironmentVariable("OUT").toStdString());
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.mode);
        NewRun("");
        DesktopCamera camera;
        const QString description = QString("Hostile camera %1").arg(c.mode);
        camera.Start(QString("hostile-%1").arg(c.mode), description, c.jpeg, c.mode);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(videocap::ChooseCamera(KeyOf(description.toStdString())));
        WithMainWindow([&](CVistrelDlg& dlg) {
            dlg.OnPreview();
            ASSERT_TRUE(WaitLive(dlg));
            EXPECT_TRUE(Moving());
            EXPECT_TRUE(QTest::qWaitFor([] { return DriverAt(0)->Counts().bad > 0; }, kSlowMs));
            Hwnd cap = testing_videocap::MakeCaptureWindow(dlg);
            ASSERT_EQ(SendMessage(cap, WM_CAP_DRIVER_CONNECT, 0, 0), 1);
            testing_videocap::CaptureError error;
            EXPECT_EQ(Record(cap, 3, error), 1) << error.text;
            SendMessage(cap, WM_CAP_DRIVER_DISCONNECT, 0, 0);
            EXPECT_NEAR(MovieSeconds(Out("MyVideo.avi")), 3.0, 1.0 / 30 + 1e-6);
            EXPECT_TRUE(Moving());
            dlg.OnStop();
        });
    }
    NewRun("");
    DesktopCamera camera;
    camera.Start("hostile-only", "Hostile camera only", false, "only");
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Hostile camera only")));
    WithMainWindow([&](CVistrelDlg& dlg) {
        dlg.OnPreview();
        EXPECT_TRUE(WaitStatus(dlg, kDamaged));
        EXPECT_TRUE(DriverAt(0)->Streaming()) << "a camera that sends is not busy";
        dlg.OnStop();
    });
}

// A stream that never gets a frame, started and stopped a hundred times:
// each stop frees all its start made.
TEST_F(PipeWire, EveryRestartOfAStreamWithoutFramesFreesAll) {
    DesktopCamera camera;
    camera.Start("silent-cam", "Silent camera", false, "silent");
    if (HasFatalFailure()) {
        return;
    }
    NewRun("");
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Silent camera")));
    videocap::Driver* d = DriverAt(0);
    ExpectRestartsFreeAll(*d, true);
}

// WirePlumber alone restarting while live, which takes the links it made:
// the picture is back by itself, and while it is frozen the status line says
// why; the cameras are listed as before. Vivid's node goes and comes with it;
// a desktop camera's stays, or is made anew where the link WirePlumber 0.5
// makes again fails.
TEST_F(PipeWire, WirePlumberRestartsWhileLive) {
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "a desktop camera" : "vivid");
        NewRun("");
        DesktopCamera camera;
        if (desktop) {
            camera.Start("wp-cam", "Camera across WirePlumber", false);
            if (HasFatalFailure()) {
                return;
            }
            ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Camera across WirePlumber")));
        }
        WithMainWindow([](CVistrelDlg& dlg) {
            dlg.OnPreview();
            ASSERT_TRUE(WaitLive(dlg));
            ASSERT_TRUE(Moving());
            const std::vector<std::string> listed = Labels();
            ASSERT_EQ(
                Sh("pkill -TERM -x wireplumber; while pgrep -x wireplumber; do sleep 0.1; done"),
                0);
            ASSERT_EQ(Sh("bash \"$VISTREL_PIPEWIRE_SESSION\""), 0);
            const FrozenSpan frozen = UntilMoving(dlg);
            std::printf(
                "after WirePlumber's restart: live again in %.1f s, frozen without a "
                "word for at most %.1f s\n",
                frozen.liveMs / 1000.0, frozen.silentMs / 1000.0);
            EXPECT_GE(frozen.liveMs, 0) << "not live again by itself";
            EXPECT_LT(frozen.silentMs, kSlowMs / 4) << "frozen without a word";
            EXPECT_EQ(Labels(), listed);
            dlg.OnStop();
        });
    }
}

// A camera service making its camera's node anew while live (the same name,
// a new serial), as one does when its stream failed: the picture follows to
// the new node by itself, and the camera is listed once, as the daemon has it.
TEST_F(PipeWire, ADesktopCameraMadeAnewIsFollowedWhileLive) {
    DesktopCamera camera;
    camera.Start("anew-cam", "Camera made anew", false);
    if (HasFatalFailure()) {
        return;
    }
    NewRun("");
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Camera made anew")));
    WithMainWindow([&](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        ASSERT_TRUE(Moving());
        const int streamed = camera.TimesStreamed();
        ASSERT_EQ(::kill(pid_t(camera.source.processId()), SIGUSR1), 0);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return camera.Said().contains("pipewire_camera: connected again"); }, kSlowMs));
        const FrozenSpan frozen = UntilMoving(dlg);
        std::printf(
            "after its node was made anew: live again in %.1f s, frozen without a word for at "
            "most %.1f s\n",
            frozen.liveMs / 1000.0, frozen.silentMs / 1000.0);
        EXPECT_GE(frozen.liveMs, 0) << "not live again by itself";
        EXPECT_LT(frozen.silentMs, kSlowMs / 4) << "frozen without a word";
        EXPECT_GT(camera.TimesStreamed(), streamed) << "not streaming from the new node";
        EXPECT_EQ(Labels(),
                  (std::vector<std::string>{"vivid", "Camera made anew", "Test picture"}));
        dlg.OnStop();
    });
}

// A stream for a node that went, in a mode vivid streams too: the daemon
// never links it to vivid (its default camera) instead; it ends.
TEST_F(PipeWire, AStreamForANodeThatWentShowsNoOtherCamera) {
    NewRun("");
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("vivid")));
    const std::optional<videocap::VideoMode> vividMode = DriverAt(0)->Mode();
    ASSERT_TRUE(vividMode);
    std::optional<videocap::PipeWireNode> node;
    {
        DesktopCamera camera;
        camera.Start("gone-cam", "Camera that went", false);
        if (HasFatalFailure()) {
            return;
        }
        videocap::PipeWireCameras cameras(nullptr);
        node = cameras.Named("gone-cam");
        ASSERT_TRUE(node);
    }
    const auto listed = [] { return Output("pw-cli", {"ls", "Node"}).contains("gone-cam"); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !listed(); }, kSlowMs));
    const std::vector<gst::Element> source = videocap::MakePipeWireSource(*node, *vividMode);
    gst::Element sink = gst::Make("fakesink");
    ASSERT_TRUE(source.size() == 2 && source[0] && source[1] && sink);
    gst::Element pipeline = gst::Sink(gst_pipeline_new(nullptr));
    // The bin takes references of its own.
    gst_bin_add_many(GST_BIN(pipeline.get()), source[0].get(), source[1].get(), sink.get(),
                     nullptr);
    ASSERT_TRUE(gst_element_link_many(source[0].get(), source[1].get(), sink.get(), nullptr));
    auto frames = std::make_shared<std::atomic<int>>(0);
    const gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(source[0].get(), "src"));
    gst_pad_add_probe(
        pad.get(), GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad*, GstPadProbeInfo*, gpointer data) {
            ++*static_cast<std::atomic<int>*>(data);
            return GST_PAD_PROBE_OK;
        },
        new std::shared_ptr<std::atomic<int>>(frames),
        [](gpointer data) { delete static_cast<std::shared_ptr<std::atomic<int>>*>(data); });
    // pipewiresrc holds the state change until its stream is linked or fails.
    auto started = std::make_shared<std::atomic<bool>>(false);
    std::thread starter([p = pipeline, started] {
        gst_element_set_state(p.get(), GST_STATE_PLAYING);
        *started = true;
    });
    const auto bus = gst::Bus::Adopt(gst_element_get_bus(pipeline.get()));
    bool ended = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            ended =
                ended || gst::Message::Adopt(gst_bus_pop_filtered(bus.get(), GST_MESSAGE_ERROR));
            return ended || *frames > 0;
        },
        kSlowMs));
    EXPECT_TRUE(ended) << "the stream did not end: linked to another camera, or waiting";
    EXPECT_EQ(*frames, 0) << "frames of another camera";
    if (!*started) {
        // Still waiting for a link: let go of with the process.
        gst_object_ref(pipeline.get());
        starter.detach();
        return;
    }
    starter.join();
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
}

// Its source pausing, then going and coming back while live, as a camera
// that stalls, then is pulled out and plugged in. (vivid cannot be unloaded
// while PipeWire streams it: the daemon keeps the device open, and its
// Disconnect leaves the daemon's handle.)
TEST_F(PipeWire, ADesktopCameraStallsGoesAndComesBackWhileLive) {
    auto camera = std::make_unique<DesktopCamera>();
    camera->Start("replug-cam", "Replugged camera", false);
    if (HasFatalFailure()) {
        return;
    }
    NewRun("");
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Replugged camera")));
    WithMainWindow([&](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        // Its node stays while the sender sleeps: a stall, waited for with
        // the picture as it was.
        ASSERT_EQ(::kill(pid_t(camera->source.processId()), SIGSTOP), 0);
        EXPECT_TRUE(QTest::qWaitFor([] { return DriverAt(0)->Counts().stalls > 0; }, kSlowMs))
            << "the stall was not seen";
        EXPECT_TRUE(DriverAt(0)->Streaming());
        EXPECT_EQ(dlg.m_strStatus, "");
        ASSERT_EQ(::kill(pid_t(camera->source.processId()), SIGCONT), 0);
        EXPECT_TRUE(Moving()) << "not moving again after the stall";
        EXPECT_EQ(dlg.m_strStatus, "");
        // Gone: its node leaves PipeWire's list.
        camera.reset();
        EXPECT_TRUE(WaitStatus(dlg, kLost));
        camera = std::make_unique<DesktopCamera>();
        camera->Start("replug-cam", "Replugged camera", false);
        EXPECT_TRUE(WaitLive(dlg)) << "not live again by itself";
        EXPECT_TRUE(Moving());
        dlg.OnStop();
    });
}

TEST_F(PipeWire, SourceDialogFollowsDesktopCameras) {
    NewRun("");
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        QStringList before, with, after;
        testing_videocap::WhenModal([&](QWidget* source) {
            auto* list = source->findChild<QComboBox*>("camera");
            ASSERT_TRUE(list);
            const auto items = [list] {
                QStringList texts;
                for (int i = 0; i < list->count(); ++i) {
                    texts << list->itemText(i);
                }
                return texts;
            };
            before = items();
            auto camera = std::make_unique<DesktopCamera>();
            camera->Start("dialog-cam", "Camera while open", false);
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return items().contains("Camera while open"); }, kSlowMs));
            with = items();
            camera.reset();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !items().contains("Camera while open"); }, kSlowMs));
            after = items();
            // The format dialog comes next: closed as it opens.
            testing_videocap::WhenModal([](QWidget*) {}, 200);
        });
        dlg.OnSettings();
        EXPECT_EQ(before, (QStringList{"vivid", "Test picture"}));
        EXPECT_EQ(with, (QStringList{"vivid", "Camera while open", "Test picture"}));
        EXPECT_EQ(after, before);
        dlg.OnStop();
    });
}

TEST_F(PipeWire, HeldDirectlyByAnotherProgramThenFree) {
    NewRun("");
    WithMainWindow([](CVistrelDlg& dlg) {
        // The daemon lets the device go a moment after its last client.
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return v4l2::Probe("/dev/video0") == v4l2::Availability::Ready; }, kSlowMs));
        ExpectInUseThenLive(dlg, "/dev/video0");
        dlg.OnStop();
    });
}

TEST_F(PipeWire, ChoiceKeptForTheNextRun) {
    DesktopCamera camera;
    camera.Start("kept-cam", "Kept desktop camera", false);
    if (HasFatalFailure()) {
        return;
    }
    NewRun(Choices());
    const std::string key = KeyOf("Kept desktop camera");
    ASSERT_TRUE(videocap::ChooseCamera(key));
    EXPECT_EQ(key.find("pipewire:kept-cam|"), 0u) << key << ": not by what stays across starts";
    NewRun(Choices());
    EXPECT_EQ(videocap::ChosenCamera(), key);
    ASSERT_TRUE(DriverAt(0));
    EXPECT_EQ(DriverAt(0)->Name(), "Kept desktop camera");
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("vivid")));
}

// Last: PipeWire goes while the picture is live, and comes back.
TEST_F(PipeWire, PipeWireStopsWhileLive) {
    NewRun("");
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        ASSERT_TRUE(WaitLive(dlg));
        ASSERT_EQ(Sh("pkill -KILL -x wireplumber; pkill -KILL -x pipewire"), 0);
        EXPECT_TRUE(WaitStatus(dlg, kLost));
        // Straight from the device then.
        EXPECT_TRUE(WaitLive(dlg)) << "not live on the direct path";
        EXPECT_TRUE(Moving());
        ASSERT_EQ(Sh("bash \"$VISTREL_PIPEWIRE_SESSION\""), 0);
        QElapsedTimer back;
        back.start();
        EXPECT_TRUE(QTest::qWaitFor(PipeWireOffersVivid, kSlowMs));
        // Through PipeWire again, shared, by itself.
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return Threads("pipewiresrc") > 0 && DriverAt(0)->Streaming(); }, kSlowMs))
            << "vivid stays on the direct path";
        std::printf("vivid through PipeWire again %.1f s after the daemon answered\n",
                    back.elapsed() / 1000.0);
        EXPECT_TRUE(Moving());
        // And the cameras PipeWire alone offers are listed again.
        DesktopCamera camera;
        camera.Start("after-restart-cam", "Camera after the restart", false);
        dlg.OnStop();
    });
}

// In the second VM, beside the Motion-JPEG loopback camera, which PipeWire
// offers but sends no frame of.
class PipeWireLoopback : public PipeWire {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("MJPEG_CAMERA")) {
            GTEST_SKIP() << "needs the PipeWire VM with the loopback camera (run-pipewire.sh)";
        }
        PipeWire::SetUp();
    }
    static std::string Node() { return qEnvironmentVariable("MJPEG_CAMERA").toStdString(); }
};

TEST_F(PipeWireLoopback, ADeviceWhoseNodeSendsNothingIsReadDirectly) {
    NewRun("");
    ASSERT_TRUE(QTest::qWaitFor([] { return !KeyOf("Motion-JPEG camera").empty(); }, kSlowMs));
    ASSERT_TRUE(videocap::ChooseCamera(KeyOf("Motion-JPEG camera")));
    WithMainWindow([](CVistrelDlg& dlg) {
        dlg.OnPreview();
        EXPECT_TRUE(WaitLive(dlg)) << "status: " << dlg.m_strStatus;
        EXPECT_TRUE(Moving());
        if (Threads("pipewiresrc") > 0 && Threads("v4l2src") == 0) {
            // Frames through the node: this daemon reads the loopback device
            // (PipeWire 1.4 does, 0.3 sends nothing of it).
            dlg.OnStop();
            GTEST_SKIP() << "PipeWire " << PipeWireVersion()
                         << " sends the loopback device's frames: its node is no node that "
                            "sends nothing";
        }
        EXPECT_EQ(Threads("v4l2src"), 1) << "not read directly";
        dlg.OnStop();
    });
}

TEST_F(PipeWireLoopback, RestartsOfItsNodesStreamThatHangsKeepTheThreadsFlat) {
    videocap::PipeWireCameras cameras(nullptr);
    std::optional<videocap::PipeWireNode> node;
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(node = cameras.ForDevice(Node())); }, kSlowMs));
    videocap::PipeWireDriver d(node->name, &cameras);
    ExpectRestartsFreeAll(d, false);
}

}  // namespace
