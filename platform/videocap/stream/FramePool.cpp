#include "FramePool.h"

#include <gst/video/gstvideopool.h>
#include <gst/video/video.h>

#include <atomic>
#include <new>

namespace {

// What the pool counts: the buffers it has made and not freed, and of those,
// the ones given out and not back yet. Read and written on any thread.
struct PlatformVideocapFramePool {
    GstVideoBufferPool parent;
    std::atomic<int> made;
    std::atomic<int> out;
};
struct PlatformVideocapFramePoolClass {
    GstVideoBufferPoolClass parent;
};

// A spare buffer beside those in use: the converter takes it for the next
// frame while the picture holds the one before, without making one anew.
constexpr int kSpare = 1;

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
    if (flow == GST_FLOW_OK) {
        ++Counts(pool)->out;
    }
    return flow;
}

void ReleaseBuffer(GstBufferPool* pool, GstBuffer* buffer) {
    PlatformVideocapFramePool* counts = Counts(pool);
    const int out = --counts->out;
    if (counts->made - out > kSpare) {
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
    GstBufferPool* offered = nullptr;
    const bool any = gst_query_get_n_allocation_pools(query) > 0;
    if (any) {
        gst_query_parse_nth_allocation_pool(query, 0, &offered, &size, &min, &max);
    }
    if (offered) {
        gst_object_unref(offered);
        return;
    }
    GstBufferPool* pool = platform::videocap::NewFramePool();
    if (any) {
        gst_query_set_nth_allocation_pool(query, 0, pool, size, min, max);
    } else {
        gst_query_add_allocation_pool(query, pool, size, min, max);
    }
    gst_object_unref(pool);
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
    GstObject* parent = gst_pad_get_parent(pad);
    if (GstPadQueryFunction answer = GST_PAD_QUERYFUNC(pad)) {
        answer(pad, parent, query);
    }
    if (parent) {
        gst_object_unref(parent);
    }
    AddPool(query);
    return GST_PAD_PROBE_HANDLED;
}

}  // namespace

namespace platform::videocap {

GstBufferPool* NewFramePool() {
    auto* pool = GST_BUFFER_POOL(g_object_new(platform_videocap_frame_pool_get_type(), nullptr));
    gst_object_ref_sink(pool);  // made floating, as every GstObject
    return pool;
}

int FramePoolBuffers(GstBufferPool* pool) {
    return pool && G_TYPE_CHECK_INSTANCE_TYPE(pool, platform_videocap_frame_pool_get_type())
               ? Counts(pool)->made.load()
               : 0;
}

void OfferFramePool(GstPad* pad) {
    gst_pad_add_probe(
        pad, GstPadProbeType(GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM | GST_PAD_PROBE_TYPE_PUSH),
        &OfferPool, nullptr, nullptr);
}

}  // namespace platform::videocap
