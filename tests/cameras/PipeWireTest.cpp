// Cameras through the desktop's PipeWire, in the VM that run-pipewire.sh
// starts with a session bus, udev, PipeWire and WirePlumber: vivid (a V4L2
// device PipeWire offers as well) listed once and streamed through PipeWire,
// shared with a second program; cameras that PipeWire alone offers
// (pipewire_camera nodes, raw and Motion-JPEG) shown, snapped and recorded;
// a desktop camera stalling, going and coming back, the source dialog's list
// following desktop cameras, vivid held directly by another
// program, and PipeWire stopping, while live; the choice kept for the next run. Elsewhere
// these tests skip. They run in order.

#include <gtest/gtest.h>
#include <signal.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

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

QString Out(const QString& name) {
    return qEnvironmentVariable("OUT") + "/" + name;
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

// A camera PipeWire alone offers: a camera node of pipewire_camera.
struct DesktopCamera {
    QProcess source;
    int streamed = 0;
    void Start(const QString& name, const QString& description, bool jpeg) {
        source.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        source.start(VISTREL_PIPEWIRE_CAMERA,
                     {name, description, jpeg ? "mjpg" : "yuy2", "320x240@30"});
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
    // How often its stream began: once, unless the consumer started anew.
    int TimesStreamed() {
        source.waitForReadyRead(0);
        streamed += int(source.readAllStandardOutput().count("pipewire_camera: streaming"));
        return streamed;
    }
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
    static std::string Choices() { return Out("config/vistrel/vistrel.ini").toStdString(); }
    static void NewRun(const std::string& choices) {
        videocap::KeepChoicesIn(choices);
        videocap::SetFirstDriverSource("");
        videocap::ResetDrivers();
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
        // Modes come from the node, at the rate asked for.
        const std::optional<videocap::VideoMode> mode = DriverAt(0)->Mode();
        ASSERT_TRUE(mode);
        EXPECT_EQ(mode->rate, (videocap::FrameRate{25, 1})) << "640x480 at its fastest up to 30";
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
std::string g_error;
LRESULT OnError(Hwnd, int, const char* text) {
    g_error = text ? text : "";
    return 1;
}

struct DesktopCase {
    const char* name;
    bool jpeg;
    const char* codec;
};

TEST_F(PipeWire, ACameraOnlyPipeWireOffers) {
    const DesktopCase cases[] = {{"raw", false, "codec_name=mjpeg"},
                                 {"Motion-JPEG", true, "codec_name=mjpeg"}};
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
        SendMessage(cap, WM_CAP_SET_CALLBACK_ERRORA, 0, LPARAM(CapErrorCallback(&OnError)));
        g_error.clear();
        const int streamed = camera.TimesStreamed();
        EXPECT_EQ(SendMessage(cap, WM_CAP_SEQUENCE, 0, 0), 1) << g_error;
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
        EXPECT_TRUE(QTest::qWaitFor(PipeWireOffersVivid, kSlowMs));
        EXPECT_TRUE(Moving());
        dlg.OnStop();
    });
}

}  // namespace
