#pragma once

// The converted frames' pool (private to the layer). A buffer pool keeps
// every buffer it ever made until it stops, so one that once had three frames
// out at a time (the first frames, before the picture's takes have a rhythm;
// a take that came late; a recording's queue) keeps three full-size frames
// for as long as the stream runs, though two are all the picture holds. This
// one keeps only one spare beside the buffers in use: a buffer that comes back
// while another waits unused is freed.

#include <gst/gst.h>

namespace platform::videocap {

// A new video buffer pool of that kind (the caller owns the reference).
GstBufferPool* NewFramePool();

// The buffers made so far by `pool`, one of NewFramePool's, that it still has
// (in use or spare).
int FramePoolBuffers(GstBufferPool* pool);

// Has the converter before `pad` (a sink pad that the converted frames enter)
// put them in such a pool: one is offered in each allocation query that
// comes back through `pad` without a pool.
void OfferFramePool(GstPad* pad);

}  // namespace platform::videocap
