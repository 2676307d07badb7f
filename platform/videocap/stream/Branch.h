#pragma once

// A branch off a driver's stream: a queue and a sink behind a pad of the
// stream's tee, that take every frame beside the live picture (private to
// the layer). Only the stream makes one and takes it out again, so that the
// object that owns a pipeline is the only one that changes its shape.

#include <gst/app/gstappsink.h>

#include <memory>

#include "platform/gst/Gst.h"

namespace platform::videocap {

class FrameGate;
class Stream;

class Branch {
public:
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;
    // Takes the branch out of the stream, which goes on for the live picture;
    // from a stream that ended, it only lets go.
    ~Branch();

    // Whether the stream it was attached to still runs: false once the driver
    // stopped it (the camera went, say), also when it streams anew since.
    bool Live() const;

private:
    friend class Stream;
    Branch() = default;

    std::weak_ptr<Stream> stream_;  // the stream it was attached to
    gst::Pad teePad_;
    gst::Element queue_;
    gst::Element sink_;
    std::shared_ptr<FrameGate> gate_;  // told while converted frames are taken
};

}  // namespace platform::videocap
