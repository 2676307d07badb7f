#include "Microphone.h"

#include <atomic>
#include <thread>

#include "platform/videocap/Log.h"

namespace platform::videocap {

struct Microphone::Shared {
    std::atomic<State> state = State::Stopped;
};

Microphone::Microphone(gst::Element pipeline)
    : pipeline_(std::move(pipeline)), shared_(std::make_shared<Shared>()) {}

Microphone::~Microphone() {
    if (!pipeline_ || shared_->state == State::Stopped) {
        return;  // never started: nothing has talked to the server
    }
    // Detached: a thread stuck in a sound server ends with the process. The
    // state lock orders this after a start still under way.
    std::thread([pipeline = std::move(pipeline_)]() mutable {
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        pipeline.Reset();
    }).detach();
}

void Microphone::Start() {
    shared_->state = State::Starting;
    std::thread([pipeline = pipeline_, shared = shared_] {
        const GstStateChangeReturn result =
            gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
        shared->state = result == GST_STATE_CHANGE_FAILURE ? State::Failed : State::Playing;
    }).detach();
}

Microphone::State Microphone::Now() const {
    return shared_->state;
}

}  // namespace platform::videocap
