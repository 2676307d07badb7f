#include "FramePool.h"

#include <gst/video/gstvideopool.h>
#include <gst/video/video.h>

#include <algorithm>
#include <atomic>
#include <new>

#include "platform/gst/Gst.h"

namespace {

namespace gst = platform::gst;

// What the pool counts: the buffers it has made and not freed, and of those,
// the ones given out and not back yet; the fewest spare at any take of a
// buffer in the current stretch of takes, and how many spare ones the last
// stretch never needed, still to be freed as they come back. Takes come from
// the converter's thread, buffers come back on any.
struct PlatformVideocapFramePool {
    GstVideoBufferPool parent;
    std::atomic<int> made;
    std::atomic<int> out;
    std::atomic<int> allocations;
    std::atomic<int> takes;
    std::atomic<int> fewestSpare;
    std::atomic<int> surplus;
};
struct PlatformVideocapFramePoolClass {
    GstVideoBufferPoolClass parent;
};

// A stretch of takes: a few seconds of frames. Buffers that stayed spare
// through a whole one are not needed at the pace the frames go at.
constexpr int kStretch = 64;
constexpr int kNone = 1 << 20;

G_DEFINE_TYPE(PlatformVideocapFramePool, platform_videocap_frame_pool, GST_TYPE_VIDEO_BUFFER_POOL)

PlatformVideocapFramePool* Counts(GstBufferPool* pool) {
    return reinterpret_cast<PlatformVideocapFramePool*>(pool);
}

GstBufferPoolClass* Parent() {
    return GST_BUFFER_POOL_CLASS(platform_videocap_frame_pool_parent_class);
}

GstFlowReturn AllocBuffer(GstBufferPool* pool, GstBuffer** buffer,
                          GstBufferPoolAcquireParams* params) {
    const GstFlowReturn flow = Parent()->alloc_buffer(pool, buffer, params);
    if (flow == GST_FLOW_OK) {
        ++Counts(pool)->made;
        ++Counts(pool)->allocations;
    }
    return flow;
}

void FreeBuffer(GstBufferPool* pool, GstBuffer* buffer) {
    --Counts(pool)->made;
    Parent()->free_buffer(pool, buffer);
}

GstFlowReturn AcquireBuffer(GstBufferPool* pool, GstBuffer** buffer,
                            GstBufferPoolAcquireParams* params) {
    const GstFlowReturn flow = Parent()->acquire_buffer(pool, buffer, params);
    if (flow != GST_FLOW_OK) {
        return flow;
    }
    PlatformVideocapFramePool* counts = Counts(pool);
    const int spare = counts->made - ++counts->out;
    if (spare < counts->fewestSpare) {
        counts->fewestSpare = spare;
    }
    if (++counts->takes >= kStretch) {
        counts->surplus = std::max(0, counts->fewestSpare.exchange(kNone));
        counts->takes = 0;
    }
    return flow;
}

void ReleaseBuffer(GstBufferPool* pool, GstBuffer* buffer) {
    PlatformVideocapFramePool* counts = Counts(pool);
    --counts->out;
    int surplus = counts->surplus;
    while (surplus > 0 && !counts->surplus.compare_exchange_weak(surplus, surplus - 1)) {
    }
    if (surplus > 0) {
        // The pool frees a buffer whose memory is tagged as changed rather
        // than keep it.
        GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_TAG_MEMORY);
    }
    Parent()->release_buffer(pool, buffer);
}

void platform_videocap_frame_pool_class_init(PlatformVideocapFramePoolClass* klass) {
    GstBufferPoolClass* pool = GST_BUFFER_POOL_CLASS(klass);
    pool->alloc_buffer = &AllocBuffer;
    pool->free_buffer = &FreeBuffer;
    pool->acquire_buffer = &AcquireBuffer;
    pool->release_buffer = &ReleaseBuffer;
}

void platform_videocap_frame_pool_init(PlatformVideocapFramePool* pool) {
    new (&pool->made) std::atomic<int>(0);
    new (&pool->out) std::atomic<int>(0);
    new (&pool->allocations) std::atomic<int>(0);
    new (&pool->takes) std::atomic<int>(0);
    new (&pool->fewestSpare) std::atomic<int>(kNone);
    new (&pool->surplus) std::atomic<int>(0);
}

// Puts a frame pool in `query`, unless what is downstream offered a pool.
void AddPool(GstQuery* query) {
    GstCaps* caps = nullptr;
    gboolean needPool = FALSE;
    gst_query_parse_allocation(query, &caps, &needPool);
    GstVideoInfo video;
    if (!caps || !gst_video_info_from_caps(&video, caps)) {
        return;
    }
    guint size = guint(GST_VIDEO_INFO_SIZE(&video));
    guint min = 0;
    guint max = 0;
    const bool any = gst_query_get_n_allocation_pools(query) > 0;
    if (any) {
        GstBufferPool* offered = nullptr;
        gst_query_parse_nth_allocation_pool(query, 0, &offered, &size, &min, &max);
        if (gst::BufferPool::Adopt(offered)) {
            return;
        }
    }
    const gst::BufferPool pool = platform::videocap::NewFramePool();
    if (any) {
        gst_query_set_nth_allocation_pool(query, 0, pool.get(), size, min, max);
    } else {
        gst_query_add_allocation_pool(query, pool.get(), size, min, max);
    }
}

// The pad answers the query first, as it would: what is downstream may have
// a say (metas it reads, buffers it keeps). Sinks that take frames as they
// come answer none, and the query fails; the converter then makes a pool of
// its own kind. Here it gets ours either way.
GstPadProbeReturn OfferPool(GstPad* pad, GstPadProbeInfo* info, gpointer) {
    GstQuery* query = GST_PAD_PROBE_INFO_QUERY(info);
    if (!(GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_PUSH) || !query ||
        GST_QUERY_TYPE(query) != GST_QUERY_ALLOCATION) {
        return GST_PAD_PROBE_OK;
    }
    const gst::Object parent = gst::Object::Adopt(gst_pad_get_parent(pad));
    if (GstPadQueryFunction answer = GST_PAD_QUERYFUNC(pad)) {
        answer(pad, parent.get(), query);
    }
    AddPool(query);
    return GST_PAD_PROBE_HANDLED;
}

}  // namespace

namespace platform::videocap {

gst::BufferPool NewFramePool() {
    // Made floating, as every GstObject.
    return gst::Sink(
        GST_BUFFER_POOL(g_object_new(platform_videocap_frame_pool_get_type(), nullptr)));
}

FramePoolCounts CountsOf(GstBufferPool* pool) {
    if (!pool || !G_TYPE_CHECK_INSTANCE_TYPE(pool, platform_videocap_frame_pool_get_type())) {
        return {};
    }
    return {Counts(pool)->made, Counts(pool)->allocations};
}

void OfferFramePool(GstPad* pad) {
    gst_pad_add_probe(
        pad, GstPadProbeType(GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM | GST_PAD_PROBE_TYPE_PUSH),
        &OfferPool, nullptr, nullptr);
}

}  // namespace platform::videocap
