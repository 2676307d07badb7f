#pragma once

// A driver's running stream: what lives from its start to its stop (private
// to the layer). The pipeline, its bus watch, the thread that starts it, the
// stall watch, the tees and what the frames pass on their way all go with it.

#include <gst/app/gstappsink.h>

#include <QImage>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/gst/Gst.h"
#include "platform/videocap/BusWatch.h"
#include "platform/videocap/cameras/Formats.h"

class QTimer;

namespace platform::videocap {

class Branch;
class FrameGate;
class WholeDecoder;
struct StreamCounters;

// Frames of a running stream so far: those the source sent, and those that
// reached the picture's sink (converted, when they need it).
struct FrameCounts {
    std::int64_t sent = 0;
    std::int64_t delivered = 0;
    std::int64_t stalls = 0;  // pauses past the stall bound, waited for
    std::int64_t bad = 0;     // buffers dropped at the source: not where they say
};

// Whether `message` tells that the pipeline did not start.
bool IsStartFailure(GstMessage* message);

class Stream : public std::enable_shared_from_this<Stream> {
public:
    // How a driver's stream is started, watched and let go of.
    struct Setup {
        std::string name;                   // the driver's, for the trace
        bool copyFrames = false;            // the frames are the device's own buffers
        int stallBoundMs = 0;               // see Driver::StallBoundMs
        std::function<void()> onMessages;   // messages wait on the bus
        std::function<void()> onStallLook;  // the stall bound passed: see LookForStall
        // True while a stream of the driver's still starting is let go of.
        std::shared_ptr<std::atomic<bool>> lettingGo;
    };

    // The stream of `source` (its elements in link order) in `mode`, stopped;
    // null when it cannot be put together.
    static std::shared_ptr<Stream> Build(std::vector<gst::Element> source, const VideoMode& mode,
                                         Setup setup);
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    // Stops the stream and lets go of all of it; the branches attached to it
    // learn that it ended.
    ~Stream();

    // Watches the stream and takes it to PLAYING.
    void Launch();
    // Waits for the start to end, however long the source takes.
    void JoinStarter();

    // The next message that may end the stream, or none.
    gst::Message NextMessage();
    // Whether a frame reached the picture since the stream started.
    bool Delivered() const { return delivered_; }

    // What the stall watch saw since it looked last.
    // Waiting: no frame came, but for less than the bound yet; StillPaused:
    // none for half a bound more since Paused; SourceStopped: the source's
    // streaming thread stopped without an error after frames came (a
    // pipewiresrc whose link the session manager took away), which no waiting
    // brings back.
    enum class Stall { None, Waiting, Paused, StillPaused, NeverStarted, SourceStopped };
    Stall LookForStall();
    void CountStalls(std::int64_t n = 1) { stalls_ += n; }

    // As Driver's of the same name.
    HBitmap Grab();
    FrameCounts Counts() const;
    bool SendsOnlyDamaged() const;
    bool Encoded() const { return encoded_; }
    bool Playing(int waitMs) const;
    bool ShareTimeLine(GstElement* pipeline) const;
    std::unique_ptr<Branch> AttachBranch(const GstAppSinkCallbacks& callbacks, gpointer data,
                                         GstClockTime maxQueuedNs);

private:
    friend class Branch;
    explicit Stream(Setup setup) : setup_(std::move(setup)) {}
    bool Assemble(std::vector<gst::Element> chain, const VideoMode& mode);
    void WatchStall();
    bool SourceStopped() const;
    // Takes a branch's queue off the tee's pad, and the queue and its sink
    // out of the pipeline.
    void Detach(Branch& branch);
    QImage Wrap(gst::Sample sample);
    HBitmap FromJpeg(const gst::Sample& sample);

    Setup setup_;
    gst::Element pipeline_;
    gst::Element source_;  // the first element, whose thread pushes the frames
    gst::Element tee_;     // where branches take the frames: the encoded ones when encoded_
    bool encoded_ = false;
    gst::Element sink_;
    std::unique_ptr<BusWatch> busWatch_;
    std::thread starter_;  // takes the pipeline to PLAYING
    std::shared_ptr<std::atomic<bool>> starterDone_;
    std::unique_ptr<Calling<QTimer>> stallWatch_;
    std::int64_t stallSeen_ = 0;                        // frames sent at the last look
    std::chrono::steady_clock::time_point stallSince_;  // when that count was new
    bool paused_ = false;                               // Paused was told for that count
    std::int64_t stalls_ = 0;
    std::shared_ptr<StreamCounters> counters_;
    bool delivered_ = false;
    std::int64_t periodUs_ = 100'000;
    std::shared_ptr<FrameGate> gate_;             // for frames that need work before they show
    std::shared_ptr<WholeDecoder> wholeDecoder_;  // for JPEG frames
    HBitmap latest_;
    // The frames' layout, read from their caps once while the caps stay.
    struct FrameLayout {
        int width = 0;
        int height = 0;
        int stride = 0;
        std::size_t offset = 0;
    };
    gst::Caps frameCaps_;
    FrameLayout frameLayout_;
};

}  // namespace platform::videocap
