#include "Branch.h"

#include <condition_variable>
#include <functional>
#include <mutex>

#include "FrameGate.h"
#include "Stream.h"
#include "platform/videocap/Log.h"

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

// Runs `change` while no data passes `pad`: at once when none does, else on
// the streaming thread as soon as what is in flight has passed, waited for.
void WhileIdle(GstPad* pad, const std::function<void()>& change) {
    struct Pending {
        const std::function<void()>& change;
        std::mutex mutex;
        std::condition_variable done;
        bool ran = false;
    } pending{change, {}, {}, false};
    const auto run = [](GstPad*, GstPadProbeInfo*, gpointer data) {
        auto* p = static_cast<Pending*>(data);
        p->change();
        std::lock_guard lock(p->mutex);  // held while told: the waiter goes only after
        p->ran = true;
        p->done.notify_one();
        return GST_PAD_PROBE_REMOVE;
    };
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_IDLE, run, &pending, nullptr);
    std::unique_lock lock(pending.mutex);
    pending.done.wait(lock, [&] { return pending.ran; });
}

}  // namespace

Branch::~Branch() {
    if (gate_) {
        gate_->RecordingEnds();
    }
    if (std::shared_ptr<Stream> stream = stream_.lock()) {
        stream->Detach(*this);
    }
    teePad_.Reset();
    for (gst::Element* e : {&queue_, &sink_}) {
        if (*e) {
            // A stream that ended goes with its pipeline, elements and all.
            gst_element_set_state(e->get(), GST_STATE_NULL);
            e->Reset();
        }
    }
}

bool Branch::Live() const {
    return !stream_.expired();
}

bool Stream::Playing(int waitMs) const {
    GstState state = GST_STATE_NULL;
    gst_element_get_state(pipeline_.get(), &state, nullptr, GstClockTime(waitMs) * GST_MSECOND);
    return state == GST_STATE_PLAYING;
}

bool Stream::ShareTimeLine(GstElement* pipeline) const {
    if (!pipeline) {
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

std::unique_ptr<Branch> Stream::AttachBranch(const GstAppSinkCallbacks& callbacks, gpointer data,
                                             GstClockTime maxQueuedNs) {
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

    branch->stream_ = weak_from_this();
    gst_bin_add_many(GST_BIN(pipeline_.get()), branch->queue_.get(), branch->sink_.get(), nullptr);
    gst_element_link(branch->queue_.get(), branch->sink_.get());
    gst_element_sync_state_with_parent(branch->sink_.get());
    gst_element_sync_state_with_parent(branch->queue_.get());
    if (!encoded_) {
        // Before the first frame comes through: every converted one is taken.
        branch->gate_ = gate_;
        gate_->RecordingBegins();
    }
    // Between two frames through the tee, so that the branch's first one is
    // whole and comes after what describes it.
    gst::Pad teeSink = gst::Pad::Adopt(gst_element_get_static_pad(tee_.get(), "sink"));
    bool linked = false;
    WhileIdle(teeSink.get(), [&] {
        branch->teePad_ = gst::Pad::Adopt(gst_element_request_pad_simple(tee_.get(), "src_%u"));
        if (!branch->teePad_) {
            return;
        }
        gst_pad_add_probe(branch->teePad_.get(), GST_PAD_PROBE_TYPE_EVENT_UPSTREAM, &KeepNegotiated,
                          nullptr, nullptr);
        gst::Pad queuePad =
            gst::Pad::Adopt(gst_element_get_static_pad(branch->queue_.get(), "sink"));
        linked = gst_pad_link(branch->teePad_.get(), queuePad.get()) == GST_PAD_LINK_OK;
    });
    if (!linked) {
        qCDebug(lcVideocap) << "a branch could not be linked to" << setup_.name.c_str();
        return nullptr;  // it takes itself out again
    }
    return branch;
}

void Stream::Detach(Branch& branch) {
    if (branch.teePad_) {
        // A frame on its way into a full queue is let in, so that the tee's
        // pad comes to rest; the queue goes with what it holds.
        g_object_set(branch.queue_.get(), "max-size-time", guint64(0), nullptr);
        WhileIdle(branch.teePad_.get(), [&] {
            gst::Pad queuePad =
                gst::Pad::Adopt(gst_element_get_static_pad(branch.queue_.get(), "sink"));
            gst_pad_unlink(branch.teePad_.get(), queuePad.get());
            gst_element_release_request_pad(tee_.get(), branch.teePad_.get());
        });
    }
    for (gst::Element* e : {&branch.queue_, &branch.sink_}) {
        if (*e) {
            gst_element_set_state(e->get(), GST_STATE_NULL);
            if (GST_OBJECT_PARENT(e->get()) == GST_OBJECT(pipeline_.get())) {
                gst_bin_remove(GST_BIN(pipeline_.get()), e->get());
            }
        }
    }
}

}  // namespace platform::videocap
