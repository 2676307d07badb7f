// The pipeline a driver builds for what its source delivers.

#include <gtest/gtest.h>

#include <gst/allocators/allocators.h>
#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <random>

#include "Helpers.h"
#include "platform/graphics/Stretch.h"
#include "platform/posix/Fd.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/StreamProbes.h"
#include "platform/videocap/stream/TestPattern.h"
#include "platform/videocap/stream/WholeDecoder.h"

using namespace platform::videocap;
using platform::HBitmap;
namespace gst = platform::gst;

namespace {

gst::Caps CapsOf(const std::string& text) {
    return gst::Caps::Adopt(gst_caps_from_string(text.c_str()));
}

std::string RawCaps(const VideoMode& mode, const std::string& format) {
    return "video/x-raw,width=" + std::to_string(mode.width) +
           ",height=" + std::to_string(mode.height) + ",framerate=30/1" +
           (format.empty() ? "" : ",format=" + format);
}

// A camera that sends JPEG frames, as most USB cameras do at large sizes:
// the colour bars, encoded from raw frames of `format` (its subsampling).
class JpegCamera : public Driver {
public:
    explicit JpegCamera(std::string format = "", int width = 320, int height = 240)
        : format_(std::move(format)), width_(width), height_(height) {}
    std::string Name() const override { return "JPEG camera"; }
    std::string Key() const override { return {}; }
    std::vector<PixelFormat> Formats() override {
        return {{Fourcc('M', 'J', 'P', 'G'), "Motion-JPEG", {{width_, height_, {{30, 1}}}}}};
    }
    std::vector<Control> Controls() override { return {}; }
    std::optional<int> ControlValue(std::uint32_t) override { return std::nullopt; }
    bool SetControl(std::uint32_t, int) override { return false; }
    gst::Element MakeAudioSource() const override { return {}; }

protected:
    bool CanOpen() override { return true; }
    std::vector<const char*> SourceFactories() const override {
        return {"videotestsrc", "jpegenc", "capsfilter"};
    }
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override {
        gst::Element src = gst::Make("videotestsrc");
        g_object_set(src.get(), "is-live", TRUE, nullptr);
        gst::Element raw = gst::Make("capsfilter");
        gst::Caps c = CapsOf(RawCaps(mode, format_));
        g_object_set(raw.get(), "caps", c.get(), nullptr);
        return {src, raw, gst::Make("jpegenc")};
    }

private:
    std::string format_;
    int width_;
    int height_;
};

// A camera that sends raw frames in a layout of its own (YUY2, as most USB
// cameras at small sizes), which the stream converts.
class Yuy2Camera : public JpegCamera {
public:
    Yuy2Camera() : JpegCamera("YUY2") {}
    std::string Name() const override { return "YUY2 camera"; }
    std::vector<PixelFormat> Formats() override {
        return {{Fourcc('Y', 'U', 'Y', 'V'), "YUYV 4:2:2", {{320, 240, {{30, 1}}}}}};
    }

protected:
    std::vector<const char*> SourceFactories() const override {
        return {"videotestsrc", "capsfilter"};
    }
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override {
        std::vector<gst::Element> source = JpegCamera::MakeSource(mode);
        source.pop_back();  // no encoder
        return source;
    }
};

// A camera whose JPEG frames the test hands it, one by one.
class FedJpegCamera : public JpegCamera {
public:
    // Sends `bytes` as the camera's next frame.
    void Send(const QByteArray& bytes) {
        GstBuffer* buffer = gst_buffer_new_allocate(nullptr, gsize(bytes.size()), nullptr);
        gst_buffer_fill(buffer, 0, bytes.constData(), gsize(bytes.size()));
        gst_app_src_push_buffer(GST_APP_SRC(source_.get()), buffer);  // takes it
    }

protected:
    std::vector<const char*> SourceFactories() const override { return {"appsrc"}; }
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override {
        source_ = gst::Make("appsrc");
        gst::Caps caps = CapsOf("image/jpeg,width=" + std::to_string(mode.width) +
                                ",height=" + std::to_string(mode.height) + ",framerate=30/1");
        g_object_set(source_.get(), "caps", caps.get(), "is-live", TRUE, "do-timestamp", TRUE,
                     "format", GST_FORMAT_TIME, nullptr);
        return {source_};
    }

private:
    gst::Element source_;
};

// Runs a pipeline that ends in an appsink to its first sample.
gst::Sample FirstSample(const std::string& description) {
    gst_init_check(nullptr, nullptr, nullptr);
    GError* error = nullptr;
    gst::Element pipeline = gst::Sink(gst_parse_launch(description.c_str(), &error));
    if (error) {
        g_error_free(error);
        return {};
    }
    gst::Element sink = gst::Element::Adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    gst::Sample sample =
        gst::Sample::Adopt(gst_app_sink_try_pull_sample(GST_APP_SINK(sink.get()), 10 * GST_SECOND));
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    return sample;
}

// The bytes of one JPEG frame of the colour bars (or a plain colour).
QByteArray JpegOf(const VideoMode& mode, const std::string& format, const char* pattern) {
    gst::Sample sample =
        FirstSample(std::string("videotestsrc num-buffers=1 pattern=") + pattern + " ! " +
                    RawCaps(mode, format) + " ! jpegenc ! appsink name=out");
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(map.data), qsizetype(map.size));
    gst_buffer_unmap(buffer, &map);
    return bytes;
}

// The colour bars as a stream that decodes every frame shows them: jpegdec,
// then videoconvert to our layout.
QImage DecodedAsAStreamDoes(const VideoMode& mode, const std::string& format) {
    gst::Sample sample = FirstSample("videotestsrc num-buffers=1 ! " + RawCaps(mode, format) +
                                     " ! jpegenc ! jpegdec ! videoconvert ! "
                                     "video/x-raw,format=BGRx ! appsink name=out");
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    GstVideoInfo info;
    GstVideoFrame frame;
    if (!buffer || !gst_video_info_from_caps(&info, gst_sample_get_caps(sample.get())) ||
        !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        return {};
    }
    const QImage image =
        QImage(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), mode.width,
               mode.height, GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), QImage::Format_RGB32)
            .copy();
    gst_video_frame_unmap(&frame);
    return image;
}

// Whether two RGB32 pictures hold the same bytes, the fourth of each pixel too.
bool SameBytes(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0) {
            return false;
        }
    }
    return true;
}

// The mean difference of two pictures' colour channels, in levels of 255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}

// A camera whose frames need an element this system lacks.
class CameraNeedingAMissingPlugin : public JpegCamera {
protected:
    std::vector<const char*> SourceFactories() const override {
        return {"videotestsrc", "no-such-element-here", "capsfilter"};
    }
};

HBitmap GrabSoon(Driver& driver) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        HBitmap frame = driver.Grab();
        if (frame) {
            return frame;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return {};
}

TEST(Driver, DecodesJpegFrames) {
    JpegCamera camera;
    ASSERT_TRUE(camera.Connect());
    const HBitmap frame = GrabSoon(camera);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame.Size(), QSize(320, 240));
    EXPECT_EQ(frame.Image().format(), QImage::Format_RGB32);
    // The first bar of the colour bars is a light grey.
    EXPECT_GT(qGray(frame.Image().pixel(10, 10)), 150);
    camera.Disconnect();
    EXPECT_FALSE(camera.Streaming());
}

// Whoever reads a JPEG frame's pixels gets what a stream that decodes every
// frame gave, to the byte: whether the picture shows it at its size (decoded
// whole on the streaming thread) or smaller (decoded whole when read), for
// each subsampling cameras send.
TEST(Driver, JpegFramesReadWholeAreWhatTheStreamsDecoderMakes) {
    const VideoMode mode{Fourcc('M', 'J', 'P', 'G'), 320, 240, {30, 1}};
    for (const char* format : {"I420", "Y42B", "Y444", "GRAY8"}) {
        SCOPED_TRACE(format);
        const QImage expected = DecodedAsAStreamDoes(mode, format);
        ASSERT_FALSE(expected.isNull());
        for (const QSize shown : {QSize(320, 240), QSize(150, 100)}) {
            SCOPED_TRACE(shown.width());
            JpegCamera camera(format);
            testing_videocap::ShowStretched(QSize(320, 240), shown);
            ASSERT_TRUE(camera.Connect());
            HBitmap frame = GrabSoon(camera);
            QElapsedTimer clock;
            clock.start();
            while (frame && frame.Reduced().isNull() != (shown == QSize(320, 240)) &&
                   clock.elapsed() < 5000) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                frame = camera.Grab();
            }
            ASSERT_TRUE(frame);
            EXPECT_EQ(frame.Reduced().isNull(), shown == QSize(320, 240));
            camera.Disconnect();  // read after the stream stopped, as a snapshot may be
            EXPECT_TRUE(SameBytes(frame.Image(), expected));
        }
    }
    testing_videocap::ShowStretched(QSize(320, 240), QSize(320, 240));
}

// The decoder of whole frames goes once idle (its pools of frames with it),
// not while frames are read, and the next frame read whole comes out the same
// as before; a frame decoded before it went stays good.
TEST(Driver, TheWholeFrameDecoderGoesWhenIdleAndComesBackTheSame) {
    const VideoMode mode{Fourcc('M', 'J', 'P', 'G'), 320, 240, {30, 1}};
    const QImage expected = DecodedAsAStreamDoes(mode, "Y42B");
    gst::Sample jpeg = FirstSample("videotestsrc num-buffers=1 ! " + RawCaps(mode, "Y42B") +
                                   " ! jpegenc ! appsink name=out");
    ASSERT_TRUE(jpeg);
    WholeDecoder decoder;
    const QImage first = decoder.Decode(jpeg);
    ASSERT_TRUE(SameBytes(first, expected));
    const std::int64_t now = g_get_monotonic_time();
    decoder.LetGoWhenIdle(now);  // just used: stays
    EXPECT_TRUE(SameBytes(decoder.Decode(jpeg), expected));
    decoder.LetGoWhenIdle(now + 60'000'000);
    EXPECT_TRUE(SameBytes(first, expected));
    EXPECT_TRUE(SameBytes(decoder.Decode(jpeg), expected));
}

// Damaged frames never reach the picture: it keeps the last good one.
TEST(Driver, DropsJpegFramesThatDoNotDecode) {
    const VideoMode mode{Fourcc('M', 'J', 'P', 'G'), 320, 240, {30, 1}};
    const QByteArray red = JpegOf(mode, "", "red");
    const QByteArray blue = JpegOf(mode, "", "blue");
    ASSERT_FALSE(red.isEmpty());
    QByteArray noise(4096, '\0');
    std::mt19937 random(26);
    for (char& c : noise) {
        c = char(random());
    }
    noise[0] = char(0xff);  // a JPEG's start, and then nothing that fits
    noise[1] = char(0xd8);
    const QByteArray damaged[] = {noise, red.left(red.size() / 2), QByteArray(),
                                  red.left(2) + noise};
    const auto isRed = [](const HBitmap& frame) {
        const QRgb c = frame.Image().pixel(160, 120);
        return qRed(c) > 200 && qBlue(c) < 60;
    };

    for (const QSize shown : {QSize(320, 240), QSize(100, 80)}) {
        SCOPED_TRACE(shown.width());
        testing_videocap::ShowStretched(QSize(320, 240), shown);
        FedJpegCamera camera;
        ASSERT_TRUE(camera.Connect());
        // Sends a frame and grabs as the picture does until the stream has
        // taken it in; the picture's frame then.
        const auto sendAndGrab = [&camera](const QByteArray& bytes) {
            const std::int64_t sent = camera.Counts().sent;
            camera.Send(bytes);
            QElapsedTimer clock;
            clock.start();
            while (camera.Counts().sent == sent && clock.elapsed() < 5000) {
                camera.Grab();
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            return camera.Grab();
        };
        HBitmap first;
        for (int i = 0; i < 20 && !first; ++i) {
            first = sendAndGrab(red);
        }
        ASSERT_TRUE(first);
        ASSERT_TRUE(isRed(first));
        for (const QByteArray& bytes : damaged) {
            EXPECT_TRUE(sendAndGrab(bytes) == first) << "a damaged frame reached the picture";
        }
        EXPECT_EQ(camera.Counts().delivered, 1);
        // The next good frame shows (once the gate lets one through).
        HBitmap next = first;
        for (int i = 0; i < 20 && next == first; ++i) {
            next = sendAndGrab(blue);
        }
        EXPECT_GT(qBlue(next.Image().pixel(160, 120)), 200);
        camera.Disconnect();
    }
    testing_videocap::ShowStretched(QSize(320, 240), QSize(320, 240));
}

// The picture of a large JPEG frame shown small is decoded small, and looks
// as the frame decoded whole and made smaller does.
TEST(Driver, LargeJpegFramesShownSmallLookAsWhenDecodedWhole) {
    const QSize size(1280, 720);
    const QSize shown(360, 274);
    JpegCamera camera("", size.width(), size.height());
    testing_videocap::ShowStretched(size, shown);
    ASSERT_TRUE(camera.Connect());
    HBitmap frame = GrabSoon(camera);
    QElapsedTimer clock;
    clock.start();
    while (frame && frame.Reduced().isNull() && clock.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        frame = camera.Grab();
    }
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame.Reduced().size(), shown);
    EXPECT_EQ(frame.Size(), size);
    const QImage fromWhole = platform::StretchedImage(frame.Image(), shown);
    // Differences lie at the bars' edges and in the noise, which the decoder
    // averages where today's picture samples single pixels: the picture is,
    // if anything, nearer to the frame made smaller smoothly.
    const QImage smooth =
        frame.Image().scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(frame.Reduced(), fromWhole), 6.0);
    EXPECT_LE(MeanDifference(frame.Reduced(), smooth), MeanDifference(fromWhole, smooth) + 0.5);
    camera.Disconnect();
    testing_videocap::ShowStretched(size, size);
}

TEST(Driver, NamesTheElementsItLacks) {
    CameraNeedingAMissingPlugin camera;
    EXPECT_FALSE(camera.Connect());
    EXPECT_EQ(camera.LastProblem(), Driver::Problem::MissingElements);
    EXPECT_EQ(camera.MissingElements(), std::vector<std::string>{"no-such-element-here"});
    EXPECT_EQ(camera.Connections(), 0);
}

// Lets the stream run for a while, grabbing as the picture does.
void GrabFor(Driver& driver, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        driver.Grab();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST(Driver, FramesComeReducedToTheSizeTheyAreShownAt) {
    JpegCamera jpeg;          // decoded small, behind the gate
    TestPatternDriver plain;  // in our layout as it comes
    Yuy2Camera converted;     // converted, behind the gate
    for (Driver* camera : {static_cast<Driver*>(&jpeg), static_cast<Driver*>(&plain),
                           static_cast<Driver*>(&converted)}) {
        SCOPED_TRACE(camera->Name());
        ASSERT_TRUE(camera->Connect());
        const HBitmap first = GrabSoon(*camera);
        ASSERT_TRUE(first);
        const QSize size = first.Size();
        testing_videocap::ShowStretched(size, size);  // shown as they come
        GrabFor(*camera, 300);
        EXPECT_TRUE(camera->Grab().Reduced().isNull()) << "reduced without being shown smaller";

        const QSize shown(size.width() / 2 + 1, size.height() / 3);
        testing_videocap::ShowStretched(size, shown);
        QElapsedTimer clock;
        clock.start();
        while (camera->Grab().Reduced().size() != shown && clock.elapsed() < 30000) {
            GrabFor(*camera, 20);
        }
        const HBitmap frame = camera->Grab();
        ASSERT_EQ(frame.Reduced().size(), shown);
        EXPECT_EQ(frame.Size(), size) << "the frame itself stays whole";
        EXPECT_EQ(frame.Image().size(), size);
        // Raw frames are made smaller from the frame itself; a JPEG frame from
        // its own decoding (whole, at this size), which differs a little.
        const QImage fromWhole = platform::StretchedImage(frame.Image(), shown);
        if (camera != &jpeg) {
            EXPECT_TRUE(frame.Reduced() == fromWhole)
                << "the copy is not of the frame it came with";
        } else {
            EXPECT_LT(MeanDifference(frame.Reduced(), fromWhole), 3.0);
        }
        testing_videocap::ShowStretched(size, size);
        camera->Disconnect();
    }
}

TEST(Driver, CountsConnectionsAndStopsWithTheLast) {
    JpegCamera camera;
    ASSERT_TRUE(camera.Connect());
    ASSERT_TRUE(camera.Connect());
    EXPECT_EQ(camera.Connections(), 2);
    camera.Disconnect();
    EXPECT_TRUE(camera.Streaming());
    EXPECT_TRUE(GrabSoon(camera));
    camera.Disconnect();
    EXPECT_FALSE(camera.Streaming());
    EXPECT_FALSE(camera.Grab()) << "a stopped driver still hands out frames";
    camera.Disconnect();  // one too many changes nothing
    EXPECT_EQ(camera.Connections(), 0);
}

// A branch's sink that takes its first frame and then hangs, as a writer
// stuck on its disk would, until let go.
class StuckSink {
public:
    GstAppSinkCallbacks Callbacks() {
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = [](GstAppSink* sink, gpointer self) {
            auto* s = static_cast<StuckSink*>(self);
            gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
            std::unique_lock lock(s->m_);
            ++s->taken_;
            s->cv_.wait(lock, [s] { return s->free_; });
            return GST_FLOW_OK;
        };
        return callbacks;
    }
    int Taken() {
        std::lock_guard lock(m_);
        return taken_;
    }
    void LetGo() {
        std::lock_guard lock(m_);
        free_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int taken_ = 0;
    bool free_ = false;
};

// A branch whose sink hangs holds none of the stream up past what its queue
// takes: the live picture goes on, another branch attaches and gets frames,
// and the frames the stuck one left out are counted.
TEST(Driver, ABranchWhoseSinkHangsHoldsUpNeitherThePictureNorOtherBranches) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<Driver>()> make;
    } rows[] = {
        {"camera's own JPEG frames", [] { return std::make_unique<JpegCamera>(); }},
        {"converted raw frames", [] { return std::make_unique<TestPatternDriver>(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Driver> camera = row.make();
        ASSERT_TRUE(camera->Connect());
        ASSERT_TRUE(GrabSoon(*camera));
        StuckSink stuck;
        GstAppSinkCallbacks callbacks = stuck.Callbacks();
        std::unique_ptr<Branch> branch = camera->AttachBranch(callbacks, &stuck, GST_SECOND / 5);
        ASSERT_TRUE(branch);
        struct LetGo {
            StuckSink& sink;
            ~LetGo() { sink.LetGo(); }  // before the branch goes, however the test ends
        } letGo{stuck};
        ASSERT_TRUE(QTest::qWaitFor([&] { return stuck.Taken() == 1; }, 10000));

        // Well past what the stuck branch's queue holds (a fifth of a second).
        const std::int64_t before = camera->Counts().delivered;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                camera->Grab();  // the picture takes frames, as the window does
                return camera->Counts().delivered > before + 30;
            },
            20000))
            << "the live picture stopped behind the stuck branch";
        EXPECT_GT(branch->Dropped(), 0);

        std::atomic<int> frames = 0;
        GstAppSinkCallbacks counting{};
        counting.new_sample = [](GstAppSink* sink, gpointer n) {
            gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
            ++*static_cast<std::atomic<int>*>(n);
            return GST_FLOW_OK;
        };
        const std::unique_ptr<Branch> other = camera->AttachBranch(counting, &frames, GST_SECOND);
        ASSERT_TRUE(other);
        EXPECT_TRUE(QTest::qWaitFor([&] { return frames > 5; }, 10000));
        EXPECT_EQ(stuck.Taken(), 1);
        stuck.LetGo();
        branch.reset();
        camera->Disconnect();
    }
}

// A fed camera whose stream has a stall bound, as one through PipeWire has,
// and whose source the test takes away. The bound is far longer than the
// first frames take to come, even on a busy machine.
// Its source's pushes can be made to flush, as pipewiresrc's do once the
// session manager has taken the stream's link: the source's thread stops
// without an error.
class BoundedCamera : public FedJpegCamera {
public:
    bool offered = true;
    std::atomic<bool> unlinked = false;  // until the next stream
    std::atomic<int> starts = 0;

protected:
    int StallBoundMs() const override { return 1000; }
    bool StillOffered() override { return offered; }
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override {
        std::vector<gst::Element> chain = FedJpegCamera::MakeSource(mode);
        unlinked = false;
        ++starts;
        gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(chain.front().get(), "src"));
        gst_pad_add_probe(
            pad.get(), GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo* info, gpointer self) {
                if (!static_cast<BoundedCamera*>(self)->unlinked) {
                    return GST_PAD_PROBE_OK;
                }
                gst_buffer_unref(GST_PAD_PROBE_INFO_BUFFER(info));
                GST_PAD_PROBE_INFO_DATA(info) = nullptr;
                GST_PAD_PROBE_INFO_FLOW_RETURN(info) = GST_FLOW_FLUSHING;
                return GST_PAD_PROBE_HANDLED;
            },
            this, nullptr);
        return chain;
    }
};

TEST(Driver, APauseIsWaitedForWhileTheSourceIsOfferedAndNoFirstFrameIsBusy) {
    const VideoMode mode{Fourcc('M', 'J', 'P', 'G'), 320, 240, {30, 1}};
    const QByteArray jpeg = JpegOf(mode, "", "smpte");
    ASSERT_FALSE(jpeg.isEmpty());
    {
        BoundedCamera camera;
        ASSERT_TRUE(camera.Connect());
        for (int i = 0; i < 3; ++i) {
            camera.Send(jpeg);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.Counts().sent == 3; }, 10000));
        // Paused: looked at past the bound, still streaming, the frame kept.
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.Counts().stalls >= 1; }, 10000));
        EXPECT_TRUE(camera.Streaming());
        EXPECT_EQ(camera.LastProblem(), Driver::Problem::None);
        EXPECT_TRUE(camera.Grab());
        camera.Send(jpeg);
        EXPECT_TRUE(QTest::qWaitFor([&] { return camera.Counts().sent == 4; }, 10000));
        EXPECT_EQ(camera.starts, 1) << "a pause is waited for on the same stream";
        // Its source gone: the next look ends the stream, as a camera pulled out.
        camera.offered = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !camera.Streaming(); }, 10000));
        EXPECT_EQ(camera.LastProblem(), Driver::Problem::Lost);
        EXPECT_EQ(camera.Connections(), 1) << "the window still waits for it";
    }
    {
        // Told of the change, a stream whose source went ends at once.
        BoundedCamera camera;
        ASSERT_TRUE(camera.Connect());
        camera.CheckOffered();
        EXPECT_TRUE(camera.Streaming());
        camera.offered = false;
        camera.CheckOffered();
        EXPECT_FALSE(camera.Streaming());
        EXPECT_EQ(camera.LastProblem(), Driver::Problem::Lost);
    }
    {
        // Its source's thread stops: not a pause, so the stream starts anew at
        // once, before any stall is counted, and the frames come again.
        BoundedCamera camera;
        ASSERT_TRUE(camera.Connect());
        camera.Send(jpeg);
        ASSERT_TRUE(QTest::qWaitFor([&] { return camera.Counts().sent == 1; }, 10000));
        camera.unlinked = true;
        camera.Send(jpeg);
        std::int64_t stalls = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                stalls = std::max(stalls, camera.Counts().stalls);
                return camera.starts == 2;
            },
            10000));
        EXPECT_EQ(stalls, 0) << "waited for as a pause first";
        camera.Send(jpeg);
        EXPECT_TRUE(QTest::qWaitFor([&] { return camera.Counts().sent == 1; }, 10000));
        EXPECT_TRUE(camera.Streaming());
    }
    {
        // Never a frame: the source waits for a device held elsewhere.
        BoundedCamera camera;
        ASSERT_TRUE(camera.Connect());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !camera.Streaming(); }, 10000));
        EXPECT_EQ(camera.LastProblem(), Driver::Problem::Busy);
    }
}

// A buffer's memory says where its data lies within the memory's maximum
// size; another program's camera can make it say anything.
TEST(Driver, ABufferIsWholeOnlyWhereItsMemorySaysItsDataIsWithinIt) {
    const struct {
        gsize offset, size, maxsize;
        bool whole;
    } cases[] = {
        {0, 100, 100, true},        {10, 90, 100, true},          {0, 0, 100, true},
        {0, 101, 100, false},       {50, 51, 100, false},         {101, 0, 100, false},
        {1u << 30, 10, 100, false}, {100, gsize(-1), 100, false},
    };
    gst_init(nullptr, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << "+" << c.size << " of " << c.maxsize);
        gst::Buffer buffer = gst::Buffer::Adopt(gst_buffer_new());
        gst_buffer_append_memory(buffer.get(), gst_allocator_alloc(nullptr, 100, nullptr));
        static std::uint8_t bytes[100];
        GstMemory* memory = gst_memory_new_wrapped(GstMemoryFlags(0), bytes, c.maxsize, 0,
                                                   c.maxsize, nullptr, nullptr);
        memory->offset = c.offset;  // as a source that trusts what it is told sets them
        memory->size = c.size;
        gst_buffer_append_memory(buffer.get(), memory);  // the second memory of two
        EXPECT_EQ(WithinItsMemory(buffer.get()), c.whole);
    }
}

// A frame in memory that a descriptor shares is read from the descriptor,
// the part its memory says; other memory is mapped as it always was, and a
// descriptor that holds less than the memory says gives nothing.
TEST(Driver, AFrameSharedByADescriptorIsReadAsItsMemorySays) {
    gst_init(nullptr, nullptr);
    std::vector<std::uint8_t> bytes(4096);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = std::uint8_t(i * 7 + i / 256);
    }
    const platform::Fd fd(memfd_create("frame", MFD_CLOEXEC));
    ASSERT_TRUE(fd.get() >= 0 &&
                write(fd.get(), bytes.data(), bytes.size()) == ssize_t(bytes.size()));
    const gst::Allocator allocator = gst::Allocator::Adopt(gst_fd_allocator_new());
    const auto shared = [&](gsize offset, gsize size) {
        gst::Buffer buffer = gst::Buffer::Adopt(gst_buffer_new());
        GstMemory* memory = gst_fd_allocator_alloc(allocator.get(), dup(fd.get()), bytes.size(),
                                                   GST_FD_MEMORY_FLAG_NONE);
        gst_memory_resize(memory, gssize(offset), size);
        gst_buffer_append_memory(buffer.get(), memory);  // the buffer owns it
        return buffer;
    };
    struct Part {
        gsize offset, size;
    };
    const Part parts[] = {{0, 4096}, {100, 1000}, {4000, 96}};
    for (const auto& part : parts) {
        SCOPED_TRACE(testing::Message() << part.offset << "+" << part.size);
        const gst::Buffer read = ReadShared(shared(part.offset, part.size).get());
        ASSERT_TRUE(read);
        GstMapInfo map;
        ASSERT_TRUE(gst_buffer_map(read.get(), &map, GST_MAP_READ));
        EXPECT_EQ(map.size, part.size);
        EXPECT_EQ(std::memcmp(map.data, bytes.data() + part.offset, part.size), 0);
        gst_buffer_unmap(read.get(), &map);
    }
    gst::Buffer own = gst::Buffer::Adopt(gst_buffer_new_memdup(bytes.data(), bytes.size()));
    EXPECT_FALSE(ReadShared(own.get())) << "memory of our own";
    gst::Buffer two = shared(0, 100);
    gst_buffer_append_memory(two.get(), gst_allocator_alloc(nullptr, 100, nullptr));
    EXPECT_FALSE(ReadShared(two.get())) << "two memories";
    ASSERT_EQ(ftruncate(fd.get(), 2048), 0);
    EXPECT_FALSE(ReadShared(shared(1000, 2000).get())) << "a descriptor that holds less";
}

// A source whose buffers all say their data lies past their memory: none is
// read, the stream goes on, and the driver says it sends only damaged ones.
class LyingCamera : public TestPatternDriver {
protected:
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override {
        auto chain = TestPatternDriver::MakeSource(mode);
        gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(chain.front().get(), "src"));
        gst_pad_add_probe(
            pad.get(), GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad*, GstPadProbeInfo* info, gpointer) {
                GstBuffer* buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
                GstMemory* memory = gst_buffer_get_memory(buffer, 0);
                gst_buffer_replace_memory(buffer, 0, gst_memory_copy(memory, 0, -1));
                gst_memory_unref(memory);
                gst_buffer_peek_memory(buffer, 0)->offset = gsize(1) << 30;
                GST_PAD_PROBE_INFO_DATA(info) = buffer;
                return GST_PAD_PROBE_OK;
            },
            nullptr, nullptr);
        return chain;
    }
};

TEST(Driver, BuffersLyingAboutTheirMemoryAreDroppedAtTheSource) {
    LyingCamera camera;
    ASSERT_TRUE(camera.Connect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera.SendsOnlyDamaged(); }, 10000));
    EXPECT_TRUE(camera.Streaming());
    EXPECT_GE(camera.Counts().bad, 15);
    EXPECT_EQ(camera.Counts().sent, 0) << "a damaged buffer went on";
    EXPECT_FALSE(camera.Grab());
    camera.Disconnect();
}

}  // namespace
