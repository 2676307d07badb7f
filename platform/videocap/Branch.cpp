#include "Branch.h"

#include "FrameGate.h"

namespace platform::videocap {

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

}  // namespace platform::videocap
