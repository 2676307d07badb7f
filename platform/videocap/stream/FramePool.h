#pragma once

// The converted frames' pool (private to the layer). A buffer pool keeps
// every buffer it ever made until it stops, so one that once had three frames
// out at a time (the first frames, before the picture's takes have a rhythm;
// a take that came late; a recording's queue) keeps three full-size frames
// for as long as the stream runs, though two or three are all the picture
// holds at its pace. This one frees, as they come back, the buffers that
// stayed spare through a stretch of a few seconds of frames: it keeps what the
// frames need at the pace they go at, and makes no buffer anew for each.

#include <gst/gst.h>

#include "platform/gst/Gst.h"

namespace platform::videocap {

// A new video buffer pool of that kind.
gst::BufferPool NewFramePool();

// What such a pool has (its buffers, in use or spare) and has made since it
// began; nothing for another pool.
struct FramePoolCounts {
    int buffers = 0;
    int allocations = 0;
};
FramePoolCounts CountsOf(GstBufferPool* pool);

// Has the converter before `pad` (a sink pad that the converted frames enter)
// put them in such a pool: one is offered in each allocation query that
// comes back through `pad` without a pool.
void OfferFramePool(GstPad* pad);

}  // namespace platform::videocap
