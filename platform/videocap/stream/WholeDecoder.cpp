#include "WholeDecoder.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <memory>

#include "PictureLayout.h"
#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

// Longer than any frame takes, short enough that a stuck decoder does not
// hold a reader for long.
constexpr GstClockTime kLongestDecode = 3 * GST_SECOND;
// How often a wait for the frame looks whether the decoder gave up.
constexpr GstClockTime kLook = 20 * GST_MSECOND;
// How long the decoder stays without a frame to decode: a burst of reads
// (a clipboard manager fetching each live frame) finds it made. At 1920x1080
// its pools hold about 20 MiB.
constexpr std::int64_t kIdleUs = 1'000'000;

// The decoded frame, owned by the image that shows it.
struct Decoded {
    gst::Sample sample;
    GstVideoFrame frame{};
};

void ReleaseDecoded(void* info) {
    auto* decoded = static_cast<Decoded*>(info);
    gst_video_frame_unmap(&decoded->frame);
    delete decoded;  // made in Decode, owned by the image since then
}

}  // namespace

WholeDecoder::~WholeDecoder() {
    Reset();
}

bool WholeDecoder::Build() {
    gst::Element pipeline = gst::Sink(gst_pipeline_new(nullptr));
    gst::Element source = gst::Make("appsrc");
    gst::Element decoder = gst::Make("jpegdec");
    gst::Element convert = gst::Make("videoconvert");
    gst::Element raw = gst::Make("capsfilter");
    gst::Element sink = gst::Make("appsink");
    if (!pipeline || !source || !decoder || !convert || !raw || !sink) {
        qCDebug(lcVideocap) << "whole frames need appsrc, jpegdec, videoconvert and appsink";
        return false;
    }
    gst::Caps caps = gst::Caps::Adopt(gst_caps_from_string(kPictureCaps));
    g_object_set(raw.get(), "caps", caps.get(), nullptr);
    g_object_set(source.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, nullptr);
    g_object_set(sink.get(), "sync", FALSE, "max-buffers", 1u, "emit-signals", FALSE,
                 "enable-last-sample", FALSE, nullptr);
    for (const gst::Element* e : {&source, &decoder, &convert, &raw, &sink}) {
        gst_bin_add(GST_BIN(pipeline.get()), e->get());
    }
    if (!gst_element_link_many(source.get(), decoder.get(), convert.get(), raw.get(), sink.get(),
                               nullptr) ||
        gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        qCDebug(lcVideocap) << "the decoder for whole frames did not start";
        return false;
    }
    pipeline_ = pipeline;
    source_ = source;
    sink_ = sink;
    built_ = true;
    return true;
}

void WholeDecoder::Reset() {
    if (pipeline_) {
        gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
    }
    sink_.Reset();
    source_.Reset();
    pipeline_.Reset();
    built_ = false;
}

void WholeDecoder::LetGoWhenIdle(std::int64_t nowUs) {
    if (!built_ || nowUs - lastUse_ < kIdleUs) {
        return;
    }
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (lock && pipeline_ && nowUs - lastUse_ >= kIdleUs) {
        qCDebug(lcVideocap) << "the decoder for whole frames goes until one is read again";
        Reset();
    }
}

// The frame decoded, or none as soon as the decoder says it could not.
gst::Sample WholeDecoder::Pull() {
    gst::Bus bus = gst::Bus::Adopt(gst_element_get_bus(pipeline_.get()));
    gst::Sample decoded;
    bool failed = false;
    for (GstClockTime waited = 0; !decoded && !failed && waited < kLongestDecode; waited += kLook) {
        decoded =
            gst::Sample::Adopt(gst_app_sink_try_pull_sample(GST_APP_SINK(sink_.get()), kLook));
        // Nobody else reads this bus: what the decoder said goes here.
        while (gst::Message message = gst::Message::Adopt(gst_bus_pop(bus.get()))) {
            const GstMessageType type = GST_MESSAGE_TYPE(message.get());
            failed = failed || type == GST_MESSAGE_ERROR || type == GST_MESSAGE_WARNING;
        }
    }
    return decoded;
}

QImage WholeDecoder::Decode(const gst::Sample& jpeg) {
    GstBuffer* buffer = jpeg ? gst_sample_get_buffer(jpeg.get()) : nullptr;
    GstCaps* caps = jpeg ? gst_sample_get_caps(jpeg.get()) : nullptr;
    if (!buffer || !caps) {
        return {};
    }
    std::lock_guard lock(mutex_);
    struct Used {
        std::atomic<std::int64_t>& when;
        ~Used() { when = g_get_monotonic_time(); }
    } used{lastUse_};
    if (!pipeline_ && !Build()) {
        return {};
    }
    // Each frame is whole on its own: the decoder need not look for where it
    // ends. The decoder sees the caps the stream's frames came with.
    gst::Caps parsed = gst::Caps::Adopt(gst_caps_copy(caps));
    gst_caps_set_simple(parsed.get(), "parsed", G_TYPE_BOOLEAN, TRUE, nullptr);
    gst::Buffer frame = gst::Buffer::Adopt(gst_buffer_copy(buffer));  // its times are ours to set
    GST_BUFFER_PTS(frame.get()) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DTS(frame.get()) = GST_CLOCK_TIME_NONE;
    gst::Sample sample =
        gst::Sample::Adopt(gst_sample_new(frame.get(), parsed.get(), nullptr, nullptr));
    gst::Sample decoded;
    if (gst_app_src_push_sample(GST_APP_SRC(source_.get()), sample.get()) == GST_FLOW_OK) {
        decoded = Pull();
    }
    GstVideoInfo info;
    GstBuffer* pixels = decoded ? gst_sample_get_buffer(decoded.get()) : nullptr;
    GstCaps* pixelCaps = decoded ? gst_sample_get_caps(decoded.get()) : nullptr;
    auto owned = std::make_unique<Decoded>();
    if (!pixels || !pixelCaps || !gst_video_info_from_caps(&info, pixelCaps) ||
        GST_VIDEO_INFO_FORMAT(&info) != kPictureVideoFormat ||
        !gst_video_frame_map(&owned->frame, &info, pixels, GST_MAP_READ)) {
        // A frame the decoder refused may have stopped it: it starts afresh.
        qCDebug(lcVideocap) << "a whole frame could not be decoded";
        Reset();
        return {};
    }
    owned->sample = std::move(decoded);
    const auto* data = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&owned->frame, 0));
    const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&owned->frame, 0);
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    return QImage(data, width, height, stride, kPictureImageFormat, &ReleaseDecoded,
                  owned.release());
}

}  // namespace platform::videocap
