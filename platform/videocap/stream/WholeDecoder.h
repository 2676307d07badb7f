#pragma once

// Camera JPEG frames decoded whole, exactly as a stream that decodes every
// frame would (jpegdec, then videoconvert to our layout), but only when
// asked: for a frame whose full pixels someone reads (private to the layer).

#include <QImage>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/gst/Gst.h"

namespace platform::videocap {

class WholeDecoder {
public:
    WholeDecoder() = default;
    WholeDecoder(const WholeDecoder&) = delete;
    WholeDecoder& operator=(const WholeDecoder&) = delete;
    ~WholeDecoder();

    // The frame of `jpeg` (a sample of image/jpeg) as an RGB32 image, decoded
    // on the calling thread, one frame at a time; any thread. A null image
    // when it cannot be decoded.
    QImage Decode(const gst::Sample& jpeg);

    // Lets the decoder and its pools of frames go when it decoded none for a
    // while before `nowUs` (of g_get_monotonic_time), to be made again for
    // the next frame read whole. Any thread; never waits for a decode.
    void LetGoWhenIdle(std::int64_t nowUs);

private:
    bool Build();
    void Reset();
    gst::Sample Pull();

    std::mutex mutex_;
    std::atomic<bool> built_ = false;
    std::atomic<std::int64_t> lastUse_ = 0;  // when the last decode ended
    gst::Element pipeline_;
    gst::Element source_;
    gst::Element sink_;
};

}  // namespace platform::videocap
