#pragma once

// What the streaming thread does to a driver's frames on their way (private
// to the layer): it counts them, lets through the gate only those the picture
// may take, and makes the picture's smaller copy of each frame it will take.

#include <gst/gst.h>

#include <QImage>
#include <QSize>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/gst/Gst.h"

namespace platform::videocap {

class FrameGate;
class WholeDecoder;

// What the streaming thread counts.
struct StreamCounters {
    std::atomic<std::int64_t> sent = 0;       // frames the source sent
    std::atomic<std::int64_t> delivered = 0;  // frames that reached the frame sink
    std::atomic<std::int64_t> bad = 0;        // buffers dropped at the source, see WatchSource
    std::atomic<std::int64_t> badInARow = 0;  // of those, since the last good one
};

// Whether every memory of `buffer` lies within what it was given: its offset
// and size within its maximum size.
bool WithinItsMemory(GstBuffer* buffer);

// The bytes of a buffer whose one memory another program shares by a
// descriptor (a PipeWire camera's), read with one call into a buffer of our
// own; none for other memory, or where the descriptor does not give them all.
// A map of such memory is a mapping made and undone each time, its pages
// touched anew.
gst::Buffer ReadShared(GstBuffer* buffer);

// Drops, as they leave `source`, the buffers whose memory says the data lies
// outside it (another program's camera can say anything), before any element
// reads them: the picture keeps the frame before, a recording fills the slot
// with it.
void WatchSource(GstElement* source, const std::shared_ptr<StreamCounters>& counters);

// Watches the frames that enter `firstWork` (the decoder, else the converter)
// and those that reach `sink`. With `gated`, frames that need that work pass
// `gate` first, or are dropped; a recording that takes the converted frames
// gets every one of them.
void WatchFrames(GstElement* firstWork, GstElement* sink, const std::shared_ptr<FrameGate>& gate,
                 bool gated, const std::shared_ptr<StreamCounters>& counters);

// The smaller copy made of a frame that reached the sink, or a null image;
// taken from the buffer, which goes back to its pool without it.
QImage TakeReduced(GstBuffer* buffer);

// What the streaming thread learnt of a JPEG frame that reached the sink: its
// size, and the picture's smaller copy of it, decoded small, with a copy of
// its bytes made while they were mapped for that (the camera's buffer goes
// back to it); or, when the picture is not shown smaller, the whole frame
// (from `whole`).
struct JpegFrame {
    QSize size;
    QImage reduced;
    gst::Buffer bytes;
    QImage whole;
};

// For a stream of JPEG frames that go to `sink` as they come: frames pass
// `gate` or are dropped, and those that do not decode (damaged, cut short,
// empty) are dropped too, so that the picture keeps the last good one.
void WatchJpegFrames(GstElement* sink, const std::shared_ptr<FrameGate>& gate,
                     const std::shared_ptr<StreamCounters>& counters,
                     const std::shared_ptr<WholeDecoder>& whole);

// What was learnt of a JPEG frame that reached the sink, or none; taken from
// the buffer, which goes back to its pool without it.
std::optional<JpegFrame> TakeJpegFrame(GstBuffer* buffer);

}  // namespace platform::videocap
