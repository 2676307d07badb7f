#include "StreamProbes.h"

#include <gst/allocators/allocators.h>
#include <gst/video/video.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

#include "FrameGate.h"
#include "PictureLayout.h"
#include "WholeDecoder.h"
#include "platform/graphics/Jpeg.h"
#include "platform/graphics/Stretch.h"
#include "platform/gst/Gst.h"

namespace platform::videocap {

namespace {

// Frames on their way to work (decoding, else converting) are counted, and
// when they need that work pass the gate or are dropped there. A recording
// that takes the converted frames gets every one of them.
struct GateProbe {
    std::shared_ptr<FrameGate> gate;
    bool gated = false;
    std::shared_ptr<StreamCounters> counters;
};

GstPadProbeReturn CheckSourceBuffer(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto& counters = *static_cast<std::shared_ptr<StreamCounters>*>(data);
    bool whole = true;
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_BUFFER_LIST) {
        GstBufferList* list = GST_PAD_PROBE_INFO_BUFFER_LIST(info);
        for (guint i = 0; list && i < gst_buffer_list_length(list); ++i) {
            whole = whole && WithinItsMemory(gst_buffer_list_get(list, i));
        }
    } else if (GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info)) {
        whole = WithinItsMemory(buffer);
    }
    if (whole) {
        counters->badInARow = 0;
        return GST_PAD_PROBE_OK;
    }
    ++counters->bad;
    ++counters->badInARow;
    return GST_PAD_PROBE_DROP;
}

GstPadProbeReturn GateFrame(GstPad*, GstPadProbeInfo*, gpointer data) {
    auto* probe = static_cast<GateProbe*>(data);
    ++probe->counters->sent;
    return !probe->gated || probe->gate->Recording() || probe->gate->Pass(g_get_monotonic_time())
               ? GST_PAD_PROBE_OK
               : GST_PAD_PROBE_DROP;
}

// The picture shows frames smaller than they come, as a rule: the frames it
// will take are made smaller at the frame sink, at the size it stretches them
// to, while they are still fresh in the cache of the streaming thread. The
// copy goes with the buffer, for Wrap.
struct SinkProbe {
    std::shared_ptr<FrameGate> gate;
    bool gated = false;  // frames reach the sink only when the gate let them through
    std::shared_ptr<StreamCounters> counters;
    GstVideoInfo info{};
    bool known = false;  // info holds the frames' caps
};

GQuark ReducedQuark() {
    static const GQuark quark = g_quark_from_static_string("platform-videocap-reduced");
    return quark;
}

QImage ReducedFor(const GstVideoInfo& info, GstBuffer* buffer) {
    const QSize size(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
    const QSize shown = ShownSizeFor(size);
    GstVideoFrame frame;
    if (shown.isEmpty() || GST_VIDEO_INFO_FORMAT(&info) != kPictureVideoFormat ||
        !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        return QImage();
    }
    const QImage pixels(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                        size.width(), size.height(), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                        kPictureImageFormat);
    QImage reduced = StretchedImage(pixels, shown);
    gst_video_frame_unmap(&frame);
    return reduced;
}

GstPadProbeReturn FrameArrived(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* probe = static_cast<SinkProbe*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
            GstCaps* caps = nullptr;
            gst_event_parse_caps(event, &caps);
            probe->known = caps && gst_video_info_from_caps(&probe->info, caps);
        }
        return GST_PAD_PROBE_OK;
    }
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!buffer) {
        return GST_PAD_PROBE_OK;
    }
    ++probe->counters->delivered;
    // Converted frames were let through for the picture (or for a recording,
    // which takes every one); others are asked about here.
    bool wanted = true;
    if (probe->gated) {
        probe->gate->Converted(g_get_monotonic_time());
    } else {
        wanted = probe->gate->Due(g_get_monotonic_time());
    }
    QImage reduced = wanted && probe->known ? ReducedFor(probe->info, buffer) : QImage();
    if (!probe->gated && wanted) {
        probe->gate->Converted(g_get_monotonic_time());
    }
    // Always set, also to none: a buffer from a pool comes back with what the
    // frame before it carried.
    gst_mini_object_set_qdata(
        GST_MINI_OBJECT_CAST(buffer), ReducedQuark(),
        reduced.isNull() ? nullptr : new QImage(std::move(reduced)),
        [](gpointer image) { delete static_cast<QImage*>(image); });  // made just above
    return GST_PAD_PROBE_OK;
}

// JPEG frames are decoded here, on the streaming thread, for the picture's
// next take only; at the size it shows them when that is smaller, in the
// decoder's own smaller sizes, and then made smaller still as any frame is.
struct JpegProbe {
    std::shared_ptr<FrameGate> gate;
    std::shared_ptr<StreamCounters> counters;
    std::shared_ptr<WholeDecoder> whole;
    gst::Caps caps;
    std::unique_ptr<JpegDecoder> decoder = std::make_unique<JpegDecoder>();
};

GQuark JpegQuark() {
    static const GQuark quark = g_quark_from_static_string("platform-videocap-jpeg");
    return quark;
}

std::optional<JpegFrame> Decoded(JpegProbe& probe, GstBuffer* buffer) {
    // The camera's shared memory read once into our own, which the frame
    // keeps, rather than mapped.
    const gst::Buffer own = ReadShared(buffer);
    GstBuffer* const from = own ? own.get() : buffer;
    GstMapInfo map;
    if (!gst_buffer_map(from, &map, GST_MAP_READ)) {
        return std::nullopt;
    }
    JpegFrame frame;
    JpegDecoder& decoder = *probe.decoder;
    const std::optional<QSize> size = decoder.Size(map.data, map.size);
    const QSize shown = size ? ShownSizeFor(*size) : QSize();
    bool good = false;
    if (size && !shown.isEmpty()) {
        frame.reduced =
            decoder.DecodeShown(map.data, map.size, JpegDivisorCovering(*size, shown), shown);
        good = !frame.reduced.isNull();
        if (good) {
            // Each map of a camera's shared memory is a mapping made and
            // undone: the bytes are copied now rather than mapped again later.
            frame.bytes = own ? own : gst::Buffer::Adopt(gst_buffer_new_memdup(map.data, map.size));
        }
    } else if (size) {
        // Shown at its size or larger (or not shown yet): the whole frame, as
        // the stream decoded it before, once it is known to be whole.
        good = !decoder.Decode(map.data, map.size, 8).isNull();
    }
    gst_buffer_unmap(from, &map);
    if (good && shown.isEmpty()) {
        const gst::Sample sample =
            gst::Sample::Adopt(gst_sample_new(buffer, probe.caps.get(), nullptr, nullptr));
        frame.whole = probe.whole->Decode(sample);
        good = frame.whole.size() == *size;
    }
    if (!good) {
        return std::nullopt;
    }
    frame.size = *size;
    return frame;
}

GstPadProbeReturn JpegArrived(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* probe = static_cast<JpegProbe*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
            GstCaps* caps = nullptr;
            gst_event_parse_caps(event, &caps);
            probe->caps = gst::Caps::Ref(caps);
        }
        return GST_PAD_PROBE_OK;
    }
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!buffer) {
        return GST_PAD_PROBE_OK;
    }
    ++probe->counters->sent;
    // A buffer from a pool comes back with what the frame before it carried:
    // none goes with a frame dropped, nor stays in the pool with it.
    const auto forget = [buffer] {
        gst_mini_object_set_qdata(GST_MINI_OBJECT_CAST(buffer), JpegQuark(), nullptr, nullptr);
        return GST_PAD_PROBE_DROP;
    };
    if (!probe->gate->Pass(g_get_monotonic_time())) {
        return forget();
    }
    std::optional<JpegFrame> frame = Decoded(*probe, buffer);
    const std::int64_t now = g_get_monotonic_time();
    probe->gate->Converted(now);
    if (!frame) {
        return forget();  // the picture keeps the frame before
    }
    if (frame->whole.isNull()) {
        probe->whole->LetGoWhenIdle(now);  // the frames decode at the size shown
    }
    ++probe->counters->delivered;
    // The appsink holds the buffer the stream pushed, whose data is the
    // camera's; what is learnt of it goes with it.
    gst_mini_object_set_qdata(GST_MINI_OBJECT_CAST(buffer), JpegQuark(),
                              new JpegFrame(std::move(*frame)),
                              [](gpointer p) { delete static_cast<JpegFrame*>(p); });  // just above
    return GST_PAD_PROBE_OK;
}

template <typename Probe>
void AddProbe(GstElement* element, const char* pad, GstPadProbeType type,
              GstPadProbeCallback callback, Probe probe) {
    gst::Pad sinkPad = gst::Pad::Adopt(gst_element_get_static_pad(element, pad));
    if (sinkPad) {
        gst_pad_add_probe(sinkPad.get(), type, callback, new Probe(std::move(probe)),
                          [](gpointer data) { delete static_cast<Probe*>(data); });
    }
}

}  // namespace

bool WithinItsMemory(GstBuffer* buffer) {
    for (guint i = 0; i < gst_buffer_n_memory(buffer); ++i) {
        gsize offset = 0, maxsize = 0;
        const gsize size =
            gst_memory_get_sizes(gst_buffer_peek_memory(buffer, i), &offset, &maxsize);
        if (offset > maxsize || size > maxsize - offset) {
            return false;
        }
    }
    return true;
}

gst::Buffer ReadShared(GstBuffer* buffer) {
    if (!buffer || gst_buffer_n_memory(buffer) != 1) {
        return {};
    }
    GstMemory* memory = gst_buffer_peek_memory(buffer, 0);
    // A DMA buffer's descriptor is no file to read.
    if (!gst_is_fd_memory(memory) || gst_is_dmabuf_memory(memory)) {
        return {};
    }
    gsize offset = 0;
    gsize most = 0;
    const gsize size = gst_memory_get_sizes(memory, &offset, &most);
    if (size == 0) {
        return {};
    }
    gst::Buffer own = gst::Buffer::Adopt(gst_buffer_new_allocate(nullptr, size, nullptr));
    GstMapInfo map;
    if (!own || !gst_buffer_map(own.get(), &map, GST_MAP_WRITE)) {
        return {};
    }
    // The memory's offset counts from the start of what the descriptor holds.
    const int fd = gst_fd_memory_get_fd(memory);
    gsize done = 0;
    while (done < size) {
        const ssize_t n = pread(fd, map.data + done, size - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        done += gsize(n);
    }
    gst_buffer_unmap(own.get(), &map);
    return done == size ? own : gst::Buffer();
}

void WatchSource(GstElement* source, const std::shared_ptr<StreamCounters>& counters) {
    AddProbe(source, "src",
             GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
             &CheckSourceBuffer, counters);
}

void WatchFrames(GstElement* firstWork, GstElement* sink, const std::shared_ptr<FrameGate>& gate,
                 bool gated, const std::shared_ptr<StreamCounters>& counters) {
    AddProbe(firstWork, "sink", GST_PAD_PROBE_TYPE_BUFFER, &GateFrame,
             GateProbe{gate, gated, counters});
    AddProbe(sink, "sink",
             GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
             &FrameArrived, SinkProbe{gate, gated, counters});
}

void WatchJpegFrames(GstElement* sink, const std::shared_ptr<FrameGate>& gate,
                     const std::shared_ptr<StreamCounters>& counters,
                     const std::shared_ptr<WholeDecoder>& whole) {
    JpegProbe probe;
    probe.gate = gate;
    probe.counters = counters;
    probe.whole = whole;
    AddProbe(sink, "sink",
             GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
             &JpegArrived, std::move(probe));
}

std::optional<JpegFrame> TakeJpegFrame(GstBuffer* buffer) {
    const std::unique_ptr<JpegFrame> frame(
        buffer ? static_cast<JpegFrame*>(
                     gst_mini_object_steal_qdata(GST_MINI_OBJECT_CAST(buffer), JpegQuark()))
               : nullptr);  // made in JpegArrived
    return frame ? std::optional<JpegFrame>(std::move(*frame)) : std::nullopt;
}

QImage TakeReduced(GstBuffer* buffer) {
    const std::unique_ptr<QImage> reduced(buffer
                                              ? static_cast<QImage*>(gst_mini_object_steal_qdata(
                                                    GST_MINI_OBJECT_CAST(buffer), ReducedQuark()))
                                              : nullptr);  // made in FrameArrived
    return reduced ? std::move(*reduced) : QImage();
}

}  // namespace platform::videocap
