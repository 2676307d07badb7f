/*
 * Records the camera's pictures, with the microphone if asked, into an AVI file while the live
 * picture goes on. Sequence::Run opens the file, lets a Recorder do the work and commits the file
 * once the Recorder is gone. The Recorder pulls frames and sound from two appsinks, on the
 * streams' own threads, asks the shared LiveCut which to keep, and pushes those into a separate
 * writer pipeline through appsrcs. Meanwhile the calling thread runs the progress window and
 * watches for errors, stalls and the writer's end of stream. The camera must play before the
 * microphone starts, and the branch that delivers frames is attached last.
 */
#include "Sequence.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "Cut.h"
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
// Used twice in a round of the recording loop: as the longest wait on the writer's bus, and as the
// time given to window events.
constexpr int kPollMs = 15;
constexpr std::int64_t kQueuedSeconds = 2;  // frames the writer may fall behind by, in seconds

// The cut as the streams' threads share it: each stream's callback asks it
// what to keep, the sound waiting (bounded) for the first frame, and the
// recording's loop watches it, with when each stream last sent something.
class LiveCut {
public:
    LiveCut(bool sound, int rate, GstClockTime limit) : cut_(sound, rate, limit) {}

    // Runs on the video thread. Once the picture has ended or Close was called it returns a
    // default Frame and leaves the cut untouched.
    Cut::Frame OnFrame(GstClockTime pts, GstClockTime period) {
        std::lock_guard lock(m_);
        if (cut_.VideoDone() || closed_) {
            return {};
        }
        // Stamped before the cut decides, so a frame it refuses still shows that the camera is
        // alive. Check measures its stall time from here.
        lastVideoWall_ = Wall::now();
        const bool started = cut_.Started();
        const Cut::Frame f = cut_.OnFrame(pts, period);
        if (!started && cut_.Started()) {
            qCDebug(lcVideocap) << "movie starts at" << pts / GST_USECOND << "us of camera time"
                                << (cut_.SoundStarted() ? "; sound from" : "")
                                << std::int64_t(cut_.SoundFirst() / GST_USECOND);
            // Wakes the sound thread, which may be waiting in OnSound for this first picture.
            cv_.notify_all();
        }
        return f;
    }

    Cut::Ending EndVideo() {
        std::lock_guard lock(m_);
        return cut_.EndVideo();
    }

    GstClockTime Period() const {
        std::lock_guard lock(m_);
        return cut_.Period();
    }

    // Runs on the microphone's thread and may block it for up to kSoundHold. The wait gives up the
    // lock, so OnFrame can start the cut meanwhile. If no picture comes in that time, or Close is
    // called, this block of sound is dropped.
    Cut::Sound OnSound(GstClockTime pts, std::int64_t samples) {
        std::unique_lock lock(m_);
        if (cut_.SoundDone() || closed_) {
            return {};
        }
        lastSoundWall_ = Wall::now();
        // Told before the wait below, so the cut already knows when sound began if the first frame
        // comes while this thread waits.
        cut_.OnSoundBegins(pts);
        if (!cut_.Started()) {
            cv_.wait_for(lock, kSoundHold, [this] { return cut_.Started() || closed_; });
            if (!cut_.Started() || closed_) {
                return {};
            }
        }
        return cut_.OnSound(pts, samples);
    }

    // Asks the cut to end but leaves the callbacks working, unlike Close, after which they hand
    // out nothing more.
    void Stop() {
        std::lock_guard lock(m_);
        cut_.Stop();
    }

    // No more waiting: the recording is over, one way or another.
    void Close() {
        std::lock_guard lock(m_);
        // Stays set for the life of the object. It is part of the wait's condition in OnSound, so
        // it has to change under the lock before the wake-up, or the sound thread could miss it
        // and sleep out its two seconds.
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
    // Copies everything under one lock, so the flags, counts and times that Check compares belong
    // to the same moment.
    State Now() const {
        std::lock_guard lock(m_);
        State s;
        s.started = cut_.Started();
        s.soundStarted = cut_.SoundStarted();
        s.videoDone = cut_.VideoDone();
        s.soundDone = cut_.SoundDone();
        s.seconds = cut_.Seconds();
        s.lastVideo = lastVideoWall_;
        s.lastSound = lastSoundWall_;
        s.frames = cut_.Frames();
        s.samples = cut_.Samples();
        return s;
    }

private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    Cut cut_;
    bool closed_ = false;
    Wall::time_point lastVideoWall_, lastSoundWall_;
};

struct Failure {
    SequenceError error;
    std::string sentence;
    bool kept = false;  // what was recorded before it is a complete movie all the same
};

// The sentence for failures of the recording itself. Those of the file are built with "save" in
// place of "record".
std::string Plain(const std::string& where, const std::string& reason) {
    return FailureSentence("record", where, reason);
}

// Why there is no camera to record from, as far as `driver` knows.
const char* NoCamera(const Driver* driver) {
    // A null driver counts as not connected, so callers may pass what they have.
    return driver && driver->LastProblem() == Driver::Problem::Busy
               ? "the camera is in use by another program"
               : "the camera is not connected";
}

// Sets a pipeline to NULL and lets go of it.
void Release(gst::Element& pipeline) {
    if (pipeline) {
        // GStreamer wants an element in NULL before its last reference goes. The change also ends
        // the pipeline's streaming threads, so its callbacks are over when this returns.
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        pipeline.Reset();
    }
}

// The first error or end on a bus, without waiting.
gst::Message Pop(const gst::Element& pipeline, GstClockTime wait = 0) {
    // An empty handle gives an empty message, which lets Check poll the microphone even when the
    // recording has no sound.
    if (!pipeline) {
        return {};
    }
    gst::Bus bus = gst::Bus::Adopt(gst_element_get_bus(pipeline.get()));
    // Messages of other types met on the way are taken off the bus and discarded, so regular
    // polling also keeps it from filling up.
    return gst::Message::Adopt(gst_bus_timed_pop_filtered(
        bus.get(), wait, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS)));
}

// Logs the error with its debug text and returns the message alone. A caller that needs the domain
// and code passes `out`, which takes over the error once the text has been read from it.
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
    // Rate and channels are forced into a usable range: a rate of 0 becomes 8000, 6 channels
    // become 2. The time limit is widened to 64 bits before it is multiplied into nanoseconds;
    // without a limit it is GST_CLOCK_TIME_NONE. Driver, file and stop flag are held by reference
    // and must outlive the recorder.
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

    // The callbacks hold a bare pointer to this object, so the streams have to be taken down
    // before its members go. After a normal Run this is a second call, which finds the handles
    // empty.
    ~Recorder() { TearDown(); }

    std::optional<Failure> Run(SequenceOutcome& outcome);

private:
    // When the recording must have started, when both streams had ended, and
    // the camera lost after the start, while the movie is finished without it.
    struct Watch {
        Wall::time_point startDeadline;
        // Set once, when both streams are first seen done or when the camera is lost. kFinishWait
        // counts from here.
        std::optional<Wall::time_point> endedAt;
        std::optional<Failure> lost;
    };

    // Builds the writer and the microphone, stopped.
    std::optional<Failure> Prepare();
    std::optional<Failure> CheckFactories() const;
    std::vector<gst::Element> VideoChain();
    std::optional<Failure> BuildWriter();
    std::optional<Failure> BuildMicrophone();
    // Starts them beside the playing camera, and takes its frames.
    std::optional<Failure> Attach();
    std::optional<Failure> WaitForCamera();
    std::optional<Failure> StartMicrophone();
    std::optional<Failure> BranchOffCamera();
    // Runs the progress window until the file is complete or something fails.
    std::optional<Failure> Record();
    std::optional<Failure> Check(const LiveCut::State& state, Watch& watch);
    void EndPicture();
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
    // Belongs to the Sequence. Record sets it for the abort key or a closed window, and
    // Sequence::Run reads it afterwards to report whether the recording was stopped.
    std::atomic<bool>& stop_;
    const bool sound_;
    const int rate_;
    const int channels_;
    const GstClockTime limit_;
    // Declared after sound_, rate_ and limit_ because its initialiser reads them, and members are
    // initialised in the order of declaration.
    LiveCut cut_;

    std::unique_ptr<Branch> branch_;  // takes the camera's frames
    gst::Element microphone_, soundSink_;
    gst::Element writer_, videoSrc_, soundSrc_;
    // Whether the camera delivers JPEG already. Settled in Prepare, since the writer's chain is
    // built for one kind of frame.
    bool jpeg_ = false;
    bool capsSet_ = false;  // touched by the video thread only
    // Guards previous_ and keeps the video thread and EndPicture, on the calling thread, from
    // pushing at once. Push takes LiveCut's lock while this one is held, so code must not take
    // this one while holding LiveCut's.
    std::mutex previousLock_;
    gst::Buffer previous_;  // the frame written last, for slots the camera missed
    // Frames Push refused because the writer's queue was full, repeated ones included.
    std::atomic<std::int64_t> dropped_ = 0;
    std::atomic<std::uint64_t> maxQueued_ = 60;  // set on the video thread, read on the UI's
};

std::optional<Failure> Recorder::Run(SequenceOutcome& outcome) {
    // Refused before anything is built: no time limit is set and the abort key given maps to no Qt
    // key.
    if (limit_ == GST_CLOCK_TIME_NONE && !QtKeyOfVirtualKey(parms_.dwAbortKey)) {
        return Failure{SequenceError::Failed, Plain(file_.Where(), "it would have no end")};
    }
    std::optional<Failure> failure = Prepare();
    if (!failure) {
        failure = Record();
    }
    // Read on failure too, because a movie cut short by a lost camera is kept only if its frame
    // count is above zero.
    const LiveCut::State state = cut_.Now();
    outcome.frames = state.frames;
    outcome.samples = state.samples;
    outcome.dropped = dropped_;
    TearDown();
    return failure;
}

std::optional<Failure> Recorder::Prepare() {
    // Has to come first: the list of needed elements and the video chain both depend on it.
    jpeg_ = driver_.FramesEncoded();
    // Comes before the builders, because they set properties on some elements without looking
    // whether these could be made.
    if (auto failure = CheckFactories()) {
        return failure;
    }
    if (auto failure = BuildWriter()) {
        return failure;
    }
    return sound_ ? BuildMicrophone() : std::nullopt;
}

std::optional<Failure> Recorder::CheckFactories() const {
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
    const std::vector<std::string> missing = MissingFactories(needed);
    if (missing.empty()) {
        return std::nullopt;
    }
    std::string names;
    for (const std::string& n : missing) {
        // Joins the names for the sentence, for example "avimux, jpegenc".
        names += (names.empty() ? "" : ", ") + n;
    }
    return Failure{SequenceError::MissingElements,
                   Plain(file_.Where(), "GStreamer elements are missing (" + names + ")")};
}

// Returns the elements in the order they are to be linked. For a camera that sends JPEG that is
// the appsrc alone, which is then both the first and the last of the chain.
std::vector<gst::Element> Recorder::VideoChain() {
    videoSrc_ = gst::Make("appsrc");
    // With no blocking and no byte limit, a push returns at once and a slow disk cannot hold up
    // the camera's thread. The bound on waiting frames is kept in Push instead.
    g_object_set(videoSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                 "max-bytes", guint64(0), nullptr);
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
    return video;
}

// The writer: frames (encoded here unless the camera did) and sound into the
// file. Its bus is its own, so that a full disk never stops the camera.
std::optional<Failure> Recorder::BuildWriter() {
    const std::string where = file_.Where();
    writer_ = gst::Sink(gst_pipeline_new("recording-writer"));
    gst::Element mux = gst::Make("avimux");
    gst::Element out = gst::Make("fdsink");
    const std::vector<gst::Element> video = VideoChain();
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
        // The handles have sunk the floating references, so the bin adds its own and videoSrc_ and
        // soundSrc_ stay valid beside it. Pads can be linked only when their elements share a
        // parent, so this precedes all linking.
        gst_bin_add(GST_BIN(writer_.get()), e.get());
    }
    // The muxer's pads by name: an appsrc's caps say nothing before its first frame.
    const auto toMux = [&mux](const gst::Element& from, const char* pad) {
        gst::Pad src = gst::Pad::Adopt(gst_element_get_static_pad(from.get(), "src"));
        // Asks the muxer for a new pad. The muxer keeps it after this handle is dropped.
        gst::Pad sink = gst::Pad::Adopt(gst_element_request_pad_simple(mux.get(), pad));
        return src && sink && gst_pad_link(src.get(), sink.get()) == GST_PAD_LINK_OK;
    };
    bool linked = gst_element_link(mux.get(), out.get()) && toMux(video.back(), "video_%u");
    // Starts at 1 to link each element to the one before it; a chain of one needs no link here.
    for (std::size_t i = 1; i < video.size(); ++i) {
        linked = linked && gst_element_link(video[i - 1].get(), video[i].get());
    }
    if (sound_) {
        gst::Caps caps = gst::Caps::Adopt(gst_caps_from_string(AudioCaps().c_str()));
        // The sound's caps are known now, so they are set here. The picture's come with its first
        // frame, in OnVideoSample.
        g_object_set(soundSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                     "max-bytes", guint64(0), "caps", caps.get(), nullptr);
        linked = linked && toMux(soundSrc_, "audio_%u");
    }
    // The sink writes to the descriptor but does not own it, so the file must stay open until the
    // writer is torn down. Without sync, data is written as it comes rather than at its
    // timestamps; without async, the pipeline can reach PLAYING before any data has arrived.
    g_object_set(out.get(), "fd", file_.Descriptor(), "sync", FALSE, "async", FALSE, nullptr);
    if (!linked) {
        return Failure{SequenceError::Failed,
                       Plain(where, "the recorder could not be put together")};
    }
    return std::nullopt;
}

// The microphone in a pipeline of its own, its samples in the format the file keeps.
std::optional<Failure> Recorder::BuildMicrophone() {
    const std::string where = file_.Where();
    // Asked for first, so a missing microphone is reported before a pipeline is made for it.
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
    // Fixes the format that OnSoundSample relies on when it works out the bytes per sample.
    g_object_set(format.get(), "caps", caps.get(), nullptr);
    // Without sync, samples are handed over as soon as they arrive instead of at their clock time.
    g_object_set(soundSink_.get(), "sync", FALSE, "emit-signals", FALSE, "enable-last-sample",
                 FALSE, nullptr);
    if (!gst_element_link_many(source.get(), convert.get(), resample.get(), format.get(),
                               soundSink_.get(), nullptr)) {
        // A source that cannot be linked to the rest counts as having no usable microphone.
        return Failure{SequenceError::NoMicrophone, Plain(where, "there is no microphone")};
    }
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Recorder::OnSoundSample;
    // Passes a bare `this` without a destroy notice, so the pipeline has to be stopped before the
    // recorder goes.
    gst_app_sink_set_callbacks(GST_APP_SINK(soundSink_.get()), &callbacks, this, nullptr);
    return std::nullopt;
}

// The order matters: the microphone takes its time line from the playing camera, and the writer
// runs before the first frame is pushed. Sound that comes before a frame waits in
// LiveCut::OnSound.
std::optional<Failure> Recorder::Attach() {
    if (auto failure = WaitForCamera()) {
        return failure;
    }
    if (sound_) {
        if (auto failure = StartMicrophone()) {
            return failure;
        }
    }
    if (gst_element_set_state(writer_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        return Failure{SequenceError::Failed, Plain(file_.Where(), "the recorder did not start")};
    }
    return BranchOffCamera();
}

// The stream may still be starting; frames and the clock come once it plays.
std::optional<Failure> Recorder::WaitForCamera() {
    const auto lost = [this] {
        return Failure{SequenceError::NoCamera, Plain(file_.Where(), NoCamera(&driver_))};
    };
    const auto deadline = Wall::now() + kStartWait;
    for (;;) {
        // Gives up at once if the stream ended, or if it changed between JPEG and raw pictures,
        // for which the writer's chain would no longer fit.
        if (!driver_.Streaming() || driver_.FramesEncoded() != jpeg_) {
            return lost();
        }
        if (driver_.Playing(20)) {
            return std::nullopt;
        }
        if (Wall::now() > deadline) {
            return lost();
        }
        // Keeps the progress window painted and answering during a wait that can last kStartWait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
}

// The microphone keeps the camera's clock, so both share one time line.
std::optional<Failure> Recorder::StartMicrophone() {
    // Comes before PLAYING, so that the first samples are already stamped on the camera's time
    // line.
    if (!driver_.ShareTimeLine(microphone_.get())) {
        return Failure{SequenceError::NoCamera, Plain(file_.Where(), NoCamera(&driver_))};
    }
    // Catches just an immediate refusal. A device that fails a little later puts an error on this
    // pipeline's bus, where Check finds it.
    if (gst_element_set_state(microphone_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        if (gst::Message m = Pop(microphone_)) {
            ErrorText(m.get());
        }
        return Failure{SequenceError::NoMicrophone, Plain(file_.Where(), "there is no microphone")};
    }
    return std::nullopt;
}

// A branch off the camera's stream, beside the live picture.
std::optional<Failure> Recorder::BranchOffCamera() {
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Recorder::OnVideoSample;
    // Frames may arrive from here on, on another thread. The branch holds `this` for its callback,
    // so TearDown drops it while the recorder still exists.
    branch_ = driver_.AttachBranch(callbacks, this, GST_SECOND);
    if (!branch_) {
        return Failure{SequenceError::Failed,
                       Plain(file_.Where(), "the camera's pictures could not be taken")};
    }
    return std::nullopt;
}

std::optional<Failure> Recorder::Record() {
    // Made and shown before Attach, which can spend seconds waiting for the camera.
    ProgressWindow progress(owner_, parms_.dwAbortKey);
    InputGate gate(&progress, parms_.dwAbortKey);
    progress.show();
    progress.raise();

    if (auto failure = Attach()) {
        return failure;
    }
    // In whole seconds; 0 tells the window that there is no limit.
    const int total = limit_ == GST_CLOCK_TIME_NONE ? 0 : int(limit_ / GST_SECOND);
    // The start deadline counts from here, so time already spent waiting for the camera is not
    // taken from it.
    Watch watch{Wall::now() + kStartWait, std::nullopt, std::nullopt};
    for (;;) {
        // The writer reports its end of stream after the muxer has finished the file, so this is
        // the one way out of the loop with a complete movie. The timed wait also paces the loop.
        if (gst::Message m = Pop(writer_, kPollMs * GST_MSECOND)) {
            if (GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_EOS) {
                // Empty after an ordinary end. After a lost camera it holds that failure, marked
                // as kept, so the caller saves the movie and still reports the loss.
                return watch.lost;  // the file is complete
            }
            return FileFailure(m.get());
        }
        const LiveCut::State state = cut_.Now();
        if (auto failure = Check(state, watch)) {
            return failure;
        }
        if (!watch.lost) {  // else the movie is being finished without the camera
            if (gate.AbortPressed() || progress.CloseAsked()) {
                stop_ = true;
            }
            if (stop_) {
                // Called again in each round while stop_ is set, so stopping the cut has to bear
                // repetition.
                cut_.Stop();
            }
            progress.SetProgress(state.seconds, total);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
}

// What ends a recording besides the file being complete: a stream that fails,
// goes, never starts or stalls, and a file that is never finished. A camera
// lost once the movie started ends the picture there, and the movie is kept.
std::optional<Failure> Recorder::Check(const LiveCut::State& state, Watch& watch) {
    const std::string where = file_.Where();
    // Failures made here have `kept` false, so Sequence::Run does not save the file for them. The
    // lost camera below is the exception.
    const auto failure = [&where](SequenceError error, const char* reason) {
        return Failure{error, Plain(where, reason)};
    };
    if (gst::Message m = Pop(microphone_)) {
        ErrorText(m.get());
        return state.soundStarted ? failure(SequenceError::MicrophoneLost,
                                            "the microphone stopped during the recording")
                                  : failure(SequenceError::NoMicrophone, "there is no microphone");
    }
    const auto now = Wall::now();
    // branch_ is set whenever this runs, because Record gets here only after Attach succeeded.
    const bool gone = !branch_->Live();
    // Silence counts as a loss only while pictures are still wanted: with the last frame 2.1 s ago
    // and videoDone false the camera is lost, but once the cut has its last frame a quiet stream
    // is normal.
    if (!watch.lost && state.started &&
        (gone || (!state.videoDone && now - state.lastVideo > kStallWait))) {
        watch.lost = failure(SequenceError::CameraLost, "the camera stopped during the recording");
        watch.lost->kept = true;
        // Ends the picture towards the writer. Record then goes on looping until the muxer reports
        // the end of the file.
        EndPicture();
        watch.endedAt = now;
    }
    if (watch.lost) {
        // Once the camera is lost, just the time to finish the file counts; the start and stall
        // checks below are not reached.
        return now - *watch.endedAt > kFinishWait
                   ? failure(SequenceError::Failed, "the file was not finished")
                   : std::optional<Failure>();
    }
    if (gone) {
        // Reached only if the movie had not started, so there is nothing to keep.
        return failure(SequenceError::CameraLost, "the camera stopped during the recording");
    }
    if (!state.started) {
        if (now > watch.startDeadline) {
            // Both may be missing at the deadline. If sound was wanted and none has begun, the
            // microphone is blamed, otherwise the camera.
            return sound_ && !state.soundStarted
                       ? failure(SequenceError::NoMicrophone, "there is no microphone")
                       : failure(SequenceError::CameraLost, "the camera sends no pictures");
        }
    } else if (!state.soundDone && now - state.lastSound > kStallWait) {
        return failure(SequenceError::MicrophoneLost,
                       "the microphone stopped during the recording");
    }
    if (state.videoDone && state.soundDone) {
        // The first round that sees both streams done notes the time; later rounds measure the
        // muxer's five seconds from it.
        if (!watch.endedAt) {
            watch.endedAt = now;
        } else if (now - *watch.endedAt > kFinishWait) {
            return failure(SequenceError::Failed, "the file was not finished");
        }
    }
    return std::nullopt;
}

// The camera went (pulled out, say): the movie ends with the last frame that came.
void Recorder::EndPicture() {
    // Fills the slots the cut still asks for with the last frame: 3 repeats from slot 57 write
    // slots 57, 58 and 59. Nothing is written if no frame was kept before. The lock is needed
    // because this runs on the calling thread, not the video thread.
    if (const Cut::Ending e = cut_.EndVideo(); e.ended) {
        std::lock_guard lock(previousLock_);
        for (std::int64_t i = 0; i < e.repeats && previous_; ++i) {
            Push(previous_.get(), e.slot + i);
        }
        gst_app_src_end_of_stream(GST_APP_SRC(videoSrc_.get()));
    }
}

// Turns the writer's error into a sentence. A full disk and failed writes, opens or seeks become
// file errors the user can act on; any other error is told in GStreamer's own words.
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
                // GStreamer's code does not carry the errno, so these three share the general I/O
                // error.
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
    // Drops the closing full stops, since the text becomes part of a longer sentence: "Internal
    // data stream error." loses its last character.
    while (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    return Failure{SequenceError::Failed, Plain(file_.Where(), reason)};
}

void Recorder::TearDown() {
    // Must come first. It wakes a sound thread waiting for the first picture; otherwise stopping
    // the microphone would have to sit out the rest of that wait.
    cut_.Close();
    branch_.reset();  // out of the camera's stream, which goes on for the live picture
    // Dropped after the branch, whose callback writes it.
    previous_.Reset();
    Release(microphone_);
    soundSink_.Reset();
    Release(writer_);
    videoSrc_.Reset();
    soundSrc_.Reset();
}

// Takes the caps' frame rate first: 30/1 gives 33333333 ns and 30000/1001 gives 33366666 ns. A
// rate of 0/1, which means variable, falls through to the buffer's duration, and without that 30
// frames a second are assumed.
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
        // A frame without a time cannot be given a slot, so it is skipped. The callback reports OK
        // even then, so that the recording does not stop the camera's stream.
        return GST_FLOW_OK;
    }
    GstCaps* caps = gst_sample_get_caps(sample.get());
    // The mode's period, not the frame's: a camera that falls behind still
    // stamps each frame with the period it was asked for, or with none.
    const GstClockTime period = r->FramePeriod(caps, buffer);
    // LiveCut's lock is released again when this returns, before previousLock_ is taken below.
    const Cut::Frame f = r->cut_.OnFrame(GST_BUFFER_PTS(buffer), period);
    GstAppSrc* src = GST_APP_SRC(r->videoSrc_.get());
    // Done once, before the first push, because the muxer needs to know the format ahead of the
    // data. The queue limit follows from the period: 2 s at 33333333 ns allow 60 frames, and a
    // period above 2 s still allows one.
    if ((f.keep || f.repeats > 0) && !r->capsSet_) {
        gst_app_src_set_caps(src, caps);
        r->maxQueued_ = std::uint64_t(std::max<GstClockTime>(
            1, kQueuedSeconds * GST_SECOND / std::max<GstClockTime>(period, 1)));
        r->capsSet_ = true;
    }
    std::lock_guard lock(r->previousLock_);
    std::int64_t slot = f.slot;
    // Missed slots are filled before the new frame is written. With slot 10, 2 repeats and keep,
    // the previous frame goes into slots 10 and 11 and the new one into 12.
    for (std::int64_t i = 0; i < f.repeats && r->previous_; ++i) {
        r->Push(r->previous_.get(), slot++);
    }
    if (f.keep) {
        r->Push(buffer, slot);
        // The sample owns the buffer and goes at the end of this call, so a reference of our own
        // is needed to repeat the frame later.
        r->previous_ = gst::Buffer::Ref(buffer);
    }
    if (f.last) {
        // Comes after the pushes, since an appsrc takes no buffers once its stream has been ended.
        gst_app_src_end_of_stream(src);
    }
    return GST_FLOW_OK;
}

void Recorder::Push(GstBuffer* buffer, std::int64_t slot) {
    GstAppSrc* src = GST_APP_SRC(videoSrc_.get());
    // A refused frame leaves its slot empty. Times are worked out from slot numbers, so later
    // frames keep their places and the movie does not drift against the sound.
    if (gst_app_src_get_current_level_buffers(src) >= maxQueued_) {
        ++dropped_;  // the writer is too far behind to take more
        return;
    }
    // Our own times on the camera's memory: the live picture shares it.
    const GstClockTime period = cut_.Period();
    // Makes a new buffer with its own times, sharing the picture's memory where the memory allows
    // it. Changing the original would alter it for its other users.
    GstBuffer* copy = gst_buffer_copy(buffer);
    // Slot 3 at a period of 33333333 ns is shown at 99999999 ns, whatever the camera's own stamp
    // was.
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
    // A sample takes 2 bytes in S16LE for each channel, so 4096 bytes of stereo are 1024 samples.
    const gsize frameBytes = gsize(2 * r->channels_);
    const auto samples = std::int64_t(gst_buffer_get_size(buffer) / frameBytes);
    // May hold this thread until the first picture has come.
    const Cut::Sound s = r->cut_.OnSound(GST_BUFFER_PTS(buffer), samples);
    GstAppSrc* src = GST_APP_SRC(r->soundSrc_.get());
    if (s.count > 0) {
        // Cuts out the samples to keep: in stereo, a skip of 100 and a count of 924 take 3696
        // bytes from byte 400. The flags given leave out the timestamps, so all three are set
        // below.
        GstBuffer* part = gst_buffer_copy_region(
            buffer, GstBufferCopyFlags(GST_BUFFER_COPY_MEMORY | GST_BUFFER_COPY_FLAGS),
            gsize(s.skip) * frameBytes, gsize(s.count) * frameBytes);
        GST_BUFFER_PTS(part) = s.pts;
        GST_BUFFER_DTS(part) = GST_CLOCK_TIME_NONE;
        // 924 samples at 48000 a second last 19250000 ns.
        GST_BUFFER_DURATION(part) = gst_util_uint64_scale(s.count, GST_SECOND, r->rate_);
        gst_app_src_push_buffer(src, part);
    }
    if (s.last) {
        gst_app_src_end_of_stream(src);
    }
    return GST_FLOW_OK;
}

}  // namespace

// wanted_ serves to explain a missing camera: without a driver to record from, the one that was
// asked for may still know that its device is busy.
Sequence::Sequence(Driver* driver, const CAPTUREPARMS& parms, std::string file, QWidget* owner,
                   const Driver* wanted)
    : driver_(driver),
      wanted_(driver ? driver : wanted),
      parms_(parms),
      file_(std::move(file)),
      owner_(owner) {}

SequenceOutcome Sequence::Run() {
    SequenceOutcome outcome;
    // Returns the outcome as filled so far, so the counts of a failed recording reach the caller
    // as well.
    const auto fail = [&](SequenceError error, std::string sentence) {
        qCDebug(lcVideocap) << "no recording:" << sentence.c_str();
        outcome.error = error;
        outcome.sentence = std::move(sentence);
        return outcome;
    };
    // Cleared at each start, so a stop from an earlier run does not end this one.
    stop_ = false;
    if (file_.empty()) {
        return fail(SequenceError::NoCaptureFile, "Could not record: no file was named for it.");
    }
    if (!driver_ || !driver_->Streaming()) {
        return fail(SequenceError::NoCamera, Plain(DisplayPath(file_), NoCamera(wanted_)));
    }
    SafeFile file = SafeFile::Create(file_);
    if (!file.IsOpen()) {
        return fail(SequenceError::CannotSave,
                    FailureSentence("save", file.Where(), Reason(file.Error())));
    }
    std::optional<Failure> failure;
    {
        // The inner scope destroys the recorder, and with it the pipeline writing to the
        // descriptor, before the file is committed.
        Recorder recorder(*driver_, parms_, file, owner_, stop_);
        failure = recorder.Run(outcome);
    }
    // A failure normally returns here without a commit. A lost camera with at least one frame
    // commits first and, if that works, goes on to the next check. If the commit fails, the loss
    // of the camera is still what is reported.
    if (failure && !(failure->kept && outcome.frames > 0 && file.Commit())) {
        return fail(failure->error, std::move(failure->sentence));
    }
    if (failure) {
        qCDebug(lcVideocap) << "kept" << outcome.frames << "frames recorded before the end";
        // The movie is saved by now, yet the outcome carries the error, so that the user learns
        // why it is shorter than expected.
        return fail(failure->error, std::move(failure->sentence));
    }
    // The stream can end properly without a single frame; such a file is not committed.
    if (outcome.frames == 0) {
        return fail(SequenceError::CameraLost, Plain(file.Where(), "the camera sent no pictures"));
    }
    if (!file.Commit()) {
        return fail(SequenceError::CannotSave,
                    FailureSentence("save", file.Where(), Reason(file.Error())));
    }
    // Set only for a recording that was saved without a failure; the failing paths returned before
    // this.
    outcome.stopped = stop_;
    qCDebug(lcVideocap) << "recorded" << outcome.frames << "frames," << outcome.samples
                        << "samples," << outcome.dropped << "dropped, into" << file.Where().c_str();
    return outcome;
}

}  // namespace platform::videocap
