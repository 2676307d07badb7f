#include "Stream.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>

#include "FrameGate.h"
#include "StreamProbes.h"
#include "WholeDecoder.h"
#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

constexpr const char* kStartFailed = "videocap-start-failed";
constexpr const char* kOurLayout = "video/x-raw,format=BGRx";

gst::Caps CapsFromString(const std::string& text) {
    return gst::Caps::Adopt(gst_caps_from_string(text.c_str()));
}

}  // namespace

bool IsStartFailure(GstMessage* message) {
    return gst_message_has_name(message, kStartFailed);
}

std::shared_ptr<Stream> Stream::Build(std::vector<gst::Element> source, const VideoMode& mode,
                                      Setup setup) {
    std::shared_ptr<Stream> stream(new Stream(std::move(setup)));  // its constructor is ours
    if (!stream->Assemble(std::move(source), mode)) {
        return nullptr;
    }
    return stream;
}

// The stream: the source, then for raw frames the converter to our layout,
// the converted frames' tee and the sink; for JPEG the camera's own frames'
// tee and the sink, which takes them as they come (the picture decodes them
// on the streaming thread, StreamProbes.h).
bool Stream::Assemble(std::vector<gst::Element> chain, const VideoMode& mode) {
    const auto fail = [this](const char* what) {
        qCDebug(lcVideocap) << "could not" << what << "for" << setup_.name.c_str();
        return false;
    };
    const bool jpeg = IsCompressed(mode.fourcc);
    gst::Element tee = gst::Make("tee");
    gst::Element firstWork;  // where converting begins
    if (jpeg) {
        chain.push_back(tee);
    } else {
        firstWork = gst::Make("videoconvert");
        gst::Element raw = gst::Make("capsfilter");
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
    encoded_ = jpeg;
    sink_ = sink;
    periodUs_ = mode.rate.num > 0 ? mode.rate.PeriodUs() : 100'000;
    // Frames that need decoding or converting are worked on only when the
    // picture may take them; frames that come as they are shown are still
    // made smaller for it only then.
    gate_ = std::make_shared<FrameGate>(periodUs_);
    counters_ = std::make_shared<StreamCounters>();
    if (jpeg) {
        wholeDecoder_ = std::make_shared<WholeDecoder>();
        WatchJpegFrames(sink.get(), gate_, counters_, wholeDecoder_);
    } else {
        const bool gated = CapsForFourcc(mode.fourcc) != std::optional<std::string>(kOurLayout);
        WatchFrames(firstWork.get(), sink.get(), gate_, gated, counters_);
    }
    return true;
}

void Stream::Launch() {
    busWatch_ = std::make_unique<BusWatch>(gst::Bus::Adopt(gst_element_get_bus(pipeline_.get())),
                                           setup_.onMessages);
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
    WatchStall();
}

void Stream::JoinStarter() {
    if (starter_.joinable()) {
        starter_.join();
    }
}

void Stream::WatchStall() {
    if (setup_.stallBoundMs <= 0 || !QCoreApplication::instance()) {
        return;
    }
    stallWatch_ = std::make_unique<Calling<QTimer>>(std::make_unique<QTimer>(), &QTimer::timeout,
                                                    setup_.onStallLook);
    (*stallWatch_)->start(setup_.stallBoundMs);
}

Stream::Stall Stream::LookForStall() {
    const std::int64_t sent = counters_->sent;
    if (sent > stallSeen_) {
        stallSeen_ = sent;
        return Stall::None;
    }
    return sent > 0 ? Stall::Paused : Stall::NeverStarted;
}

gst::Message Stream::NextMessage() {
    return busWatch_ ? busWatch_->Pop(GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS |
                                                     GST_MESSAGE_WARNING | GST_MESSAGE_APPLICATION))
                     : gst::Message();
}

Stream::~Stream() {
    stallWatch_.reset();
    if (starter_.joinable()) {
        if (!*starterDone_ && setup_.stallBoundMs > 0) {
            // A source that waits for its device holds the pipeline's state
            // lock (pipewiresrc, for half a minute): the pipeline is let go on
            // a thread of its own, so that nothing here waits for it.
            std::thread([starter = std::move(starter_),
                         pipeline = std::exchange(pipeline_, gst::Element())]() mutable {
                starter.join();
                gst_element_set_state(pipeline.get(), GST_STATE_NULL);
            }).detach();
            qCDebug(lcVideocap) << setup_.name.c_str()
                                << "is still starting: let go of in the background";
        } else {
            starter_.join();  // the state lock would make us wait for it anyway
        }
    }
    busWatch_.reset();
    counters_.reset();
    latest_ = HBitmap();
    frameCaps_.Reset();
    gate_.reset();
    if (pipeline_) {
        if (gst_element_set_state(pipeline_.get(), GST_STATE_NULL) == GST_STATE_CHANGE_FAILURE) {
            qCDebug(lcVideocap) << setup_.name.c_str() << "did not stop cleanly";
        }
    }
}

}  // namespace platform::videocap
