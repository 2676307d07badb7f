#include "Driver.h"

#include <utility>

#include "PictureLayout.h"
#include "platform/videocap/Log.h"

namespace platform::videocap {

std::vector<std::string> MissingFactories(const std::vector<const char*>& factories) {
    std::vector<std::string> missing;
    for (const char* name : factories) {
        if (!gst::Factory::Adopt(gst_element_factory_find(name))) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

Driver::~Driver() {
    if (stream_) {
        stream_->JoinStarter();  // the source's part of the driver has gone: waited for here
    }
    Stop();
}

bool Driver::Connect() {
    if (!restored_) {
        restored_ = true;
        RestoreChoices();
    }
    if (connections_ == 0 || !stream_) {
        if (!CanOpen() || !Start()) {
            if (connections_ == 0) {
                OnLastDisconnect();
            }
            return false;
        }
    }
    ++connections_;
    return true;
}

bool Driver::Reopen() {
    Stop();
    return CanOpen() && Start();
}

bool Driver::Resume() {
    if (connections_ == 0) {
        return false;
    }
    return stream_ || (CanOpen() && Start());
}

void Driver::MoveConnectionsTo(Driver& other) {
    const int n = std::exchange(connections_, 0);
    if (n == 0 || &other == this) {
        connections_ += n;
        return;
    }
    Stop();
    OnLastDisconnect();
    if (!other.restored_) {
        other.restored_ = true;
        other.RestoreChoices();
    }
    const bool idle = other.connections_ == 0;
    other.connections_ += n;
    if (idle || !other.stream_) {
        // Counted even when it cannot stream yet: the windows wait for it.
        if (!other.CanOpen() || !other.Start()) {
            qCDebug(lcVideocap) << other.Name().c_str() << "does not stream yet";
        }
    }
}

void Driver::Disconnect() {
    if (connections_ == 0) {
        return;
    }
    if (--connections_ == 0) {
        Stop();
        OnLastDisconnect();
    }
}

std::optional<VideoMode> Driver::Mode() {
    if (!chosen_) {
        return DefaultMode(Formats());
    }
    return chosen_;
}

void Driver::SetMode(const VideoMode& mode) {
    const std::optional<VideoMode> current = Mode();
    chosen_ = mode;
    if (current && *current == mode) {
        return;  // the stream goes on as it is
    }
    if (stream_) {
        Stop();
        Start();
    }
}

void Driver::SetCopyDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 32:
        case 24:
        case 16:
        case 8:
        case 1:
            copyDepth_ = bitsPerPixel;
            break;
        default:
            break;
    }
}

bool Driver::Start() {
    missing_.clear();
    std::optional<VideoMode> mode = Mode();
    if (!mode) {
        qCDebug(lcVideocap) << Name().c_str() << "offers nothing we can stream";
        problem_ = Problem::Unsupported;
        return false;
    }
    problem_ = Problem::Failed;  // until it streams
    if (missing_ = MissingFactories(FactoriesFor(*mode)); !missing_.empty()) {
        for (const std::string& name : missing_) {
            qCDebug(lcVideocap) << "GStreamer element missing:" << name.c_str();
        }
        problem_ = Problem::MissingElements;
        return false;
    }
    if (StallBoundMs() > 0 && *before_.lettingGo) {
        // At most one stream that waits for its source at a time.
        qCDebug(lcVideocap) << Name().c_str() << "is still letting go of its last stream";
        problem_ = Problem::Busy;
        return false;
    }
    OnStarting();
    std::vector<gst::Element> source = MakeSource(*mode);
    const bool copyFrames = LendsBuffers() && InPictureLayout(mode->fourcc);
    stream_ = Stream::Build(std::move(source), *mode,
                            {Name(), copyFrames, StallBoundMs(), [this] { PollBus(); },
                             [this] { CheckStall(); }, before_.lettingGo});
    if (!stream_) {
        OnStopped();
        return false;
    }
    stream_->Launch();
    problem_ = Problem::None;
    return true;
}

std::vector<const char*> Driver::FactoriesFor(const VideoMode& mode) const {
    std::vector<const char*> factories = SourceFactories();
    for (const char* f : {"videoconvert", "capsfilter", "tee", "appsink"}) {
        factories.push_back(f);
    }
    if (IsCompressed(mode.fourcc)) {
        // Frames read whole are decoded as a stream would decode them.
        factories.push_back("jpegdec");
        factories.push_back("appsrc");
    }
    return factories;
}

void Driver::CheckStall() {
    const Stream::Stall stall = stream_ ? stream_->LookForStall() : Stream::Stall::None;
    if (stall == Stream::Stall::None) {
        before_.stall = false;  // frames come on this stream
        return;
    }
    if (stall == Stream::Stall::Waiting) {
        return;
    }
    if (stall == Stream::Stall::Paused || stall == Stream::Stall::StillPaused ||
        stall == Stream::Stall::SourceStopped) {
        if (!StillOffered()) {
            CheckOffered();
            return;
        }
        if (stall == Stream::Stall::Paused) {
            // A camera that pauses is not lost: the picture waits for it.
            stream_->CountStalls();
            qCDebug(lcVideocap) << Name().c_str() << "sends no frames for now: waited for";
            return;
        }
        // Still nothing a while later, or the source stopped streaming: the
        // link the stream had may be gone (the session manager that made it
        // restarted), and a stream started anew gets a new one, as soon as the
        // session manager is back. The picture waits on.
        const std::int64_t stalls = stream_->Counts().stalls;
        qCDebug(lcVideocap) << Name().c_str() << "still sends nothing: its stream starts anew";
        if (Reopen()) {
            stream_->CountStalls(stalls);
            before_.stall = true;
        }
        return;
    }
    qCDebug(lcVideocap) << Name().c_str() << "sent no frame";
    const bool afterStall = before_.stall;
    const bool otherWay = NoFirstFrame();
    Stop();
    if (otherWay && CanOpen() && Start()) {
        return;
    }
    // Held elsewhere, as a rule; after a stall, a camera that no longer sends.
    problem_ = afterStall ? Problem::Lost : Problem::Busy;
    if (!CanOpen()) {
        qCDebug(lcVideocap) << Name().c_str() << "is gone";  // CanOpen said why
    }
}

void Driver::CheckOffered() {
    if (!stream_ || StillOffered()) {
        return;
    }
    qCDebug(lcVideocap) << Name().c_str() << "is no longer offered: its stream ends";
    Stop();
    problem_ = Problem::Lost;
}

void Driver::Stop() {
    before_.stall = false;
    stream_.reset();  // the branches attached to it know it ended
    OnStopped();
}

void Driver::PollBus() {
    while (stream_) {  // Stop() ends it
        gst::Message message = stream_->NextMessage();
        if (!message) {
            break;
        }
        if (!HandleMessage(message.get())) {
            Stop();
        }
    }
}

bool Driver::HandleMessage(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_WARNING: {
            gst::Error error;
            gst::String debug;
            const bool isError = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
            if (isError) {
                gst_message_parse_error(message, error.Out(), debug.Out());
            } else {
                gst_message_parse_warning(message, error.Out(), debug.Out());
            }
            qCDebug(lcVideocap) << Name().c_str() << (isError ? "stream error:" : "warning:")
                                << gst::MessageOf(error) << gst::TextOf(debug);
            if (!isError) {
                return true;
            }
            break;
        }
        case GST_MESSAGE_EOS:
            qCDebug(lcVideocap) << Name().c_str() << "stream ended";
            break;
        case GST_MESSAGE_APPLICATION:
            if (!IsStartFailure(message)) {
                return true;
            }
            qCDebug(lcVideocap) << Name().c_str() << "did not start";
            break;
        default:
            return true;
    }
    // The stream is over (a device gone, say). It stays stopped until the next
    // connection or Resume tries again; the connections counted stay counted.
    problem_ = stream_->Delivered() ? Problem::Lost : Problem::Failed;
    return false;
}

gst::Element Driver::MakeAudioSource() const {
    return gst::Make("autoaudiosrc");
}

HBitmap Driver::Grab() {
    return stream_ ? stream_->Grab() : HBitmap();
}

Driver::FrameCounts Driver::Counts() const {
    return stream_ ? stream_->Counts() : FrameCounts();
}

bool Driver::SendsOnlyDamaged() const {
    return stream_ && stream_->SendsOnlyDamaged();
}

bool Driver::Playing(int waitMs) const {
    return stream_ && stream_->Playing(waitMs);
}

bool Driver::ShareTimeLine(GstElement* pipeline) const {
    return stream_ && stream_->ShareTimeLine(pipeline);
}

std::unique_ptr<Branch> Driver::AttachBranch(const GstAppSinkCallbacks& callbacks, gpointer data,
                                             GstClockTime maxQueuedNs) {
    return stream_ ? stream_->AttachBranch(callbacks, data, maxQueuedNs) : nullptr;
}

}  // namespace platform::videocap
