#include "StreamProbes.h"

#include <gst/video/video.h>

#include "FrameGate.h"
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
    if (shown.isEmpty() || GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_BGRx ||
        !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        return QImage();
    }
    const QImage pixels(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                        size.width(), size.height(), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                        QImage::Format_RGB32);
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

void WatchFrames(GstElement* firstWork, GstElement* sink, const std::shared_ptr<FrameGate>& gate,
                 bool gated, const std::shared_ptr<StreamCounters>& counters) {
    AddProbe(firstWork, "sink", GST_PAD_PROBE_TYPE_BUFFER, &GateFrame,
             GateProbe{gate, gated, counters});
    AddProbe(sink, "sink",
             GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
             &FrameArrived, SinkProbe{gate, gated, counters});
}

const QImage* ReducedOf(GstBuffer* buffer) {
    return buffer ? static_cast<const QImage*>(
                        gst_mini_object_get_qdata(GST_MINI_OBJECT_CAST(buffer), ReducedQuark()))
                  : nullptr;
}

}  // namespace platform::videocap
