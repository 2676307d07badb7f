// The V4L2 path against a real kernel driver: vivid, inside the VM that
// run-vivid.sh starts (a capture node /dev/video0 and an output node
// /dev/video1). Elsewhere these tests skip.

#include <gtest/gtest.h>

#include <dirent.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <string>

#include "Helpers.h"
#include "platform/videocap/Driver.h"
#include "platform/videocap/V4l2.h"
#include "platform/videocap/V4l2Driver.h"

using namespace platform;
using namespace testing_videocap;
using videocap::DriverAt;
using videocap::Fourcc;

namespace platform::videocap {
void PrintTo(const FrameRate& rate, std::ostream* os) {
    *os << rate.num << "/" << rate.den << " fps";
}
}  // namespace platform::videocap

namespace {

std::optional<int> DeviceControl(std::uint32_t id) {
    v4l2::Fd fd = v4l2::Open("/dev/video0");
    return v4l2::GetControl(fd.get(), id);
}

// The frame rates the device itself lists for a size, fastest first (vivid
// lists single intervals, no ranges).
std::vector<videocap::FrameRate> ListedRates(std::uint32_t fourcc, int width, int height) {
    v4l2::Fd fd = v4l2::Open("/dev/video0");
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

namespace {

// Counts the buffers that pass a pad of the first element of the pipeline
// made by `factory`, for as long as it lives.
class BufferCount {
public:
    BufferCount(GstElement* pipeline, const char* factory, const char* pad) {
        GstIterator* it = gst_bin_iterate_recurse(GST_BIN(pipeline));
        GValue item = G_VALUE_INIT;
        while (!pad_ && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            auto* e = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory* f = gst_element_get_factory(e);
            if (f && std::string(GST_OBJECT_NAME(f)) == factory) {
                pad_ = gst::Pad::Adopt(gst_element_get_static_pad(e, pad));
            }
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
        if (pad_) {
            probe_ = gst_pad_add_probe(
                pad_.get(), GST_PAD_PROBE_TYPE_BUFFER,
                [](GstPad*, GstPadProbeInfo*, gpointer n) {
                    ++*static_cast<std::atomic<int>*>(n);
                    return GST_PAD_PROBE_OK;
                },
                &count_, nullptr);
        }
    }
    ~BufferCount() {
        if (pad_) {
            gst_pad_remove_probe(pad_.get(), probe_);
        }
    }
    bool Found() const { return bool(pad_); }
    int Count() const { return count_; }

private:
    gst::Pad pad_;
    gulong probe_ = 0;
    std::atomic<int> count_ = 0;
};

}  // namespace

// Frames that need converting are converted for the picture's takes, not as
// fast as the camera sends them.
TEST_F(Vivid, ConvertsAboutTheFramesThePictureTakes) {
    DriverAt(0)->SetMode({Fourcc('Y', 'U', 'Y', 'V'), 640, 360, {30, 1}});
    Hwnd cap = MakeCaptureWindow(*parent_);
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    ASSERT_TRUE(GrabSoon(cap, 30000));
    int takes = 0, sentCount = 0, convertedCount = 0;
    {
        BufferCount sent(DriverAt(0)->Pipeline(), "v4l2src", "src");
        BufferCount converted(DriverAt(0)->Pipeline(), "appsink", "sink");
        ASSERT_TRUE(sent.Found() && converted.Found());
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < 4000; QThread::msleep(200)) {
            if (!t.isValid()) {
                t.start();
            }
            Send(cap, WM_CAP_GRAB_FRAME);
            Send(cap, WM_CAP_EDIT_COPY);
            ++takes;
        }
        sentCount = sent.Count();
        convertedCount = converted.Count();
    }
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

std::string g_captureError;
LRESULT KeepCaptureError(Hwnd, int id, const char* text) {
    if (id != 0 && text) {
        g_captureError = text;
    }
    return 1;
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
    g_captureError.clear();
    Send(cap, WM_CAP_SET_CALLBACK_ERRORA, 0, LPARAM(CapErrorCallback(&KeepCaptureError)));
    Send(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("/tmp/MyVideo.avi"));
    EXPECT_EQ(Send(cap, WM_CAP_SEQUENCE), 0);
    EXPECT_EQ(g_captureError,
              "Could not record /tmp/MyVideo.avi: the camera is in use by another program.");
    Send(cap, WM_CAP_SET_CALLBACK_ERRORA, 0, 0);
    other.kill();
    other.waitForFinished();
    EXPECT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1) << "the camera, free again, did not connect";
    Send(cap, WM_CAP_DRIVER_DISCONNECT);

    videocap::V4l2Driver output("/dev/video1");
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
    ASSERT_EQ(Send(cap, WM_CAP_DRIVER_CONNECT, 0), 1);
    EXPECT_TRUE(GrabSoon(cap, 30000));
    Send(cap, WM_CAP_DRIVER_DISCONNECT);
}

}  // namespace
