// A stream's frames as the picture takes them: the newest one, wrapped
// without a copy where it can be.

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include "FrameGate.h"
#include "PictureLayout.h"
#include "Stream.h"
#include "StreamProbes.h"
#include "WholeDecoder.h"

namespace platform::videocap {

namespace {

// A mapped buffer that a QImage shows; unmapped and let go with the image.
struct MappedFrame {
    gst::Sample sample;
    GstMapInfo map{};
};

void ReleaseFrame(void* info) {
    auto* frame = static_cast<MappedFrame*>(info);
    gst_buffer_unmap(gst_sample_get_buffer(frame->sample.get()), &frame->map);
    delete frame;  // made in Wrap, owned by the image since then
}

}  // namespace

HBitmap Stream::Grab() {
    gate_->Grabbed(g_get_monotonic_time());
    GstAppSink* sink = GST_APP_SINK(sink_.get());
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_try_pull_sample(sink, 0));
    if (!sample && !latest_) {
        sample =
            gst::Sample::Adopt(gst_app_sink_try_pull_sample(sink, GstClockTime(periodUs_) * 1000));
    }
    if (sample) {
        HBitmap frame;
        if (encoded_) {
            frame = FromJpeg(sample);
        } else {
            const QImage reduced = TakeReduced(gst_sample_get_buffer(sample.get()));
            frame = HBitmap::FromImage(Wrap(std::move(sample)), 0, reduced);
        }
        if (frame) {
            latest_ = std::move(frame);
            delivered_ = true;
        }
    }
    return latest_;
}

// A JPEG frame keeps its own bytes, not the camera's buffer, for as long as
// anything holds it; its whole pixels come from them when they are read.
HBitmap Stream::FromJpeg(const gst::Sample& sample) {
    const std::optional<JpegFrame> frame = TakeJpegFrame(gst_sample_get_buffer(sample.get()));
    if (!frame) {
        return {};
    }
    if (!frame->whole.isNull()) {
        return HBitmap::FromImage(frame->whole);
    }
    if (!frame->bytes) {
        return {};
    }
    gst::Sample own = gst::Sample::Adopt(
        gst_sample_new(frame->bytes.get(), gst_sample_get_caps(sample.get()), nullptr, nullptr));
    return HBitmap::Deferred(
        frame->size, [decoder = wholeDecoder_, own] { return decoder->Decode(own); },
        frame->reduced);
}

FrameCounts Stream::Counts() const {
    return {counters_->sent, counters_->delivered, stalls_, counters_->bad};
}

bool Stream::SendsOnlyDamaged() const {
    // Half a second's worth at the usual rates, so that a spoilt buffer now
    // and then says nothing.
    constexpr std::int64_t kInARow = 15;
    return counters_->badInARow >= kInARow;
}

QImage Stream::Wrap(gst::Sample sample) {
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    GstCaps* caps = gst_sample_get_caps(sample.get());
    if (!buffer || !caps) {
        return QImage();
    }
    if (caps != frameCaps_.get()) {
        frameCaps_.Reset();
        GstVideoInfo info;
        if (!gst_video_info_from_caps(&info, caps) ||
            GST_VIDEO_INFO_FORMAT(&info) != kPictureVideoFormat) {
            return QImage();
        }
        frameLayout_ = {GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                        GST_VIDEO_INFO_PLANE_STRIDE(&info, 0),
                        GST_VIDEO_INFO_PLANE_OFFSET(&info, 0)};
        frameCaps_ = gst::Caps::Ref(caps);
    }
    int stride = frameLayout_.stride;
    gsize offset = frameLayout_.offset;
    if (GstVideoMeta* meta = gst_buffer_get_video_meta(buffer)) {
        stride = meta->stride[0];
        offset = meta->offset[0];
    }
    auto frame = std::make_unique<MappedFrame>();
    if (!gst_buffer_map(buffer, &frame->map, GST_MAP_READ)) {
        return QImage();
    }
    const int width = frameLayout_.width;
    const int height = frameLayout_.height;
    if (width <= 0 || height <= 0 ||
        offset + gsize(stride) * gsize(height - 1) + gsize(width) * 4 > frame->map.size) {
        gst_buffer_unmap(buffer, &frame->map);
        return QImage();
    }
    const uchar* pixels = frame->map.data + offset;
    frame->sample = std::move(sample);
    QImage image(pixels, width, height, stride, kPictureImageFormat, &ReleaseFrame,
                 frame.release());
    return setup_.copyFrames ? image.copy() : image;
}

}  // namespace platform::videocap
