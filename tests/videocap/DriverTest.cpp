// The pipeline a driver builds for what its source delivers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "Helpers.h"
#include "platform/graphics/Stretch.h"
#include "platform/videocap/Driver.h"
#include "platform/videocap/TestPattern.h"

using namespace platform::videocap;
namespace gst = platform::gst;

namespace {

// A camera that sends JPEG frames, as most USB cameras do at large sizes.
class JpegCamera : public Driver {
public:
    std::string Name() const override { return "JPEG camera"; }
    std::string Key() const override { return {}; }
    std::vector<PixelFormat> Formats() override {
        return {{Fourcc('M', 'J', 'P', 'G'), "Motion-JPEG", {{320, 240, {{30, 1}}}}}};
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
        const std::string caps = "video/x-raw,width=" + std::to_string(mode.width) +
                                 ",height=" + std::to_string(mode.height) + ",framerate=30/1";
        gst::Caps c = gst::Caps::Adopt(gst_caps_from_string(caps.c_str()));
        g_object_set(raw.get(), "caps", c.get(), nullptr);
        return {src, raw, gst::Make("jpegenc")};
    }
};

// A camera whose frames need an element this system lacks.
class CameraNeedingAMissingPlugin : public JpegCamera {
protected:
    std::vector<const char*> SourceFactories() const override {
        return {"videotestsrc", "no-such-element-here", "capsfilter"};
    }
};

QImage GrabSoon(Driver& driver) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QImage frame = driver.Grab();
        if (!frame.isNull()) {
            return frame;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return QImage();
}

TEST(Driver, DecodesJpegFrames) {
    JpegCamera camera;
    ASSERT_TRUE(camera.Connect());
    const QImage frame = GrabSoon(camera);
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(320, 240));
    EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    // The first bar of the colour bars is a light grey.
    EXPECT_GT(qGray(frame.pixel(10, 10)), 150);
    camera.Disconnect();
    EXPECT_FALSE(camera.Streaming());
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
    JpegCamera jpeg;          // decoded, behind the gate
    TestPatternDriver plain;  // in our layout as it comes
    for (Driver* camera : {static_cast<Driver*>(&jpeg), static_cast<Driver*>(&plain)}) {
        SCOPED_TRACE(camera->Name());
        ASSERT_TRUE(camera->Connect());
        const QImage first = GrabSoon(*camera);
        ASSERT_FALSE(first.isNull());
        const QSize size = first.size();
        testing_videocap::ShowStretched(size, size);  // shown as they come
        GrabFor(*camera, 300);
        EXPECT_TRUE(camera->Reduced().isNull()) << "reduced without being shown smaller";

        const QSize shown(size.width() / 2 + 1, size.height() / 3);
        testing_videocap::ShowStretched(size, shown);
        QElapsedTimer clock;
        clock.start();
        while (camera->Reduced().isNull() && clock.elapsed() < 5000) {
            GrabFor(*camera, 20);
        }
        const QImage frame = camera->Grab();
        ASSERT_EQ(camera->Reduced().size(), shown);
        EXPECT_EQ(frame.size(), size) << "the frame itself stays whole";
        EXPECT_TRUE(camera->Reduced() == platform::StretchedImage(frame, shown))
            << "the copy is not of the frame it came with";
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
    EXPECT_FALSE(GrabSoon(camera).isNull());
    camera.Disconnect();
    EXPECT_FALSE(camera.Streaming());
    EXPECT_TRUE(camera.Grab().isNull()) << "a stopped driver still hands out frames";
    camera.Disconnect();  // one too many changes nothing
    EXPECT_EQ(camera.Connections(), 0);
}

}  // namespace
