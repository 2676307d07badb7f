// The converted frames' pool: it gives back what a burst of frames in use
// made, and its recycled buffers hold each frame whole.

#include <gtest/gtest.h>

#include <gst/app/gstappsink.h>
#include <gst/base/gstbasetransform.h>

#include <cstring>
#include <vector>

#include "platform/gst/Gst.h"
#include "platform/videocap/stream/FramePool.h"

using platform::videocap::FramePoolBuffers;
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
            "video/x-raw,format=YUY2,width=64,height=48,framerate=60/1 ! videoconvert name=c ! "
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
    int Buffers() {
        GstBufferPool* pool = gst_base_transform_get_buffer_pool(GST_BASE_TRANSFORM(convert.get()));
        const int n = FramePoolBuffers(pool);
        if (pool) {
            gst_object_unref(pool);
        }
        return n;
    }
};

std::vector<guint8> BytesOf(const gst::Sample& sample) {
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    std::vector<guint8> bytes(gst_buffer_get_size(buffer));
    gst_buffer_extract(buffer, 0, bytes.data(), bytes.size());
    return bytes;
}

TEST(FramePool, KeepsOneSpareBesideTheFramesInUse) {
    Converting stream;
    std::vector<gst::Sample> held{stream.Next()};
    ASSERT_TRUE(held.front());
    const std::vector<guint8> picture = BytesOf(held.front());
    ASSERT_GT(stream.Buffers(), 0) << "the converter does not use the pool offered";

    // Five frames held at once, as a recording's queue holds them: the pool
    // makes what they need, and more for the frames that come meanwhile.
    {
        while (held.size() < 5) {
            held.push_back(stream.Next());
            ASSERT_TRUE(held.back());
        }
        EXPECT_GE(stream.Buffers(), 5);
        held.clear();
    }
    // One frame held at a time from then on, as the picture holds them: the
    // frames the burst left spare go as they come back, and every frame from
    // a buffer used again is the picture whole.
    int last = 0;
    for (int i = 0; i < 30; ++i) {
        const gst::Sample frame = stream.Next();
        ASSERT_TRUE(frame);
        EXPECT_EQ(BytesOf(frame), picture) << "frame " << i;
        last = stream.Buffers();
    }
    // In use: the one held here, the one the sink keeps, the one converted;
    // and the spare.
    EXPECT_LE(last, 4);
    EXPECT_GE(last, 1);
}

}  // namespace
