#include "Branch.h"

#include "Driver.h"
#include "FrameGate.h"
#include "Log.h"

namespace platform::videocap {

namespace {

// A branch takes the stream as it is. Linking it asks upstream to negotiate
// again, and a source would then begin anew (pipewiresrc drops its connection
// and every buffer it handed out), so the movie would start with a gap; the
// request goes no further than the tee.
GstPadProbeReturn KeepNegotiated(GstPad*, GstPadProbeInfo* info, gpointer) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    return event && GST_EVENT_TYPE(event) == GST_EVENT_RECONFIGURE ? GST_PAD_PROBE_DROP
                                                                   : GST_PAD_PROBE_OK;
}

}  // namespace

Branch::~Branch() {
    if (gate_) {
        gate_->RecordingEnds();
    }
    const bool live = Live();
    if (live && teePad_) {
        gst::Pad queuePad = gst::Pad::Adopt(gst_element_get_static_pad(queue_.get(), "sink"));
        gst_pad_unlink(teePad_.get(), queuePad.get());
        gst_element_release_request_pad(tee_.get(), teePad_.get());
    }
    teePad_.Reset();
    for (gst::Element* e : {&queue_, &sink_}) {
        if (*e) {
            gst_element_set_state(e->get(), GST_STATE_NULL);
            // A stream that ended goes with its pipeline, elements and all.
            if (live && GST_OBJECT_PARENT(e->get()) == GST_OBJECT(pipeline_.get())) {
                gst_bin_remove(GST_BIN(pipeline_.get()), e->get());
            }
            e->Reset();
        }
    }
}

bool Branch::Live() const {
    return !stream_.expired();
}

bool Driver::Playing(int waitMs) const {
    if (!pipeline_) {
        return false;
    }
    GstState state = GST_STATE_NULL;
    gst_element_get_state(pipeline_.get(), &state, nullptr, GstClockTime(waitMs) * GST_MSECOND);
    return state == GST_STATE_PLAYING;
}

bool Driver::ShareTimeLine(GstElement* pipeline) const {
    if (!pipeline_ || !pipeline) {
        return false;
    }
    gst::Clock clock = gst::Clock::Adopt(gst_pipeline_get_clock(GST_PIPELINE(pipeline_.get())));
    if (!clock) {
        return false;
    }
    gst_pipeline_use_clock(GST_PIPELINE(pipeline), clock.get());
    gst_element_set_start_time(pipeline, GST_CLOCK_TIME_NONE);
    gst_element_set_base_time(pipeline, gst_element_get_base_time(pipeline_.get()));
    return true;
}

std::unique_ptr<Branch> Driver::AttachBranch(const GstAppSinkCallbacks& callbacks, gpointer data,
                                             GstClockTime maxQueuedNs) {
    GstElement* tee = encodedTee_ ? encodedTee_.get() : tee_.get();
    if (!pipeline_ || !tee) {
        return nullptr;
    }
    std::unique_ptr<Branch> branch(new Branch);  // its constructor is ours alone
    branch->queue_ = gst::Make("queue");
    branch->sink_ = gst::Make("appsink");
    if (!branch->queue_ || !branch->sink_) {
        qCDebug(lcVideocap) << "a branch needs queue and appsink";
        return nullptr;
    }
    // The queue lets the live picture go on whatever the branch's sink does.
    g_object_set(branch->queue_.get(), "max-size-buffers", 0u, "max-size-bytes", 0u,
                 "max-size-time", guint64(maxQueuedNs), nullptr);
    g_object_set(branch->sink_.get(), "sync", FALSE, "emit-signals", FALSE, "enable-last-sample",
                 FALSE, nullptr);
    GstAppSinkCallbacks copy = callbacks;
    gst_app_sink_set_callbacks(GST_APP_SINK(branch->sink_.get()), &copy, data, nullptr);

    branch->pipeline_ = pipeline_;
    branch->tee_ = gst::Element::Ref(tee);
    branch->stream_ = stream_;
    gst_bin_add_many(GST_BIN(pipeline_.get()), branch->queue_.get(), branch->sink_.get(), nullptr);
    gst_element_link(branch->queue_.get(), branch->sink_.get());
    gst_element_sync_state_with_parent(branch->sink_.get());
    gst_element_sync_state_with_parent(branch->queue_.get());
    if (!encodedTee_) {
        // Before the first frame comes through: every converted one is taken.
        branch->gate_ = gate_;
        gate_->RecordingBegins();
    }
    branch->teePad_ = gst::Pad::Adopt(gst_element_request_pad_simple(tee, "src_%u"));
    if (branch->teePad_) {
        gst_pad_add_probe(branch->teePad_.get(), GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, &KeepNegotiated,
                          nullptr, nullptr);
    }
    gst::Pad queuePad = gst::Pad::Adopt(gst_element_get_static_pad(branch->queue_.get(), "sink"));
    if (!branch->teePad_ ||
        gst_pad_link(branch->teePad_.get(), queuePad.get()) != GST_PAD_LINK_OK) {
        qCDebug(lcVideocap) << "a branch could not be linked to" << Name().c_str();
        return nullptr;  // it takes itself out again
    }
    return branch;
}

}  // namespace platform::videocap
