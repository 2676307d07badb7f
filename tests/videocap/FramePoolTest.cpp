// The converted frames' pool: it gives back what a burst of frames in use
// made, makes no buffer anew for each frame at a steady pace, and its
// recycled buffers hold each frame whole.

#include <gtest/gtest.h>

#include <gst/app/gstappsink.h>
#include <gst/base/gstbasetransform.h>

#include <cstring>
#include <vector>

#include "platform/gst/Gst.h"
#include "platform/videocap/stream/FramePool.h"

using platform::videocap::CountsOf;
using platform::videocap::FramePoolCounts;
namespace gst = platform::gst;

namespace {

struct Converting {
    gst::Element pipeline, convert, sink;

    // A still picture, converted as a camera's raw frames are, to a sink
    // that keeps the newest frame only.
    Converting() {
        gst_init(nullptr, nullptr);
        pipeline = gst::Sink(gst_parse_launch(
            "videotestsrc is-live=true pattern=colors ! "
            "video/x-raw,format=YUY2,width=64,height=48,framerate=240/1 ! videoconvert name=c ! "
            "video/x-raw,format=BGRx ! tee name=t ! "
            "appsink name=out max-buffers=1 drop=true sync=false",
            nullptr));
        convert = gst::Element::Adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "c"));
        sink = gst::Element::Adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
        gst::Element tee = gst::Element::Adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "t"));
        gst::Pad teeSink = gst::Pad::Adopt(gst_element_get_static_pad(tee.get(), "sink"));
        platform::videocap::OfferFramePool(teeSink.get());
        gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    }
    ~Converting() { gst_element_set_state(pipeline.get(), GST_STATE_NULL); }

    gst::Sample Next() {
        return gst::Sample::Adopt(
            gst_app_sink_try_pull_sample(GST_APP_SINK(sink.get()), 10 * GST_SECOND));
    }
    FramePoolCounts Counts() {
        const auto pool = gst::BufferPool::Adopt(
            gst_base_transform_get_buffer_pool(GST_BASE_TRANSFORM(convert.get())));
        return CountsOf(pool.get());
    }
};

std::vector<guint8> BytesOf(const gst::Sample& sample) {
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    std::vector<guint8> bytes(gst_buffer_get_size(buffer));
    gst_buffer_extract(buffer, 0, bytes.data(), bytes.size());
    return bytes;
}

TEST(FramePool, GivesBackWhatABurstMadeAndKeepsWhatTheFramesNeed) {
    Converting stream;
    std::vector<gst::Sample> held{stream.Next()};
    ASSERT_TRUE(held.front());
    const std::vector<guint8> picture = BytesOf(held.front());
    ASSERT_GT(stream.Counts().buffers, 0) << "the converter does not use the pool offered";

    // Five frames held at once, as a recording's queue holds them: the pool
    // makes what they need, and more for the frames that come meanwhile.
    while (held.size() < 5) {
        held.push_back(stream.Next());
        ASSERT_TRUE(held.back());
    }
    EXPECT_GE(stream.Counts().buffers, 5);
    held.clear();

    // One frame held at a time from then on, as the picture holds them. In
    // use then: the one held here, the one the sink keeps, the one converted.
    // Within a few stretches of frames the burst's buffers are gone; and every
    // frame from a buffer used again is the picture whole.
    FramePoolCounts counts;
    for (int i = 0; i < 600 && (i < 200 || counts.buffers > 3); ++i) {
        const gst::Sample frame = stream.Next();
        ASSERT_TRUE(frame);
        ASSERT_EQ(BytesOf(frame), picture) << "frame " << i;
        counts = stream.Counts();
    }
    EXPECT_LE(counts.buffers, 3);
    EXPECT_GE(counts.buffers, 1);
    // Frames held one and two at a time by turns, as a picture that keeps the
    // frame before a little longer now and then: the pool makes few buffers
    // anew, not one each time two are held.
    gst::Sample kept;
    for (int i = 0; i < 256; ++i) {
        gst::Sample frame = stream.Next();
        ASSERT_TRUE(frame);
        if (i % 4 == 0) {
            kept = frame;
        } else if (i % 4 == 2) {
            kept = gst::Sample();
        }
    }
    EXPECT_LE(stream.Counts().allocations - counts.allocations, 4);
}

}  // namespace
