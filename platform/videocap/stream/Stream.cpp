#include "Stream.h"

#include <QCoreApplication>
#include <QTimer>
#include <future>
#include <utility>

#include "FrameGate.h"
#include "FramePool.h"
#include "PictureLayout.h"
#include "StreamProbes.h"
#include "WholeDecoder.h"
#include "platform/videocap/Log.h"
#include "platform/videocap/cameras/PipeWireCameras.h"

namespace platform::videocap {

namespace {

constexpr const char* kStartFailed = "videocap-start-failed";
// A stop that takes longer than this waits for something that never comes.
constexpr auto kStopBound = std::chrono::seconds(3);

gst::Caps CapsFromString(const std::string& text) {
    return gst::Caps::Adopt(gst_caps_from_string(text.c_str()));
}

// The picture's sink. Only the newest frame matters there: it keeps one and
// drops the one before, never making the tee (and other branches behind it)
// wait. Its end is told at once, a frame not taken yet or not.
gst::Element NewestFrameSink() {
    gst::Element sink = gst::Make("appsink");
    if (sink) {
        g_object_set(sink.get(), "max-buffers", 1u, "drop", TRUE, "sync", FALSE, "emit-signals",
                     FALSE, "enable-last-sample", FALSE, "wait-on-eos", FALSE, nullptr);
    }
    return sink;
}

// Stops a pipeline let go of, whatever that waits for. pipewiresrc 1.4 can
// miss the flush that its stop sends while its streaming thread waits for the
// daemon in a negotiation (the stop raises the flag and clears it again before
// that thread looks), and then both wait for good: past the bound the
// source's connection is cut, which ends its wait.
void StopLetGo(const gst::Element& pipeline, GstElement* source) {
    std::promise<void> done;
    std::future<void> stopped = done.get_future();
    std::thread stopper([&pipeline, &done] {
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        done.set_value();
    });
    if (stopped.wait_for(kStopBound) == std::future_status::timeout && CutOwnConnection(source)) {
        qCDebug(lcVideocap) << "a stream let go of did not stop: its connection is cut";
    }
    stopper.join();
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
            gst::Caps rawCaps = CapsFromString(kPictureCaps);
            g_object_set(raw.get(), "caps", rawCaps.get(), nullptr);
        }
        chain.insert(chain.end(), {firstWork, raw, tee});
    }
    gst::Element sink = NewestFrameSink();
    chain.push_back(sink);
    for (const gst::Element& e : chain) {
        if (!e) {
            return fail("make an element");
        }
    }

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
    source_ = chain.front();
    tee_ = tee;
    encoded_ = jpeg;
    sink_ = sink;
    periodUs_ = mode.rate.num > 0 ? mode.rate.PeriodUs() : 100'000;
    // Frames that need decoding or converting are worked on only when the
    // picture may take them; frames that come as they are shown are still
    // made smaller for it only then.
    gate_ = std::make_shared<FrameGate>(periodUs_);
    counters_ = std::make_shared<StreamCounters>();
    WatchSource(chain.front().get(), counters_);
    if (jpeg) {
        wholeDecoder_ = std::make_shared<WholeDecoder>();
        WatchJpegFrames(sink.get(), gate_, counters_, wholeDecoder_);
    } else {
        const bool converted = !InPictureLayout(mode.fourcc);
        WatchFrames(firstWork.get(), sink.get(), gate_, converted, counters_);
        if (converted) {
            // The converter's pool keeps no more full-size frames than are in
            // use. Frames that come in the picture's layout pass it untouched,
            // in their source's own buffers.
            gst::Pad teeSink = gst::Pad::Adopt(gst_element_get_static_pad(tee.get(), "sink"));
            OfferFramePool(teeSink.get());
        }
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
    // Looked at five times a bound, so that a stall is seen within a fifth of
    // the bound of its passing.
    stallSince_ = std::chrono::steady_clock::now();
    (*stallWatch_)->start(std::max(1, setup_.stallBoundMs / 5));
}

Stream::Stall Stream::LookForStall() {
    // A source that sends only damaged buffers is there all the same.
    const std::int64_t sent = counters_->sent + counters_->bad;
    const auto now = std::chrono::steady_clock::now();
    if (sent > stallSeen_) {
        stallSeen_ = sent;
        stallSince_ = now;
        paused_ = false;
        return Stall::None;
    }
    if (sent > 0 && SourceStopped()) {
        stallSince_ = now;
        return Stall::SourceStopped;
    }
    // Still paused is told half a bound after paused.
    const auto bound =
        std::chrono::milliseconds(paused_ ? setup_.stallBoundMs / 2 : setup_.stallBoundMs);
    if (now - stallSince_ < bound) {
        return Stall::Waiting;
    }
    stallSince_ = now;
    if (sent == 0) {
        return Stall::NeverStarted;
    }
    return std::exchange(paused_, true) ? Stall::StillPaused : Stall::Paused;
}

// A source's thread pauses by itself when it is told that nothing more
// comes for now (its push flushing, as pipewiresrc's does once its stream is
// no longer linked); while the pipeline plays it is not started again.
bool Stream::SourceStopped() const {
    if (!starterDone_ || !*starterDone_) {
        return false;
    }
    const gst::Pad pad = gst::Pad::Adopt(gst_element_get_static_pad(source_.get(), "src"));
    return pad && gst_pad_get_task_state(pad.get()) == GST_TASK_PAUSED;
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
            // lock (pipewiresrc, for half a minute or for good; telling it to
            // flush or cutting its connection meanwhile crashes pipewire
            // 0.3.65): the pipeline is let go on a thread of its own, so that
            // nothing here waits for it. Until that is done the driver starts
            // no other stream (lettingGo), so that such pipelines never pile up.
            *setup_.lettingGo = true;
            std::thread([starter = std::move(starter_), lettingGo = setup_.lettingGo,
                         pipeline = std::exchange(pipeline_, gst::Element()),
                         source = source_]() mutable {
                starter.join();
                StopLetGo(pipeline, source.get());
                pipeline.Reset();
                source.Reset();
                *lettingGo = false;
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
