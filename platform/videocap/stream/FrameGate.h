#pragma once

// Which camera frames are worth converting for the live picture. The picture
// takes one frame a tick, fewer than the camera sends: converting (or
// decoding) the others is wasted. The gate learns when the picture takes its
// frames and how long a conversion takes, and lets through the frame that
// will be the newest one ready at the next take; nothing while nobody takes
// any.
//
// Times are microseconds of one monotonic clock. Grabbed() is called on the
// taking thread, Pass() and Converted() on the streaming thread.

#include <atomic>
#include <cstdint>

namespace platform::videocap {

class FrameGate {
public:
    explicit FrameGate(std::int64_t framePeriodUs) : period_(framePeriodUs) {}

    // The picture took a frame.
    void Grabbed(std::int64_t nowUs);
    // A frame arrived: whether to convert it. A frame not let through goes.
    bool Pass(std::int64_t nowUs);
    // A frame arrived that goes on whatever is done to it (it is only made
    // smaller for the picture, say): whether the next take may find it. That
    // is any frame from a frame period before the next take until it comes.
    bool Due(std::int64_t nowUs);
    // A frame let through came out converted.
    void Converted(std::int64_t nowUs);

    // While a recording takes the converted frames, every frame is let
    // through. Counted, for recordings side by side; any thread.
    void RecordingBegins() { ++recordings_; }
    void RecordingEnds() { --recordings_; }
    bool Recording() const { return recordings_ > 0; }

private:
    // When a frame must arrive at the latest to be ready for the next take.
    std::int64_t Deadline(std::int64_t last, std::int64_t interval) const;

    const std::int64_t period_;
    std::atomic<std::int64_t> lastGrab_ = -1;
    std::atomic<std::int64_t> interval_ = 0;  // between takes, while they go on
    std::atomic<std::int64_t> jitter_ = 0;    // how far a take strays from the pace
    std::atomic<std::int64_t> lastPass_ = -1;
    std::atomic<std::int64_t> convert_ = 0;  // how long a conversion takes
    std::atomic<int> recordings_ = 0;
};

}  // namespace platform::videocap
