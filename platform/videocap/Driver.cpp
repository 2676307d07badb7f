#include "Driver.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <utility>

#include "FrameGate.h"
#include "Log.h"
#include "PipeWireCameras.h"
#include "StreamProbes.h"
#include "WholeDecoder.h"

namespace platform::videocap {

namespace {

constexpr const char* kStartFailed = "videocap-start-failed";
constexpr const char* kOurLayout = "video/x-raw,format=BGRx";

gst::Caps CapsFromString(const std::string& text) {
    return gst::Caps::Adopt(gst_caps_from_string(text.c_str()));
}

}  // namespace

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
    Stop();
}

bool Driver::Connect() {
    if (!restored_) {
        restored_ = true;
        RestoreChoices();
    }
    if (connections_ == 0 || !pipeline_) {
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
    return pipeline_ || (CanOpen() && Start());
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
    if (idle || !other.pipeline_) {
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
    if (pipeline_) {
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
    if (starter_.joinable()) {
        starter_.join();  // the thread of a stream that ended without Stop
    }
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
    OnStarting();
    if (!Build(*mode)) {
        OnStopped();
        return false;
    }
    Launch();
    problem_ = Problem::None;
    delivered_ = false;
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

// The stream: the source, then for raw frames the converter to our layout,
// the converted frames' tee and the sink; for JPEG the camera's own frames'
// tee and the sink, which takes them as they come (the picture decodes them
// on the streaming thread, StreamProbes.h).
bool Driver::Build(const VideoMode& mode) {
    const auto fail = [this](const char* what) {
        qCDebug(lcVideocap) << "could not" << what << "for" << Name().c_str();
        return false;
    };
    const bool jpeg = IsCompressed(mode.fourcc);
    std::vector<gst::Element> chain = MakeSource(mode);
    gst::Element encodedTee;
    gst::Element tee;
    gst::Element firstWork;  // where converting begins
    if (jpeg) {
        encodedTee = gst::Make("tee");
        chain.push_back(encodedTee);
    } else {
        firstWork = gst::Make("videoconvert");
        gst::Element raw = gst::Make("capsfilter");
        tee = gst::Make("tee");
        if (raw) {
            // We keep frames in the layout of QImage::Format_RGB32.
            gst::Caps rawCaps = CapsFromString(kOurLayout);
            g_object_set(raw.get(), "caps", rawCaps.get(), nullptr);
        }
        chain.insert(chain.end(), {firstWork, raw, tee});
    }
    gst::Element sink = gst::Make("appsink");
    chain.push_back(sink);
    for (const gst::Element& e : chain) {
        if (!e) {
            return fail("make an element");
        }
    }
    // Only the newest frame matters here: the sink keeps one and drops the one
    // before, never making the tee (and other branches behind it) wait.
    // Its end is told at once, a frame not taken yet or not.
    g_object_set(sink.get(), "max-buffers", 1u, "drop", TRUE, "sync", FALSE, "emit-signals", FALSE,
                 "enable-last-sample", FALSE, "wait-on-eos", FALSE, nullptr);

    gst::Element pipeline = gst::Sink(gst_pipeline_new(nullptr));
    for (const gst::Element& e : chain) {
        gst_bin_add(GST_BIN(pipeline.get()), e.get());  // the bin takes a reference of its own
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!gst_element_link(chain[i - 1].get(), chain[i].get())) {
            return fail("link the pipeline");
        }
    }

    pipeline_ = pipeline;
    tee_ = tee;
    encodedTee_ = encodedTee;
    sink_ = sink;
    copyFrames_ = FramesHoldDevice(mode);
    periodUs_ = mode.rate.num > 0 ? mode.rate.PeriodUs() : 100'000;
    // Frames that need decoding or converting are worked on only when the
    // picture may take them; frames that come as they are shown are still
    // made smaller for it only then.
    gate_ = std::make_shared<FrameGate>(periodUs_);
    counters_ = std::make_shared<StreamCounters>();
    WatchSource(chain.front().get(), counters_);
    if (jpeg) {
        if (!wholeDecoder_) {
            wholeDecoder_ = std::make_shared<WholeDecoder>();
        }
        WatchJpegFrames(sink.get(), gate_, counters_, wholeDecoder_);
    } else {
        const bool gated = CapsForFourcc(mode.fourcc) != std::optional<std::string>(kOurLayout);
        WatchFrames(firstWork.get(), sink.get(), gate_, gated, counters_);
    }
    return true;
}

void Driver::Launch() {
    bus_ = gst::Bus::Adopt(gst_element_get_bus(pipeline_.get()));
    WatchBus();
    stream_ = std::make_shared<int>(0);
    // Opening a device can take longer than a frame (a camera waking up), so
    // the pipeline starts on a thread of its own, which touches nothing but the
    // pipeline; a failure comes back through the bus like any error.
    starterDone_ = std::make_shared<std::atomic<bool>>(false);
    starter_ = std::thread([pipeline = pipeline_, done = starterDone_] {
        if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
            gst_element_post_message(
                pipeline.get(), gst_message_new_application(GST_OBJECT(pipeline.get()),
                                                            gst_structure_new_empty(kStartFailed)));
        }
        *done = true;
    });
    stalls_ = 0;
    WatchStall();
}

void Driver::WatchStall() {
    const int bound = StallBoundMs();
    if (bound <= 0 || !QCoreApplication::instance()) {
        return;
    }
    if (!stallWatch_) {
        stallWatch_ = std::make_unique<QTimer>();
        QObject::connect(stallWatch_.get(), &QTimer::timeout, [this] { CheckStall(); });
    }
    stallSeen_ = 0;
    stallSince_ = std::chrono::steady_clock::now();
    stallWatch_->start(std::max(1, bound / 5));
}

void Driver::CheckStall() {
    if (!pipeline_ || !counters_) {
        stallWatch_->stop();
        return;
    }
    // A source that sends only damaged buffers is there all the same.
    const std::int64_t sent = counters_->sent + counters_->bad;
    const auto now = std::chrono::steady_clock::now();
    if (sent > stallSeen_) {
        stallSeen_ = sent;
        stallSince_ = now;
        afterStall_ = false;
        return;
    }
    if (now - stallSince_ < std::chrono::milliseconds(StallBoundMs())) {
        return;
    }
    stallSince_ = now;
    if (sent > 0) {
        if (!StillOffered()) {
            CheckOffered();
            return;
        }
        // A camera that pauses is not lost: the picture waits for it, on a
        // stream started anew, for the link the last one had may be gone (the
        // session manager that made it restarted) and a new one gets its own.
        const std::int64_t stalls = stalls_ + 1;
        qCDebug(lcVideocap) << Name().c_str() << "sends no frames for now: waited for, anew";
        if (Reopen()) {
            stalls_ = stalls;
            afterStall_ = true;
        }
        return;
    }
    qCDebug(lcVideocap) << Name().c_str() << "sent no frame";
    const bool afterStall = afterStall_;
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
    if (!pipeline_ || StillOffered()) {
        return;
    }
    qCDebug(lcVideocap) << Name().c_str() << "is no longer offered: its stream ends";
    Stop();
    problem_ = Problem::Lost;
}

void Driver::Stop() {
    if (stallWatch_) {
        stallWatch_->stop();
    }
    afterStall_ = false;
    if (starter_.joinable()) {
        if (starterDone_ && !*starterDone_ && StallBoundMs() > 0) {
            // A source that waits for its device holds the pipeline's state
            // lock (pipewiresrc, for half a minute or for good): its
            // connection is cut, so that it gives up, and the pipeline is let
            // go on a thread of its own, so that nothing here waits for it.
            UnblockPipeWireSources(pipeline_.get());
            std::thread([starter = std::move(starter_),
                         pipeline = std::exchange(pipeline_, gst::Element())]() mutable {
                starter.join();
                gst_element_set_state(pipeline.get(), GST_STATE_NULL);
            }).detach();
            qCDebug(lcVideocap) << Name().c_str()
                                << "is still starting: let go of in the background";
        } else {
            starter_.join();  // the state lock would make us wait for it anyway
        }
    }
    if (QSocketNotifier* watch = std::exchange(busWatch_, nullptr)) {
        watch->setEnabled(false);
        if (polling_) {
            watch->deleteLater();  // Stop runs from its own signal: it goes once that returns
        } else {
            delete watch;  // made in WatchBus
        }
    }
    stream_.reset();  // the branches attached to it know it ended
    counters_.reset();
    latest_ = HBitmap();
    frameCaps_.Reset();
    gate_.reset();
    if (pipeline_) {
        if (gst_element_set_state(pipeline_.get(), GST_STATE_NULL) == GST_STATE_CHANGE_FAILURE) {
            qCDebug(lcVideocap) << Name().c_str() << "did not stop cleanly";
        }
    }
    sink_.Reset();
    encodedTee_.Reset();
    tee_.Reset();
    bus_.Reset();
    pipeline_.Reset();
    OnStopped();
}

// The bus's descriptor is readable while messages wait: they are handled on
// this thread, in its event loop, as they come.
void Driver::WatchBus() {
    GPollFD poll{};
    gst_bus_get_pollfd(bus_.get(), &poll);
    busWatch_ = new QSocketNotifier(poll.fd, QSocketNotifier::Read);  // deleted in Stop
    QObject::connect(busWatch_, &QSocketNotifier::activated, busWatch_, [this] { PollBus(); });
}

void Driver::PollBus() {
    const bool outer = !std::exchange(polling_, true);
    while (pipeline_) {  // Stop() ends it, the bus let go of with the pipeline
        gst::Message message = gst::Message::Adopt(gst_bus_pop_filtered(
            bus_.get(), GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS | GST_MESSAGE_WARNING |
                                       GST_MESSAGE_APPLICATION)));
        if (!message) {
            break;
        }
        if (!HandleMessage(message.get())) {
            Stop();
        }
    }
    if (outer) {
        polling_ = false;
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
            if (!gst_message_has_name(message, kStartFailed)) {
                return true;
            }
            qCDebug(lcVideocap) << Name().c_str() << "did not start";
            break;
        default:
            return true;
    }
    // The stream is over (a device gone, say). It stays stopped until the next
    // connection or Resume tries again; the connections counted stay counted.
    problem_ = delivered_ ? Problem::Lost : Problem::Failed;
    return false;
}

}  // namespace platform::videocap
