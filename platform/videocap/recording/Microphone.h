#pragma once

// A microphone's pipeline, started and stopped on threads of their own
// (private to the layer): both talk to the sound server, which may never
// answer, so no caller waits for it longer than it chooses to.

#include <memory>

#include "platform/gst/Gst.h"

namespace platform::videocap {

class Microphone {
public:
    explicit Microphone(gst::Element pipeline);
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;
    // Hands the pipeline to a thread that stops it and lets it go, however
    // long the server takes; nothing here waits for that.
    ~Microphone();

    GstElement* Pipeline() const { return pipeline_.get(); }

    // Begins to take the pipeline to PLAYING.
    void Start();
    enum class State { Stopped, Starting, Playing, Failed };
    State Now() const;

private:
    struct Shared;
    gst::Element pipeline_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace platform::videocap
