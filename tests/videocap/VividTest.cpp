// The V4L2 path against a real kernel driver: vivid, inside the VM that
// run-vivid.sh starts (a capture node /dev/video0 and an output node
// /dev/video1). Elsewhere these tests skip.

#include <gtest/gtest.h>

#include <dirent.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>

#include "Helpers.h"
#include "platform/videocap/cameras/V4l2.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/V4l2Driver.h"

using namespace platform;
using namespace testing_videocap;
using videocap::Driver;
using videocap::DriverAt;
using videocap::Fourcc;

namespace platform::videocap {
void PrintTo(const FrameRate& rate, std::ostream* os) {
    *os << rate.num << "/" << rate.den << " fps";
}
}  // namespace platform::videocap

namespace {

// How vivid is loaded here, as run-vivid.sh loads it.
constexpr const char* kVividOptions =
    "n_devs=1 node_types=0x101 num_inputs=1 input_types=0 num_outputs=1 output_types=0";

int Sh(const QString& command) {
    QProcess p;
    p.start("sh", {"-c", command});
    p.waitForFinished(120000);
    return p.exitCode();
}

QByteArray ShOutput(const QString& command) {
    QProcess p;
    p.start("sh", {"-c", command});
    p.waitForFinished(120000);
    return p.readAllStandardOutput().trimmed();
}

// What the process holds: descriptors, threads and resident memory.
struct Holdings {
    int descriptors = 0;
    int threads = 0;
    long rssKb = 0;
};

Holdings HoldingsNow() {
    Holdings h;
    h.descriptors = OpenDescriptors();
    h.threads = int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            h.rssKb = std::stol(line.substr(6));
        }
    }
    return h;
}

std::string Describe(const char* what, const Holdings& from, const Holdings& to) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "%s: descriptors %d -> %d, threads %d -> %d, RSS %ld -> %ld kB", what,
                  from.descriptors, to.descriptors, from.threads, to.threads, from.rssKb, to.rssKb);
    return text;
}

// What many rounds kept: a few descriptors and a thread at most, and no
// stream's buffers (some megabytes each; kept from every round they would
// show as hundreds of megabytes).
void ExpectLittleKept(const char* what, const Holdings& from, const Holdings& to) {
    const std::string said = Describe(what, from, to);
    std::printf("%s\n", said.c_str());
    EXPECT_LE(to.descriptors - from.descriptors, 3) << said;
    EXPECT_LE(to.threads - from.threads, 1) << said;
    EXPECT_LT(to.rssKb - from.rssKb, 16 * 1024) << said;
}

std::optional<int> DeviceControl(std::uint32_t id) {
    platform::Fd fd = v4l2::Open("/dev/video0");
    return v4l2::GetControl(fd.get(), id);
}

// The frame rates the device itself lists for a size, fastest first (vivid
// lists single intervals, no ranges).
std::vector<videocap::FrameRate> ListedRates(std::uint32_t fourcc, int width, int height) {
    Fd fd = v4l2::Open("/dev/video0");
    std::vector<videocap::FrameRate> rates;
    v4l2_frmivalenum iv = {};
    iv.pixel_format = fourcc;
    iv.width = std::uint32_t(width);
    iv.height = std::uint32_t(height);
    for (iv.index = 0; ::ioctl(fd.get(), VIDIOC_ENUM_FRAMEINTERVALS, &iv) == 0; ++iv.index) {
        if (iv.type == V4L2_FRMIVAL_TYPE_DISCRETE) {
            rates.push_back({int(iv.discrete.denominator), int(iv.discrete.numerator)});
        }
    }
    std::sort(rates.begin(), rates.end(),
              [](const auto& a, const auto& b) { return a.Fps() > b.Fps(); });
    return rates;
}

class Vivid : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("VISTREL_VIVID")) {
            GTEST_SKIP() << "needs the vivid driver: run through run-vivid.sh (ctest -R vivid)";
        }
        parent_ = MakeParent();
    }
    void TearDown() override {
        parent_.reset();
        if (videocap::Driver* d = DriverAt(0)) {
            EXPECT_EQ(d->Connections(), 0);
        }
        EXPECT_EQ(v4l2::DescriptorsOn("/dev/video0"), std::vector<int>())
            << "the device stayed open with nothing connected";
    }
    std::unique_ptr<Window> parent_;
};

TEST_F(Vivid, FindsTheCaptureNodeOnly) {
    EXPECT_EQ(v4l2::CaptureNodes(), std::vector<std::string>{"/dev/video0"});
    ASSERT_TRUE(DriverAt(0));
    EXPECT_FALSE(DriverAt(1)) << "the output node counted as a camera";
    EXPECT_EQ(DriverAt(0)->Name(), "vivid");

    // Each size offers the rates the device lists for it, no more: they differ
    // from size to size, and from kernel to kernel.
    bool found = false;
    for (const videocap::PixelFormat& f : DriverAt(0)->Formats()) {
        if (f.fourcc != Fourcc('Y', 'U', 'Y', 'V')) {
            continue;
        }
        for (const videocap::FrameSize& s : f.sizes) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
            EXPECT_EQ(s.rates, ListedRates(f.fourcc, s.width, s.height));
            found = found || (s.width == 640 && s.height == 360 && !s.rates.empty());
        }
    }
    EXPECT_TRUE(found);
    const std::optional<videocap::VideoMode> mode = DriverAt(0)->Mode();
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->fourcc, Fourcc('Y', 'U', 'Y', 'V'));
    EXPECT_EQ(mode->width, 640);
    EXPECT_EQ(mode->height, 480);
}

TEST_F(Vivid, StreamsTheDevicesFormats) {
    const videocap::VideoMode modes[] = {
        {Fourcc('Y', 'U', 'Y', 'V'), 640, 360, {30, 1}},
        {Fourcc('N', 'V', '1', '2'), 320, 180, {30, 1}},
        {Fourcc('R', 'G', 'B', '3'), 320, 180, {30, 1}},
        {Fourcc('X', 'R', '2', '4'), 320, 180, {30, 1}},  // already our layout
        {Fourcc('G', 'R', 'E', 'Y'), 320, 180, {30, 1}},
    };
    Hwnd cap = MakeCaptureWindow(*parent_);
    for (const videocap::VideoMode& mode : modes) {
        SCOPED_TRACE(videocap::FourccText(mode.fourcc));
        DriverAt(0)->SetMode(mode);
        ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
        ASSERT_TRUE(GrabSoon(cap, 30000));
        ASSERT_EQ(Send(cap, WM_CAP_EDIT_COPY), 1);
        const QImage frame = ClipboardBitmap().Image();
        EXPECT_EQ(frame.size(), QSize(mode.width, mode.height));
        // vivid's colour bars, below its text: light grey at the left, black at the right.
        const int y = mode.height * 7 / 8;
        EXPECT_GT(qGray(frame.pixel(mode.width / 16, y)), 150);
        EXPECT_LT(qGray(frame.pixel(mode.width * 15 / 16, y)), 40);
        Send(cap, WM_CAP_DRIVER_DISCONNECT);
        EXPECT_FALSE(DriverAt(0)->Streaming());
    }
    DriverAt(0)->SetMode({Fourcc('Y', 'U', 'Y', 'V'), 640, 360, {30, 1}});
}

// Frames that need converting are converted for the picture's takes, not as
// fast as the camera sends them.
TEST_F(Vivid, ConvertsAboutTheFramesThePictureTakes) {
    DriverAt(0)->SetMode({Fourcc('Y', 'U', 'Y', 'V'), 640, 360, {30, 1}});
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_TRUE(GrabSoon(cap, 30000));
    int takes = 0;
    const Driver::FrameCounts before = DriverAt(0)->Counts();
    for (QElapsedTimer t; !t.isValid() || t.elapsed() < 4000; QThread::msleep(200)) {
        if (!t.isValid()) {
            t.start();
        }
        Send(cap, WM_CAP_GRAB_FRAME);
        Send(cap, WM_CAP_EDIT_COPY);
        ++takes;
    }
    const Driver::FrameCounts after = DriverAt(0)->Counts();
    const auto sentCount = after.sent - before.sent;
    const auto convertedCount = after.delivered - before.delivered;
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
    const std::string counts = std::to_string(convertedCount) + " of " + std::to_string(sentCount) +
                               " frames converted, " + std::to_string(takes) + " takes";
    if (sentCount < 3 * takes) {
        GTEST_SKIP() << "the camera sent too few frames to tell: " << counts;
    }
    // How fresh each take's frame is depends on timing: the gate's own tests
    // show it on simulated time.
    EXPECT_LT(convertedCount, sentCount / 2) << counts;
}

TEST_F(Vivid, SourceDialogSetsTheDevicesControls) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    std::optional<int> whileOpen;
    bool gainWasOff = false;
    WhenModal([&](QWidget* dialog) {
        auto* brightness = dialog->findChild<QSlider*>("Brightness");
        auto* flip = dialog->findChild<QCheckBox*>("Horizontal Flip");
        auto* autoGain = dialog->findChild<QCheckBox*>("Gain, Automatic");
        auto* gain = dialog->findChild<QSlider*>("Gain");
        auto* pattern = dialog->findChild<QComboBox*>("Test Pattern");
        ASSERT_TRUE(brightness && flip && autoGain && gain && pattern);
        EXPECT_EQ(brightness->value(), 128);
        brightness->setValue(200);
        whileOpen = DeviceControl(V4L2_CID_BRIGHTNESS);
        flip->setChecked(true);
        pattern->setCurrentIndex(2);
        emit pattern->activated(2);
        // Manual gain is off while the gain is automatic, and on once it is not.
        gainWasOff = !gain->isEnabled();
        autoGain->setChecked(false);
        EXPECT_TRUE(gain->isEnabled());
        dialog->findChild<QPushButton*>("close")->click();
    });
    ASSERT_EQ(Send(cap, WM_CAP_DLG_VIDEOSOURCE), 1);
    EXPECT_EQ(whileOpen, 200) << "the change did not reach the device at once";
    EXPECT_EQ(DeviceControl(V4L2_CID_BRIGHTNESS), 200);
    EXPECT_EQ(DeviceControl(V4L2_CID_HFLIP), 1);
    EXPECT_EQ(DeviceControl(V4L2_CID_AUTOGAIN), 0);
    EXPECT_TRUE(gainWasOff);
    QProcess ctl;
    ctl.start("v4l2-ctl", {"-d", "/dev/video0", "-C", "brightness"});
    ctl.waitForFinished(20000);
    EXPECT_EQ(ctl.readAllStandardOutput().trimmed(), "brightness: 200");

    WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("reset")->click(); });
    Send(cap, WM_CAP_DLG_VIDEOSOURCE);
    EXPECT_EQ(DeviceControl(V4L2_CID_BRIGHTNESS), 128);
    EXPECT_EQ(DeviceControl(V4L2_CID_HFLIP), 0);
    EXPECT_EQ(DeviceControl(V4L2_CID_AUTOGAIN), 1);
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
}

TEST_F(Vivid, BusyOrNotCaptureFailsSilently) {
    // Another program streams from the camera.
    QProcess other;
    other.start("v4l2-ctl", {"-d", "/dev/video0", "--stream-mmap", "--stream-count=100000"});
    ASSERT_TRUE(other.waitForStarted());
    QElapsedTimer clock;
    clock.start();
    while (v4l2::Probe("/dev/video0") != v4l2::Availability::Busy && clock.elapsed() < 20000) {
        QThread::msleep(50);
    }
    ASSERT_EQ(v4l2::Probe("/dev/video0"), v4l2::Availability::Busy);
    Hwnd cap = MakeCaptureWindow(*parent_);
    int before = OpenDescriptors();
    EXPECT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 0);
    EXPECT_EQ(Send(cap, WM_CAP_GRAB_FRAME), 0);
    EXPECT_FALSE(DriverAt(0)->Streaming());
    EXPECT_EQ(OpenDescriptors(), before);
    // A recording says why it cannot be made.
    CaptureError error;
    error.Listen(cap);
    Send(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("/tmp/MyVideo.avi"));
    EXPECT_EQ(Send(cap, WM_CAP_SEQUENCE), 0);
    EXPECT_EQ(error.text,
              "Could not record /tmp/MyVideo.avi: the camera is in use by another program.");
    Send(cap, WM_CAP_SET_CALLBACK_ERRORA, 0, 0);
    other.kill();
    other.waitForFinished();
    EXPECT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1) << "the camera, free again, did not connect";
    Send(cap, WM_CAP_DRIVER_DISCONNECT);

    videocap::V4l2Driver output("/dev/video1", nullptr);
    EXPECT_EQ(v4l2::Probe("/dev/video1"), v4l2::Availability::NotCapture);
    before = OpenDescriptors();
    EXPECT_FALSE(output.Connect());
    EXPECT_EQ(OpenDescriptors(), before);
}

// Last: vivid's Disconnect button unplugs the camera until every handle closes.
TEST_F(Vivid, ADeviceThatDisappearsStopsTheStream) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_TRUE(GrabSoon(cap, 30000));
    videocap::Driver* driver = DriverAt(0);
    std::uint32_t unplug = 0;
    for (const videocap::Control& c : driver->Controls()) {
        if (c.name == "Disconnect") {
            unplug = c.id;
        }
    }
    ASSERT_NE(unplug, 0u);
    driver->SetControl(unplug, 1);
    QElapsedTimer clock;
    clock.start();
    while (driver->Streaming() && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        Send(cap, WM_CAP_GRAB_FRAME);
    }
    EXPECT_FALSE(driver->Streaming());
    EXPECT_EQ(Send(cap, WM_CAP_GRAB_FRAME), 0);
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
    EXPECT_TRUE(v4l2::DescriptorsOn("/dev/video0").empty())
        << "the lost stream left the device open";

    // Every handle closed, the node opens again and the next connect streams.
    clock.restart();
    while (v4l2::Probe("/dev/video0") != v4l2::Availability::Ready && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    ASSERT_EQ(v4l2::Probe("/dev/video0"), v4l2::Availability::Ready)
        << "the camera did not come back";
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    EXPECT_TRUE(GrabSoon(cap, 30000));
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
}

// Every stop lets go of all the stream held: nothing grows over many rounds,
// whether the stream was stopped or its camera pulled out (the module
// unloaded) and plugged in again. The first rounds settle what is made once
// (GStreamer's plugins, caches); the rest must not grow.
TEST_F(Vivid, StoppingAndUnpluggingLeaveNothingBehind) {
    Hwnd cap = MakeCaptureWindow(*parent_);
    // The camera plugged in again may come under a driver of its own.
    const auto driver = [] { return DriverAt(0); };
    const auto round = [&] {
        if (Send(cap, WM_CAP_DRIVER_CONNECT, 0) != 1 || !GrabSoon(cap, 30000)) {
            return false;
        }
        Send(cap, WM_CAP_DRIVER_DISCONNECT);
        return !driver()->Streaming() && v4l2::DescriptorsOn("/dev/video0").empty();
    };
    constexpr int kSettle = 10;
    for (int i = 0; i < kSettle; ++i) {
        ASSERT_TRUE(round()) << "settling round " << i;
    }
    const Holdings settled = HoldingsNow();
    constexpr int kRounds = 200;
    for (int i = 0; i < kRounds; ++i) {
        ASSERT_TRUE(round()) << "round " << i << " did not stream, or left the device open; "
                             << Describe("so far", settled, HoldingsNow());
    }
    ExpectLittleKept("200 stops", settled, HoldingsNow());

    // Pulled out while streaming (vivid's Disconnect button), the stream ends
    // by itself; once the window lets go, nothing holds the module, and the
    // camera comes back with it.
    const auto unplug = [&]() -> std::string {
        if (Send(cap, WM_CAP_DRIVER_CONNECT, 0) != 1 || !GrabSoon(cap, 30000)) {
            return "the camera did not stream";
        }
        bool pulled = false;
        for (const videocap::Control& c : driver()->Controls()) {
            if (c.name == "Disconnect") {
                pulled = driver()->SetControl(c.id, 1);
            }
        }
        if (!pulled) {
            return "vivid's Disconnect button did not work";
        }
        // The end comes through the event loop; a grab meanwhile would try
        // again, and vivid is back as soon as nothing holds it.
        QElapsedTimer clock;
        clock.start();
        while (driver()->Streaming() && clock.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (driver()->Streaming()) {
            return "the stream went on without its camera";
        }
        Send(cap, WM_CAP_DRIVER_DISCONNECT);
        if (const QByteArray out = ShOutput("rmmod vivid 2>&1"); !out.isEmpty()) {
            return "vivid could not be unloaded: " + out.toStdString();
        }
        if (Sh(QString("modprobe vivid %1 && chmod 666 /dev/video*").arg(kVividOptions)) != 0) {
            return "vivid could not be loaded again";
        }
        return "";
    };
    const Holdings before = HoldingsNow();
    constexpr int kUnplugs = 100;
    for (int i = 0; i < kUnplugs; ++i) {
        const std::string failed = unplug();
        ASSERT_EQ(failed, "") << "unplug " << i << "; "
                              << Describe("so far", before, HoldingsNow());
    }
    ASSERT_TRUE(round()) << "the camera plugged in again did not stream";
    ExpectLittleKept("100 unplugs", before, HoldingsNow());
}

}  // namespace
