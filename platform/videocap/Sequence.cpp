#include "Sequence.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>

#include "Driver.h"
#include "Log.h"
#include "Progress.h"
#include "platform/files/FileError.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "platform/gst/Gst.h"

namespace platform::videocap {

namespace {

using Wall = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kStartWait = 5s;   // for the stream to run and the first frame and sound to come
constexpr auto kStallWait = 2s;   // a stream that sends nothing this long is lost
constexpr auto kFinishWait = 5s;  // for the file to be finished once both streams ended
constexpr auto kSoundHold = 2s;   // how long sound waits for the first picture
constexpr int kPollMs = 15;
constexpr std::int64_t kQueuedSeconds = 2;  // frames the writer may fall behind by, in seconds

// The time line both streams are cut on: the camera's, shared by the
// microphone. The first kept frame starts the movie; each stream stops at its
// own end, the sound to the sample.
class Cut {
public:
    Cut(bool sound, int rate, GstClockTime limit) : sound_(sound), rate_(rate), limit_(limit) {}

    // The movie's picture is a row of slots, one per period of the camera's
    // mode. Each frame fills the slot its time falls in; slots the camera left
    // empty (it fell behind: dim light, a busy machine) repeat the frame
    // before, so that the movie lasts what was asked, in real time.
    struct Frame {
        bool keep = false;         // write this frame
        std::int64_t repeats = 0;  // write the frame before this often first
        std::int64_t slot = 0;     // the slot of the first write
        bool last = false;         // the stream ends after these (kept or not)
    };

    // For a frame at `pts`; `period` is the mode's.
    Frame OnFrame(GstClockTime pts, GstClockTime period) {
        std::lock_guard lock(m_);
        Frame f;
        if (videoDone_ || closed_) {
            return f;
        }
        lastVideoWall_ = Wall::now();
        if (!t0_) {
            // With sound, the movie starts where both streams have begun.
            if (sound_ && (!soundFirst_ || pts < *soundFirst_)) {
                return f;
            }
            t0_ = pts;
            period_ = std::max<GstClockTime>(period, 1);
            qCDebug(lcVideocap) << "movie starts at" << pts / GST_USECOND << "us of camera time"
                                << (sound_ ? "; sound from" : "")
                                << (sound_ ? std::int64_t(*soundFirst_ / GST_USECOND) : 0);
            if (limit_ != GST_CLOCK_TIME_NONE) {
                end_ = pts + limit_;
            }
            if (stopping_) {
                end_ = std::min(end_, pts + period_);
            }
            cv_.notify_all();
        }
        if (pts < *t0_) {
            return f;
        }
        const auto slot = std::int64_t(gst_util_uint64_scale_round(pts - *t0_, 1, period_));
        const std::int64_t total = SlotsLocked();
        if (slot >= total) {
            // Past the end: the slots still empty repeat the last frame.
            videoDone_ = true;
            f.last = true;
            f.slot = nextSlot_;
            f.repeats = nextSlot_ > 0 ? total - nextSlot_ : 0;
            Fill(total);
            return f;
        }
        if (slot < nextSlot_) {
            return f;  // a second frame for a slot already filled
        }
        f.keep = true;
        f.slot = nextSlot_;
        f.repeats = nextSlot_ > 0 ? slot - nextSlot_ : 0;
        Fill(slot + 1);
        return f;
    }

    // The camera stopped sending: the movie ends with its last frame, which
    // fills the picture up to what the sound has already recorded, so that
    // both end together. The slots to fill, from `slot` on; none when the
    // picture had ended already.
    struct Ending {
        bool ended = false;
        std::int64_t slot = 0;
        std::int64_t repeats = 0;
    };
    Ending EndVideo() {
        std::lock_guard lock(m_);
        Ending e;
        if (videoDone_) {
            return e;
        }
        videoDone_ = true;
        e.ended = true;
        if (t0_ && nextSlot_ > 0) {
            const GstClockTime upTo = std::max(videoEnd_, soundEnd_);
            const auto total = std::min(
                SlotsLocked(), std::int64_t(gst_util_uint64_scale_ceil(upTo - *t0_, 1, period_)));
            e.slot = nextSlot_;
            e.repeats = std::max<std::int64_t>(0, total - nextSlot_);
            Fill(nextSlot_ + e.repeats);
            end_ = std::min(end_, videoEnd_);
        }
        return e;
    }

    GstClockTime Period() const {
        std::lock_guard lock(m_);
        return period_;
    }

    struct Sound {
        std::int64_t skip = 0;   // samples to leave out at the front
        std::int64_t count = 0;  // samples to keep after those
        GstClockTime pts = 0;    // on the movie's time line
        bool last = false;
    };

    // For `samples` sound samples from `pts`; waits (bounded) for the first frame.
    Sound OnSound(GstClockTime pts, std::int64_t samples) {
        std::unique_lock lock(m_);
        Sound s;
        if (soundDone_ || closed_) {
            return s;
        }
        lastSoundWall_ = Wall::now();
        if (!soundFirst_) {
            soundFirst_ = pts;
        }
        if (!t0_) {
            cv_.wait_for(lock, kSoundHold, [this] { return t0_ || closed_; });
            if (!t0_ || closed_) {
                return s;
            }
        }
        const GstClockTime t0 = *t0_;
        if (written_ == 0 && pts < t0) {
            s.skip = std::int64_t(gst_util_uint64_scale_ceil(t0 - pts, rate_, GST_SECOND));
            if (s.skip >= samples) {
                s.skip = 0;
                return s;
            }
        }
        s.count = samples - s.skip;
        if (end_ != GST_CLOCK_TIME_NONE) {
            const auto target =
                std::int64_t(gst_util_uint64_scale_round(end_ - t0, rate_, GST_SECOND));
            if (written_ + s.count >= target) {
                s.count = std::max<std::int64_t>(0, target - written_);
                s.last = true;
                soundDone_ = true;
            }
        }
        s.pts = gst_util_uint64_scale(written_, GST_SECOND, rate_);
        written_ += s.count;
        soundEnd_ = t0 + gst_util_uint64_scale(written_, GST_SECOND, rate_);
        return s;
    }

    // Ends both streams at what has been recorded so far (at least one frame).
    void Stop() {
        std::lock_guard lock(m_);
        stopping_ = true;
        if (t0_) {
            const GstClockTime upTo = std::max({videoEnd_, soundEnd_, *t0_ + period_});
            end_ = std::min(end_, upTo);
        }
    }

    // No more waiting: the recording is over, one way or another.
    void Close() {
        std::lock_guard lock(m_);
        closed_ = true;
        cv_.notify_all();
    }

    struct State {
        bool started = false;
        bool soundStarted = false;
        bool videoDone = false;
        bool soundDone = false;
        double seconds = 0;  // recorded so far
        Wall::time_point lastVideo, lastSound;
        std::int64_t frames = 0, samples = 0;
    };
    State Now() const {
        std::lock_guard lock(m_);
        State s;
        s.started = bool(t0_);
        s.soundStarted = bool(soundFirst_);
        s.videoDone = videoDone_;
        s.soundDone = !sound_ || soundDone_;
        s.seconds = t0_ && videoEnd_ > *t0_ ? double(videoEnd_ - *t0_) / GST_SECOND : 0.0;
        s.lastVideo = lastVideoWall_;
        s.lastSound = lastSoundWall_;
        s.frames = frames_;
        s.samples = written_;
        return s;
    }

private:
    // Slots in the whole movie; the end rounds to the nearest slot.
    std::int64_t SlotsLocked() const {
        if (end_ == GST_CLOCK_TIME_NONE) {
            return std::numeric_limits<std::int64_t>::max();
        }
        return std::max<std::int64_t>(
            1, std::int64_t(gst_util_uint64_scale_round(end_ - *t0_, 1, period_)));
    }
    // Slots before `upTo` are filled.
    void Fill(std::int64_t upTo) {
        frames_ += upTo - nextSlot_;
        nextSlot_ = upTo;
        videoEnd_ = *t0_ + GstClockTime(nextSlot_) * period_;
    }

    mutable std::mutex m_;
    std::condition_variable cv_;
    const bool sound_;
    const int rate_;
    const GstClockTime limit_;
    std::optional<GstClockTime> t0_, soundFirst_;
    GstClockTime end_ = GST_CLOCK_TIME_NONE;
    GstClockTime period_ = GST_SECOND / 30;
    GstClockTime videoEnd_ = 0, soundEnd_ = 0;
    bool videoDone_ = false, soundDone_ = false, stopping_ = false, closed_ = false;
    std::int64_t frames_ = 0, written_ = 0;
    std::int64_t nextSlot_ = 0;
    Wall::time_point lastVideoWall_, lastSoundWall_;
};

struct Failure {
    SequenceError error;
    std::string sentence;
    bool kept = false;  // what was recorded before it is a complete movie all the same
};

std::string Plain(const std::string& where, const std::string& reason) {
    return FailureSentence("record", where, reason);
}

// Sets a pipeline to NULL and lets go of it.
void Release(gst::Element& pipeline) {
    if (pipeline) {
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        pipeline.Reset();
    }
}

// The first error or end on a bus, without waiting.
gst::Message Pop(const gst::Element& pipeline, GstClockTime wait = 0) {
    if (!pipeline) {
        return {};
    }
    gst::Bus bus = gst::Bus::Adopt(gst_element_get_bus(pipeline.get()));
    return gst::Message::Adopt(gst_bus_timed_pop_filtered(
        bus.get(), wait, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS)));
}

std::string ErrorText(GstMessage* message, gst::Error* out = nullptr) {
    gst::Error error;
    gst::String debug;
    gst_message_parse_error(message, error.Out(), debug.Out());
    std::string text = gst::MessageOf(error);
    qCDebug(lcVideocap) << "recording error:" << text.c_str() << gst::TextOf(debug);
    if (out) {
        *out = std::move(error);
    }
    return text;
}

class Recorder {
public:
    Recorder(Driver& driver, const CAPTUREPARMS& parms, SafeFile& file, QWidget* owner,
             std::atomic<bool>& stop)
        : driver_(driver),
          parms_(parms),
          file_(file),
          owner_(owner),
          stop_(stop),
          sound_(parms.fCaptureAudio != 0),
          rate_(int(std::clamp<std::uint32_t>(parms.dwAudioRate, 8000, 192000))),
          channels_(int(std::clamp<std::uint32_t>(parms.wAudioChannels, 1, 2))),
          limit_(parms.fLimitEnabled ? GstClockTime(parms.wTimeLimit) * GST_SECOND
                                     : GST_CLOCK_TIME_NONE),
          cut_(sound_, rate_, limit_) {}

    ~Recorder() { TearDown(); }

    std::optional<Failure> Run(SequenceOutcome& outcome);

private:
    std::optional<Failure> Prepare();
    std::optional<Failure> Attach();
    std::optional<Failure> Record();
    std::optional<Failure> FileFailure(GstMessage* message);
    void TearDown();

    static GstFlowReturn OnVideoSample(GstAppSink* sink, gpointer self);
    static GstFlowReturn OnSoundSample(GstAppSink* sink, gpointer self);

    GstClockTime FramePeriod(GstCaps* caps, GstBuffer* buffer) const;
    // Writes a frame into the movie's slot `slot`.
    void Push(GstBuffer* buffer, std::int64_t slot);
    std::string AudioCaps() const {
        return "audio/x-raw,format=S16LE,layout=interleaved,rate=" + std::to_string(rate_) +
               ",channels=" + std::to_string(channels_);
    }

    Driver& driver_;
    const CAPTUREPARMS parms_;
    SafeFile& file_;
    QWidget* owner_;
    std::atomic<bool>& stop_;
    const bool sound_;
    const int rate_;
    const int channels_;
    const GstClockTime limit_;
    Cut cut_;

    gst::Element camera_;  // the driver's pipeline, while our branch is in it
    gst::Element tee_;
    gst::Pad teePad_;
    gst::Element queue_, videoSink_;
    gst::Element microphone_, soundSink_;
    gst::Element writer_, videoSrc_, soundSrc_;
    bool jpeg_ = false;
    bool capsSet_ = false;  // touched by the video thread only
    std::mutex previousLock_;
    gst::Buffer previous_;  // the frame written last, for slots the camera missed
    std::atomic<std::int64_t> dropped_ = 0;
    std::uint64_t maxQueued_ = 60;
};

std::optional<Failure> Recorder::Run(SequenceOutcome& outcome) {
    if (limit_ == GST_CLOCK_TIME_NONE && !QtKeyOfVirtualKey(parms_.dwAbortKey)) {
        return Failure{SequenceError::Failed, Plain(file_.Where(), "it would have no end")};
    }
    std::optional<Failure> failure = Prepare();
    if (!failure) {
        failure = Record();
    }
    const Cut::State state = cut_.Now();
    outcome.frames = state.frames;
    outcome.samples = state.samples;
    outcome.dropped = dropped_;
    TearDown();
    return failure;
}

std::optional<Failure> Recorder::Prepare() {
    const std::string where = file_.Where();
    jpeg_ = driver_.EncodedTee() != nullptr;
    std::vector<const char*> needed{"queue", "appsink", "appsrc", "avimux", "fdsink"};
    if (!jpeg_) {
        for (const char* f : {"videoconvert", "capsfilter", "jpegenc"}) {
            needed.push_back(f);
        }
    }
    if (sound_) {
        for (const char* f : {"audioconvert", "audioresample", "capsfilter"}) {
            needed.push_back(f);
        }
    }
    if (auto missing = MissingFactories(needed); !missing.empty()) {
        std::string names;
        for (const std::string& n : missing) {
            names += (names.empty() ? "" : ", ") + n;
        }
        return Failure{SequenceError::MissingElements,
                       Plain(where, "GStreamer elements are missing (" + names + ")")};
    }

    // The writer: frames (encoded here unless the camera did) and sound into
    // the file. Its bus is its own, so that a full disk never stops the camera.
    writer_ = gst::Sink(gst_pipeline_new("recording-writer"));
    videoSrc_ = gst::Make("appsrc");
    gst::Element mux = gst::Make("avimux");
    gst::Element out = gst::Make("fdsink");
    std::vector<gst::Element> video{videoSrc_};
    if (!jpeg_) {
        // Full-range YUV, as JPEG means it: the limited range would show
        // white as light grey.
        gst::Element convert = gst::Make("videoconvert");
        gst::Element range = gst::Make("capsfilter");
        gst::Caps caps = gst::Caps::Adopt(
            gst_caps_from_string("video/x-raw,format=I420,colorimetry=(string)1:4:0:0"));
        if (range) {
            g_object_set(range.get(), "caps", caps.get(), nullptr);
        }
        video.insert(video.end(), {convert, range, gst::Make("jpegenc")});
    }
    std::vector<gst::Element> all = video;
    all.push_back(mux);
    all.push_back(out);
    if (sound_) {
        soundSrc_ = gst::Make("appsrc");
        all.push_back(soundSrc_);
    }
    for (const gst::Element& e : all) {
        if (!e) {
            return Failure{SequenceError::MissingElements,
                           Plain(where, "the recorder is incomplete")};
        }
        gst_bin_add(GST_BIN(writer_.get()), e.get());
    }
    // The muxer's pads by name: an appsrc's caps say nothing before its first frame.
    const auto toMux = [&mux](const gst::Element& from, const char* pad) {
        gst::Pad src = gst::Pad::Adopt(gst_element_get_static_pad(from.get(), "src"));
        gst::Pad sink = gst::Pad::Adopt(gst_element_request_pad_simple(mux.get(), pad));
        return src && sink && gst_pad_link(src.get(), sink.get()) == GST_PAD_LINK_OK;
    };
    bool linked = gst_element_link(mux.get(), out.get()) && toMux(video.back(), "video_%u");
    for (std::size_t i = 1; i < video.size(); ++i) {
        linked = linked && gst_element_link(video[i - 1].get(), video[i].get());
    }
    g_object_set(videoSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                 "max-bytes", guint64(0), nullptr);
    if (sound_) {
        gst::Caps caps = gst::Caps::Adopt(gst_caps_from_string(AudioCaps().c_str()));
        g_object_set(soundSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                     "max-bytes", guint64(0), "caps", caps.get(), nullptr);
        linked = linked && toMux(soundSrc_, "audio_%u");
    }
    g_object_set(out.get(), "fd", file_.Descriptor(), "sync", FALSE, "async", FALSE, nullptr);
    if (!linked) {
        return Failure{SequenceError::Failed,
                       Plain(where, "the recorder could not be put together")};
    }

    if (sound_) {
        gst::Element source = driver_.MakeAudioSource();
        if (!source) {
            return Failure{SequenceError::NoMicrophone, Plain(where, "there is no microphone")};
        }
        microphone_ = gst::Sink(gst_pipeline_new("recording-microphone"));
        gst::Element convert = gst::Make("audioconvert");
        gst::Element resample = gst::Make("audioresample");
        gst::Element format = gst::Make("capsfilter");
        soundSink_ = gst::Make("appsink");
        for (const gst::Element* e : {&source, &convert, &resample, &format, &soundSink_}) {
            if (!*e) {
                return Failure{SequenceError::MissingElements,
                               Plain(where, "the recorder is incomplete")};
            }
            gst_bin_add(GST_BIN(microphone_.get()), e->get());
        }
        gst::Caps caps = gst::Caps::Adopt(gst_caps_from_string(AudioCaps().c_str()));
        g_object_set(format.get(), "caps", caps.get(), nullptr);
        g_object_set(soundSink_.get(), "sync", FALSE, "emit-signals", FALSE, "enable-last-sample",
                     FALSE, nullptr);
        if (!gst_element_link_many(source.get(), convert.get(), resample.get(), format.get(),
                                   soundSink_.get(), nullptr)) {
            return Failure{SequenceError::NoMicrophone, Plain(where, "there is no microphone")};
        }
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = &Recorder::OnSoundSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(soundSink_.get()), &callbacks, this, nullptr);
    }
    return std::nullopt;
}

std::optional<Failure> Recorder::Attach() {
    const std::string where = file_.Where();
    const auto lost = [&] {
        return Failure{SequenceError::NoCamera, Plain(where, "the camera is not connected")};
    };
    // The stream may still be starting; frames and the clock come once it plays.
    const auto deadline = Wall::now() + kStartWait;
    for (;;) {
        GstElement* pipeline = driver_.Pipeline();
        if (!pipeline) {
            return lost();
        }
        GstState state = GST_STATE_NULL;
        gst_element_get_state(pipeline, &state, nullptr, 20 * GST_MSECOND);
        if (state == GST_STATE_PLAYING) {
            break;
        }
        if (Wall::now() > deadline) {
            return lost();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
    camera_ = gst::Element::Ref(driver_.Pipeline());
    tee_ = gst::Element::Ref(jpeg_ ? driver_.EncodedTee() : driver_.Tee());
    if (!tee_) {
        return lost();
    }

    if (sound_) {
        // The microphone keeps the camera's clock, so both share one time line.
        gst::Clock clock = gst::Clock::Adopt(gst_pipeline_get_clock(GST_PIPELINE(camera_.get())));
        gst_pipeline_use_clock(GST_PIPELINE(microphone_.get()), clock.get());
        gst_element_set_start_time(microphone_.get(), GST_CLOCK_TIME_NONE);
        gst_element_set_base_time(microphone_.get(), gst_element_get_base_time(camera_.get()));
        if (gst_element_set_state(microphone_.get(), GST_STATE_PLAYING) ==
            GST_STATE_CHANGE_FAILURE) {
            if (gst::Message m = Pop(microphone_)) {
                ErrorText(m.get());
            }
            return Failure{SequenceError::NoMicrophone, Plain(where, "there is no microphone")};
        }
    }
    if (gst_element_set_state(writer_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        return Failure{SequenceError::Failed, Plain(where, "the recorder did not start")};
    }

    // A branch off the camera's tee: its queue lets the live picture go on
    // whatever the writer does.
    queue_ = gst::Make("queue");
    videoSink_ = gst::Make("appsink");
    if (!queue_ || !videoSink_) {
        return Failure{SequenceError::MissingElements, Plain(where, "the recorder is incomplete")};
    }
    g_object_set(queue_.get(), "max-size-buffers", 0u, "max-size-bytes", 0u, "max-size-time",
                 guint64(GST_SECOND), nullptr);
    g_object_set(videoSink_.get(), "sync", FALSE, "emit-signals", FALSE, "enable-last-sample",
                 FALSE, nullptr);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Recorder::OnVideoSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(videoSink_.get()), &callbacks, this, nullptr);
    gst_bin_add_many(GST_BIN(camera_.get()), queue_.get(), videoSink_.get(), nullptr);
    gst_element_link(queue_.get(), videoSink_.get());
    gst_element_sync_state_with_parent(videoSink_.get());
    gst_element_sync_state_with_parent(queue_.get());
    teePad_ = gst::Pad::Adopt(gst_element_request_pad_simple(tee_.get(), "src_%u"));
    gst::Pad queuePad = gst::Pad::Adopt(gst_element_get_static_pad(queue_.get(), "sink"));
    if (!teePad_ || gst_pad_link(teePad_.get(), queuePad.get()) != GST_PAD_LINK_OK) {
        return Failure{SequenceError::Failed,
                       Plain(where, "the camera's pictures could not be taken")};
    }
    return std::nullopt;
}

std::optional<Failure> Recorder::Record() {
    const std::string where = file_.Where();
    ProgressWindow progress(owner_, parms_.dwAbortKey);
    InputGate gate(&progress, parms_.dwAbortKey);
    progress.show();
    progress.raise();

    if (auto failure = Attach()) {
        return failure;
    }
    const int total = limit_ == GST_CLOCK_TIME_NONE ? 0 : int(limit_ / GST_SECOND);
    const auto startDeadline = Wall::now() + kStartWait;
    std::optional<Wall::time_point> endedAt;
    std::optional<Failure> lost;
    for (;;) {
        if (gst::Message m = Pop(writer_, kPollMs * GST_MSECOND)) {
            if (GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_EOS) {
                return lost;  // the file is complete
            }
            return FileFailure(m.get());
        }
        const Cut::State state = cut_.Now();
        if (gst::Message m = Pop(microphone_)) {
            ErrorText(m.get());
            return state.soundStarted
                       ? Failure{SequenceError::MicrophoneLost,
                                 Plain(where, "the microphone stopped during the recording")}
                       : Failure{SequenceError::NoMicrophone,
                                 Plain(where, "there is no microphone")};
        }
        const auto now = Wall::now();
        const bool gone = driver_.Pipeline() != camera_.get();
        if (gone) {
            camera_.Reset();  // nothing of ours to take out of it
        }
        if (!lost && state.started &&
            (gone || (!state.videoDone && now - state.lastVideo > kStallWait))) {
            // Pulled out, say: the movie ends with the last frame that came.
            lost = Failure{SequenceError::CameraLost,
                           Plain(where, "the camera stopped during the recording"), true};
            if (const Cut::Ending e = cut_.EndVideo(); e.ended) {
                std::lock_guard lock(previousLock_);
                for (std::int64_t i = 0; i < e.repeats && previous_; ++i) {
                    Push(previous_.get(), e.slot + i);
                }
                gst_app_src_end_of_stream(GST_APP_SRC(videoSrc_.get()));
            }
            endedAt = now;
        }
        if (lost) {
            if (now - *endedAt > kFinishWait) {
                return Failure{SequenceError::Failed, Plain(where, "the file was not finished")};
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
            continue;
        }
        if (gone) {
            return Failure{SequenceError::CameraLost,
                           Plain(where, "the camera stopped during the recording")};
        }
        if (!state.started) {
            if (now > startDeadline) {
                return sound_ && !state.soundStarted
                           ? Failure{SequenceError::NoMicrophone,
                                     Plain(where, "there is no microphone")}
                           : Failure{SequenceError::CameraLost,
                                     Plain(where, "the camera sends no pictures")};
            }
        } else {
            if (!state.soundDone && now - state.lastSound > kStallWait) {
                return Failure{SequenceError::MicrophoneLost,
                               Plain(where, "the microphone stopped during the recording")};
            }
        }
        if (state.videoDone && state.soundDone) {
            if (!endedAt) {
                endedAt = now;
            } else if (now - *endedAt > kFinishWait) {
                return Failure{SequenceError::Failed, Plain(where, "the file was not finished")};
            }
        }
        if (gate.AbortPressed() || progress.CloseAsked()) {
            stop_ = true;
        }
        if (stop_) {
            cut_.Stop();
        }
        progress.SetProgress(state.seconds, total);
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
}

std::optional<Failure> Recorder::FileFailure(GstMessage* message) {
    gst::Error error;
    const std::string text = ErrorText(message, &error);
    FileError fileError;
    if (error && error->domain == GST_RESOURCE_ERROR) {
        switch (error->code) {
            case GST_RESOURCE_ERROR_NO_SPACE_LEFT:
                fileError.kind = FileError::Kind::DiskFull;
                break;
            case GST_RESOURCE_ERROR_WRITE:
            case GST_RESOURCE_ERROR_OPEN_WRITE:
            case GST_RESOURCE_ERROR_SEEK:
                fileError = FileError::FromErrno(EIO);
                break;
            default:
                break;
        }
    }
    if (fileError) {
        return Failure{SequenceError::CannotSave,
                       FailureSentence("save", file_.Where(), Reason(fileError))};
    }
    std::string reason = text.empty() ? std::string("it failed") : text;
    while (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    return Failure{SequenceError::Failed, Plain(file_.Where(), reason)};
}

void Recorder::TearDown() {
    cut_.Close();
    if (camera_ && teePad_) {
        // Out of the camera's pipeline, which streams on for the live picture.
        gst::Pad queuePad = gst::Pad::Adopt(gst_element_get_static_pad(queue_.get(), "sink"));
        gst_pad_unlink(teePad_.get(), queuePad.get());
        gst_element_release_request_pad(tee_.get(), teePad_.get());
    }
    teePad_.Reset();
    for (gst::Element* e : {&queue_, &videoSink_}) {
        if (*e) {
            gst_element_set_state(e->get(), GST_STATE_NULL);
            if (camera_ && GST_OBJECT_PARENT(e->get()) == GST_OBJECT(camera_.get())) {
                gst_bin_remove(GST_BIN(camera_.get()), e->get());
            }
            e->Reset();
        }
    }
    camera_.Reset();
    tee_.Reset();
    previous_.Reset();
    Release(microphone_);
    soundSink_.Reset();
    Release(writer_);
    videoSrc_.Reset();
    soundSrc_.Reset();
}

GstClockTime Recorder::FramePeriod(GstCaps* caps, GstBuffer* buffer) const {
    int num = 0, den = 1;
    if (caps && gst_caps_get_size(caps) > 0 &&
        gst_structure_get_fraction(gst_caps_get_structure(caps, 0), "framerate", &num, &den) &&
        num > 0 && den > 0) {
        return gst_util_uint64_scale_int(GST_SECOND, den, num);
    }
    if (GST_BUFFER_DURATION_IS_VALID(buffer) && GST_BUFFER_DURATION(buffer) > 0) {
        return GST_BUFFER_DURATION(buffer);
    }
    return GST_SECOND / 30;
}

GstFlowReturn Recorder::OnVideoSample(GstAppSink* sink, gpointer self) {
    auto* r = static_cast<Recorder*>(self);
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) {
        return GST_FLOW_OK;
    }
    GstCaps* caps = gst_sample_get_caps(sample.get());
    // The mode's period, not the frame's: a camera that falls behind still
    // stamps each frame with the period it was asked for, or with none.
    const GstClockTime period = r->FramePeriod(caps, buffer);
    const Cut::Frame f = r->cut_.OnFrame(GST_BUFFER_PTS(buffer), period);
    GstAppSrc* src = GST_APP_SRC(r->videoSrc_.get());
    if ((f.keep || f.repeats > 0) && !r->capsSet_) {
        gst_app_src_set_caps(src, caps);
        r->maxQueued_ = std::uint64_t(std::max<GstClockTime>(
            1, kQueuedSeconds * GST_SECOND / std::max<GstClockTime>(period, 1)));
        r->capsSet_ = true;
    }
    std::lock_guard lock(r->previousLock_);
    std::int64_t slot = f.slot;
    for (std::int64_t i = 0; i < f.repeats && r->previous_; ++i) {
        r->Push(r->previous_.get(), slot++);
    }
    if (f.keep) {
        r->Push(buffer, slot);
        r->previous_ = gst::Buffer::Ref(buffer);
    }
    if (f.last) {
        gst_app_src_end_of_stream(src);
    }
    return GST_FLOW_OK;
}

void Recorder::Push(GstBuffer* buffer, std::int64_t slot) {
    GstAppSrc* src = GST_APP_SRC(videoSrc_.get());
    if (gst_app_src_get_current_level_buffers(src) >= maxQueued_) {
        ++dropped_;  // the writer is too far behind to take more
        return;
    }
    // Our own times on the camera's memory: the live picture shares it.
    const GstClockTime period = cut_.Period();
    GstBuffer* copy = gst_buffer_copy(buffer);
    GST_BUFFER_PTS(copy) = GstClockTime(slot) * period;
    GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DURATION(copy) = period;
    gst_app_src_push_buffer(src, copy);  // takes the buffer
}

GstFlowReturn Recorder::OnSoundSample(GstAppSink* sink, gpointer self) {
    auto* r = static_cast<Recorder*>(self);
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) {
        return GST_FLOW_OK;
    }
    const gsize frameBytes = gsize(2 * r->channels_);
    const auto samples = std::int64_t(gst_buffer_get_size(buffer) / frameBytes);
    const Cut::Sound s = r->cut_.OnSound(GST_BUFFER_PTS(buffer), samples);
    GstAppSrc* src = GST_APP_SRC(r->soundSrc_.get());
    if (s.count > 0) {
        GstBuffer* part = gst_buffer_copy_region(
            buffer, GstBufferCopyFlags(GST_BUFFER_COPY_MEMORY | GST_BUFFER_COPY_FLAGS),
            gsize(s.skip) * frameBytes, gsize(s.count) * frameBytes);
        GST_BUFFER_PTS(part) = s.pts;
        GST_BUFFER_DTS(part) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DURATION(part) = gst_util_uint64_scale(s.count, GST_SECOND, r->rate_);
        gst_app_src_push_buffer(src, part);
    }
    if (s.last) {
        gst_app_src_end_of_stream(src);
    }
    return GST_FLOW_OK;
}

}  // namespace

Sequence::Sequence(Driver* driver, const CAPTUREPARMS& parms, std::string file, QWidget* owner)
    : driver_(driver), parms_(parms), file_(std::move(file)), owner_(owner) {}

SequenceOutcome Sequence::Run() {
    SequenceOutcome outcome;
    const auto fail = [&](SequenceError error, std::string sentence) {
        qCDebug(lcVideocap) << "no recording:" << sentence.c_str();
        outcome.error = error;
        outcome.sentence = std::move(sentence);
        return outcome;
    };
    stop_ = false;
    if (file_.empty()) {
        return fail(SequenceError::NoCaptureFile, "Could not record: no file was named for it.");
    }
    if (!driver_ || !driver_->Streaming()) {
        const NativePath native = MapPath(file_);
        return fail(SequenceError::NoCamera,
                    Plain(native.error ? file_ : native.path, "the camera is not connected"));
    }
    SafeFile file = SafeFile::Create(file_);
    if (!file.IsOpen()) {
        return fail(SequenceError::CannotSave,
                    FailureSentence("save", file.Where(), Reason(file.Error())));
    }
    std::optional<Failure> failure;
    {
        Recorder recorder(*driver_, parms_, file, owner_, stop_);
        failure = recorder.Run(outcome);
    }
    if (failure && !(failure->kept && outcome.frames > 0 && file.Commit())) {
        return fail(failure->error, std::move(failure->sentence));
    }
    if (failure) {
        qCDebug(lcVideocap) << "kept" << outcome.frames << "frames recorded before the end";
        return fail(failure->error, std::move(failure->sentence));
    }
    if (outcome.frames == 0) {
        return fail(SequenceError::CameraLost, Plain(file.Where(), "the camera sent no pictures"));
    }
    if (!file.Commit()) {
        return fail(SequenceError::CannotSave,
                    FailureSentence("save", file.Where(), Reason(file.Error())));
    }
    outcome.stopped = stop_;
    qCDebug(lcVideocap) << "recorded" << outcome.frames << "frames," << outcome.samples
                        << "samples," << outcome.dropped << "dropped, into" << file.Where().c_str();
    return outcome;
}

}  // namespace platform::videocap
