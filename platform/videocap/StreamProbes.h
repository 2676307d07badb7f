#pragma once

// What the streaming thread does to a driver's frames on their way (private
// to the layer): it counts them, lets through the gate only those the picture
// may take, and makes the picture's smaller copy of each frame it will take.

#include <gst/gst.h>

#include <QImage>
#include <atomic>
#include <cstdint>
#include <memory>

namespace platform::videocap {

class FrameGate;

// What the streaming thread counts.
struct StreamCounters {
    std::atomic<std::int64_t> sent = 0;       // frames the source sent
    std::atomic<std::int64_t> delivered = 0;  // frames that reached the frame sink
};

// Watches the frames that enter `firstWork` (the decoder, else the converter)
// and those that reach `sink`. With `gated`, frames that need that work pass
// `gate` first, or are dropped; a recording that takes the converted frames
// gets every one of them.
void WatchFrames(GstElement* firstWork, GstElement* sink, const std::shared_ptr<FrameGate>& gate,
                 bool gated, const std::shared_ptr<StreamCounters>& counters);

// The smaller copy made of a frame that reached the sink, or null.
const QImage* ReducedOf(GstBuffer* buffer);

}  // namespace platform::videocap
