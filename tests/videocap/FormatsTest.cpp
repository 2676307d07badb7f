/*
 * Unit tests for the video capture helpers: choosing a default mode, mapping formats to caps
 * strings, expanding size ranges, converting frames to other colour depths, and the driver's
 * behaviour on paths that are not cameras. The mode tests run a table of offered formats through
 * DefaultMode and compare the result field by field. The remaining tests call the helpers directly
 * on literal inputs or an image built in memory. No camera is needed, since the driver test uses
 * only paths that must fail to connect.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <QImage>

#include "Helpers.h"
#include "platform/videocap/FrameDepth.h"
#include "platform/videocap/cameras/Formats.h"
#include "platform/videocap/stream/V4l2Driver.h"

using namespace platform::videocap;
using testing_videocap::DescriptorsTo;

namespace {

constexpr std::uint32_t kYuyv = Fourcc('Y', 'U', 'Y', 'V');
constexpr std::uint32_t kMjpeg = Fourcc('M', 'J', 'P', 'G');
constexpr std::uint32_t kGrey = Fourcc('G', 'R', 'E', 'Y');
constexpr std::uint32_t kH264 = Fourcc('H', '2', '6', '4');

// Builds a size whose rates are whole frames per second, stored as a fraction over 1. The order of
// fps is kept, so a case can list rates in whatever order it wants to try.
FrameSize Size(int w, int h, std::vector<int> fps) {
    FrameSize s{w, h, {}};
    for (int f : fps) {
        s.rates.push_back({f, 1});
    }
    return s;
}

TEST(DefaultMode, PicksWhatAWebcamStreamsWell) {
    struct Case {
        const char* what;
        std::vector<PixelFormat> formats;
        std::optional<VideoMode> expected;
    };
    // In the first case 640x480 wins at 25 fps although 640x360 offers 30, because size outranks
    // speed once the 15 fps floor is met. 1920x1080 is out for being past 640x480. An empty
    // expected value means no mode may be returned.
    const std::vector<Case> cases{
        {"the largest size up to 640x480 at 15 fps or more, fastest up to 30",
         {{kYuyv,
           "YUYV",
           {Size(320, 180, {60, 30}), Size(640, 360, {40, 30, 25}), Size(640, 480, {25, 15}),
            Size(1920, 1080, {5})}}},
         VideoMode{kYuyv, 640, 480, {25, 1}}},
        {"raw before JPEG at the same size",
         {{kMjpeg, "MJPEG", {Size(640, 480, {30})}}, {kYuyv, "YUYV", {Size(640, 480, {30})}}},
         VideoMode{kYuyv, 640, 480, {30, 1}}},
        {"JPEG when raw is too slow at that size",
         {{kYuyv, "YUYV", {Size(640, 480, {10})}}, {kMjpeg, "MJPEG", {Size(640, 480, {30})}}},
         VideoMode{kMjpeg, 640, 480, {30, 1}}},
        {"colour before grey",
         {{kGrey, "GREY", {Size(640, 480, {30})}}, {kMjpeg, "MJPEG", {Size(640, 480, {30})}}},
         VideoMode{kMjpeg, 640, 480, {30, 1}}},
        {"past the goal, the smallest size",
         {{kYuyv, "YUYV", {Size(1920, 1080, {5}), Size(1280, 720, {10})}}},
         VideoMode{kYuyv, 1280, 720, {10, 1}}},
        {"a rate above 30 only when nothing slower is offered",
         {{kYuyv, "YUYV", {Size(640, 480, {90, 60})}}},
         VideoMode{kYuyv, 640, 480, {60, 1}}},
        {"formats we cannot stream are never chosen",
         {{kH264, "H264", {Size(640, 480, {30})}}},
         {}},
        {"nothing offered", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<VideoMode> got = DefaultMode(c.formats);
        // Must be an ASSERT: a mode returned where none was expected would otherwise dereference
        // an empty expected below. A failure here ends the whole test, so later cases do not run.
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_EQ(got->fourcc, c.expected->fourcc);
            EXPECT_EQ(got->width, c.expected->width);
            EXPECT_EQ(got->height, c.expected->height);
            EXPECT_EQ(got->rate.Fps(), c.expected->rate.Fps());
        }
    }
}

TEST(Formats, CapsAndRanges) {
    EXPECT_EQ(CapsForFourcc(kYuyv), "video/x-raw,format=YUY2");
    EXPECT_EQ(CapsForFourcc(Fourcc('Y', 'U', '1', '2')), "video/x-raw,format=I420");
    EXPECT_EQ(CapsForFourcc(kMjpeg), "image/jpeg");
    // H264 has no caps string, so the result is empty rather than a guess.
    EXPECT_FALSE(CapsForFourcc(kH264));
    EXPECT_TRUE(IsCompressed(kMjpeg));
    EXPECT_FALSE(IsCompressed(kYuyv));
    EXPECT_EQ(FourccText(kYuyv), "YUYV");

    // A continuous range offers the usual sizes inside it; a stepwise one
    // only those on its steps.
    std::vector<FrameSize> sizes = SizesInRange(160, 1280, 1, 120, 720, 1);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front().width, 160);
    EXPECT_EQ(sizes.back().width, 1280);
    for (const FrameSize& s : SizesInRange(100, 2000, 300, 100, 2000, 1)) {
        EXPECT_EQ((s.width - 100) % 300, 0);
    }
    // Widths on the steps are 100, 400, up to 1900 (100 + 6 * 300); the next, 2200, is past the
    // maximum. Exactly one size is expected, at that largest width, with its height on the 7-step
    // grid from 110.
    sizes = SizesInRange(100, 2000, 300, 110, 2000, 7);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].width, 1900);
    EXPECT_EQ((sizes[0].height - 110) % 7, 0);
    // 1001 / 30000 s is 33366.67 microseconds, so the period is truncated, not rounded.
    EXPECT_EQ(FrameRate({30000, 1001}).PeriodUs(), 33366);
}

TEST(FrameAtDepth, EachDepthHasItsFormat) {
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(qRgb(200, 40, 40));
    for (int y = 0; y < 48; ++y) {
        // Repaints the right half near-white over the red fill, so x = 3 and x = 40 sample one
        // dark and one light area below.
        for (int x = 32; x < 64; ++x) {
            frame.setPixel(x, y, qRgb(250, 250, 250));
        }
    }
    // Compares pointers, not pixels: equal addresses prove the buffer is shared. constBits()
    // matters here, as bits() would detach a shared image and change the address.
    EXPECT_EQ(FrameAtDepth(frame, 32).constBits(), frame.constBits()) << "32 bits copies nothing";
    EXPECT_EQ(FrameAtDepth(frame, 24).format(), QImage::Format_RGB888);
    EXPECT_EQ(FrameAtDepth(frame, 16).format(), QImage::Format_RGB16);
    QImage grey = FrameAtDepth(frame, 8);
    EXPECT_EQ(grey.format(), QImage::Format_Indexed8);
    EXPECT_EQ(grey.colorCount(), 256);
    const QRgb dark = grey.pixel(3, 3), light = grey.pixel(40, 3);
    EXPECT_TRUE(qRed(dark) == qGreen(dark) && qGreen(dark) == qBlue(dark));
    // The source red is 200, so copying the red channel alone would fail this; the grey has to
    // weigh in the two channels at 40.
    EXPECT_LT(qRed(dark), 150);
    EXPECT_GT(qRed(light), 240);
    QImage mono = FrameAtDepth(frame, 1);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    EXPECT_EQ(mono.size(), frame.size());
}

// Nodes that are not capture devices: nothing connects, nothing stays open.
TEST(V4l2Driver, NotACaptureDeviceFailsSilently) {
    for (const char* path : {"/dev/null", "/dev/video-none-such", "/proc/self/status"}) {
        SCOPED_TRACE(path);
        V4l2Driver driver(path, nullptr);
        // Counted after construction and before Connect(), so the final check catches a descriptor
        // left open by any call in between.
        const int before = DescriptorsTo(path);
        EXPECT_FALSE(driver.Connect());
        EXPECT_EQ(driver.Connections(), 0);
        EXPECT_FALSE(driver.Streaming());
        // Grabbing and listing formats must also be harmless after a failed Connect(), giving
        // false and an empty list.
        EXPECT_FALSE(driver.Grab());
        EXPECT_TRUE(driver.Formats().empty());
        EXPECT_EQ(DescriptorsTo(path), before);
    }
}

}  // namespace
