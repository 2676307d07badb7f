// A recording's course: it waits for the camera, starts the microphone and the
// writer, takes the camera's frames, and watches all of them until the file
// is complete, ends early or fails.

#include "Recorder.h"

#include <gst/app/gstappsrc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>

#include "Progress.h"
#include "platform/files/FileError.h"
#include "platform/files/Paths.h"
#include "platform/language/Translate.h"
#include "platform/videocap/Log.h"
#include "platform/videocap/stream/Driver.h"

namespace platform::videocap {

namespace {

using namespace std::chrono_literals;

constexpr auto kStartWait = 5s;       // for the stream to run and the first frame and sound to come
constexpr auto kMicrophoneWait = 2s;  // for the sound server to start the microphone
constexpr auto kStallWait = 2s;       // a stream that sends nothing this long has stopped
constexpr auto kFinishWait = 5s;      // for the writer to get on once both streams ended
constexpr int kPollMs = 15;

// Sets a pipeline to NULL and lets go of it.
void Release(gst::Element& pipeline) {
    if (pipeline) {
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        pipeline.Reset();
    }
}

// The first error or end on a pipeline's bus, waiting at most `wait`.
gst::Message Pop(GstElement* pipeline, GstClockTime wait = 0) {
    if (!pipeline) {
        return {};
    }
    gst::Bus bus = gst::Bus::Adopt(gst_element_get_bus(pipeline));
    return gst::Message::Adopt(gst_bus_timed_pop_filtered(
        bus.get(), wait, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS)));
}

std::string ErrorText(GstMessage* message, gst::Error* out = nullptr) {
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR) {
        return {};
    }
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

// The system's error a file element met: its debug text ends with it ("Error
// while writing to file descriptor 9: File too large"). EIO where none shows.
int SystemError(GstMessage* message) {
    gst::String debug;
    gst_message_parse_error(message, nullptr, debug.Out());
    const std::string_view text = gst::TextOf(debug);
    for (int errnum = 1; errnum < 256; ++errnum) {
        const std::string words = std::string(": ") + g_strerror(errnum);
        if (text.ends_with(words)) {
            return errnum;
        }
    }
    return EIO;
}

// The recording under way, which the process finishes before it ends: the
// toolkit ends it from under the recording when the display goes away.
std::atomic<Recorder*> g_recording = nullptr;

void FinishRecordingAtExit() {
    if (Recorder* recorder = g_recording.exchange(nullptr)) {
        recorder->FinishAtExit();
    }
}

class Underway {
public:
    explicit Underway(Recorder* recorder) {
        static const bool registered = std::atexit(&FinishRecordingAtExit) == 0;
        if (!registered) {
            qCDebug(lcVideocap) << "a recording cannot be finished should the process end";
        }
        g_recording = recorder;
    }
    ~Underway() { g_recording = nullptr; }
    Underway(const Underway&) = delete;
    Underway& operator=(const Underway&) = delete;
};

}  // namespace

std::string Plain(const std::string& where, const std::string& reason) {
    return FailureSentence("record", where, reason);
}

std::string NoCamera(const Driver* driver) {
    return driver && driver->LastProblem() == Driver::Problem::Busy
               ? Tr("platform::videocap::Recorder", "the camera is in use by another program")
               : Tr("platform::videocap::Recorder", "the camera is not connected");
}

Recorder::Recorder(Driver& driver, const CAPTUREPARMS& parms, SafeFile& file, QWidget* owner,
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
      cut_(std::make_shared<LiveCut>(sound_, rate_, limit_)) {}

std::optional<Failure> Recorder::Run(SequenceOutcome& outcome) {
    if (limit_ == GST_CLOCK_TIME_NONE && !QtKeyOfVirtualKey(parms_.dwAbortKey)) {
        return Failure{
            SequenceError::Failed,
            Plain(file_.Where(), Tr("platform::videocap::Recorder", "it would have no end"))};
    }
    std::optional<Failure> failure = Prepare();
    if (!failure) {
        failure = Record();
    }
    const LiveCut::State state = cut_->Now();
    outcome.frames = state.frames;
    outcome.samples = state.samples;
    // Left out by the writer, or by the branch while it fell behind: their
    // slots repeat the frame before.
    outcome.dropped = dropped_ + (branch_ ? branch_->Dropped() : 0);
    TearDown();
    return failure;
}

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
        return Failure{
            SequenceError::Failed,
            Plain(file_.Where(), Tr("platform::videocap::Recorder", "the recorder did not start"))};
    }
    return BranchOffCamera();
}

// The stream may still be starting; frames and the clock come once it plays.
std::optional<Failure> Recorder::WaitForCamera() {
    const auto deadline = Wall::now() + kStartWait;
    for (;;) {
        if (!driver_.Streaming() || driver_.FramesEncoded() != jpeg_) {
            return Failure{SequenceError::NoCamera, Plain(file_.Where(), NoCamera(&driver_))};
        }
        if (driver_.Playing(20)) {
            return std::nullopt;
        }
        if (Wall::now() > deadline) {
            return Failure{SequenceError::NoCamera, Plain(file_.Where(), NoCamera(&driver_))};
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
}

// The microphone keeps the camera's clock, so both share one time line. Its
// server is given a while to answer; the window goes on meanwhile.
std::optional<Failure> Recorder::StartMicrophone() {
    const Failure none{
        SequenceError::NoMicrophone,
        Plain(file_.Where(), Tr("platform::videocap::Recorder", "there is no microphone"))};
    if (!driver_.ShareTimeLine(microphone_->Pipeline())) {
        return Failure{SequenceError::NoCamera, Plain(file_.Where(), NoCamera(&driver_))};
    }
    microphone_->Start();
    const auto deadline = Wall::now() + kMicrophoneWait;
    while (microphone_->Now() == Microphone::State::Starting) {
        if (Wall::now() > deadline) {
            qCDebug(lcVideocap) << "the sound server did not start the microphone in time";
            return none;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
    if (microphone_->Now() == Microphone::State::Failed) {
        if (gst::Message m = Pop(microphone_->Pipeline())) {
            ErrorText(m.get());
        }
        return none;
    }
    return std::nullopt;
}

// A branch off the camera's stream, beside the live picture.
std::optional<Failure> Recorder::BranchOffCamera() {
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Recorder::OnVideoSample;
    branch_ = driver_.AttachBranch(callbacks, this, GST_SECOND);
    if (!branch_) {
        return Failure{SequenceError::Failed,
                       Plain(file_.Where(), Tr("platform::videocap::Recorder",
                                               "the camera's pictures could not be taken"))};
    }
    return std::nullopt;
}

std::optional<Failure> Recorder::Record() {
    ProgressWindow progress(owner_, parms_.dwAbortKey);
    InputGate gate(&progress, parms_.dwAbortKey);
    progress.show();
    progress.raise();
    const Underway underway(this);

    if (auto failure = Attach()) {
        return failure;
    }
    const int total = limit_ == GST_CLOCK_TIME_NONE ? 0 : int(limit_ / GST_SECOND);
    Watch watch{Wall::now() + kStartWait, {}, -1, std::nullopt};
    bool stopping = false;
    for (;;) {
        if (gst::Message m = Pop(writer_.get(), kPollMs * GST_MSECOND)) {
            if (GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_EOS) {
                return watch.lost;  // the file is complete
            }
            return FileFailure(m.get());
        }
        const LiveCut::State state = cut_->Now();
        if (auto failure = Check(state, watch)) {
            return failure;
        }
        if (!watch.lost) {  // else the movie is being finished already
            if (!stopping && (stop_ || gate.AbortPressed() || progress.CloseAsked())) {
                // The one way a movie ends early and is a success all the same.
                qCDebug(lcVideocap) << "stopped at" << state.seconds << "s of the movie by"
                                    << (gate.AbortPressed()     ? "the abort key"
                                        : progress.CloseAsked() ? "the progress window's close"
                                                                : "a stop message");
                stopping = true;
                stop_ = true;
            }
            if (stop_) {
                cut_->Stop();
            }
            progress.SetProgress(state.seconds, total);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kPollMs);
    }
}

// What ends a recording besides the file being complete: a stream that fails,
// goes or never starts, and a writer that stops getting on. A camera or a
// microphone lost once the movie started ends the movie there, and it is kept.
std::optional<Failure> Recorder::Check(const LiveCut::State& state, Watch& watch) {
    if (auto failure = CheckMicrophone(state, watch)) {
        return failure;
    }
    if (auto failure = CheckCamera(state, watch)) {
        return failure;
    }
    const auto now = Wall::now();
    if (!state.started) {
        if (now > watch.startDeadline) {
            const std::string reason =
                sound_ && !state.soundStarted
                    ? Tr("platform::videocap::Recorder", "there is no microphone")
                : state.unusable > 0
                    ? Tr("platform::videocap::Recorder", "the camera stopped during the recording")
                    : Tr("platform::videocap::Recorder", "the camera sends no pictures");
            return Failure{sound_ && !state.soundStarted ? SequenceError::NoMicrophone
                                                         : SequenceError::CameraLost,
                           Plain(file_.Where(), reason)};
        }
        return std::nullopt;
    }
    if (state.videoDone && state.soundDone) {
        // The writer has all it gets: it must get on with it.
        if (const std::int64_t progress = WriterProgress(); progress != watch.progress) {
            watch.progress = progress;
            watch.progressAt = now;
        } else if (now - watch.progressAt > kFinishWait) {
            return Failure{SequenceError::Failed,
                           Plain(file_.Where(),
                                 Tr("platform::videocap::Recorder", "the file was not finished"))};
        }
    }
    return std::nullopt;
}

std::optional<Failure> Recorder::CheckMicrophone(const LiveCut::State& state, Watch& watch) {
    if (!sound_ || state.soundDone || !microphone_) {
        return std::nullopt;
    }
    const gst::Message error = Pop(microphone_->Pipeline());
    if (error) {
        ErrorText(error.get());
    }
    // Silent for a while, and behind the pictures by as much on the time line
    // both share: a machine too busy to run either stream for a while (the
    // wall clock goes on meanwhile) stops no microphone.
    const double behind = std::chrono::duration<double>(kStallWait).count();
    const bool silent = state.started && Wall::now() - state.lastSound > kStallWait &&
                        (state.videoDone || state.seconds - state.soundSeconds > behind);
    if (!error && !silent) {
        return std::nullopt;
    }
    if (!state.started) {
        return Failure{
            SequenceError::NoMicrophone,
            Plain(file_.Where(), Tr("platform::videocap::Recorder", "there is no microphone"))};
    }
    // Its server died or hangs: the movie ends here, its sound silent from
    // where the microphone stopped; the microphone goes without our waiting.
    qCDebug(lcVideocap) << "the microphone stopped:" << (error ? "its stream ended" : "no sound");
    EndSound();
    microphone_.reset();
    if (!watch.lost) {
        watch.lost =
            Failure{SequenceError::MicrophoneLost,
                    Plain(file_.Where(), Tr("platform::videocap::Recorder",
                                            "the microphone stopped during the recording")),
                    true};
    }
    return std::nullopt;
}

std::optional<Failure> Recorder::CheckCamera(const LiveCut::State& state, Watch& watch) {
    const auto now = Wall::now();
    const Failure lost{SequenceError::CameraLost,
                       Plain(file_.Where(), Tr("platform::videocap::Recorder",
                                               "the camera stopped during the recording")),
                       true};
    if (!branch_->Live()) {
        // Gone (pulled out, an error, the end of its stream).
        if (!state.started) {
            return Failure{lost.error, lost.sentence};
        }
        if (!state.videoDone) {
            EndPicture(Cut::Until::SoundSoFar);
            if (!watch.lost) {
                watch.lost = lost;
            }
        }
        return std::nullopt;
    }
    // A camera that is there but sends nothing is waited for: a stall within
    // the movie is filled when frames come again. One still silent after the
    // movie's end fills it with its last frame.
    if (state.started && !state.videoDone && state.length &&
        now - state.startedAt > std::chrono::nanoseconds(*state.length) + kStallWait &&
        now - state.lastVideo > kStallWait) {
        qCDebug(lcVideocap) << "the camera sent nothing since" << state.seconds
                            << "s of the movie: its last frame fills the rest";
        EndPicture(Cut::Until::End);
    }
    return std::nullopt;
}

std::int64_t Recorder::WriterProgress() const {
    std::int64_t progress = ::lseek(file_.Descriptor(), 0, SEEK_CUR);
    for (const gst::Element* src : {&videoSrc_, &slotsSrc_, &soundSrc_}) {
        if (*src) {
            progress += std::int64_t(gst_app_src_get_current_level_bytes(GST_APP_SRC(src->get())));
        }
    }
    return progress;
}

bool Recorder::FinishAtExit() {
    qCDebug(lcVideocap) << "the process ends during a recording: finishing the file";
    cut_->Stop();
    const auto deadline = Wall::now() + kStallWait + kFinishWait;
    bool complete = false;
    while (!complete && Wall::now() < deadline) {
        if (gst::Message m = Pop(writer_.get(), kPollMs * GST_MSECOND)) {
            complete = GST_MESSAGE_TYPE(m.get()) == GST_MESSAGE_EOS;
            if (!complete) {
                ErrorText(m.get());
                break;
            }
        }
        // Nothing waits here for a stream that no longer sends.
        const LiveCut::State state = cut_->Now();
        const auto now = Wall::now();
        if (state.started && !state.videoDone && now - state.lastVideo > kStallWait) {
            EndPicture(Cut::Until::SoundSoFar);
        }
        if (sound_ && state.started && !state.soundDone && now - state.lastSound > kStallWait) {
            EndSound();
        }
    }
    const bool kept = complete && cut_->Now().frames > 0 && file_.Commit();
    qCDebug(lcVideocap) << (kept ? "kept the recording in" : "could not keep the recording in")
                        << file_.Where().c_str();
    return kept;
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
                fileError = FileError::FromErrno(SystemError(message));
                break;
            default:
                break;
        }
    }
    if (fileError) {
        return Failure{SequenceError::CannotSave,
                       FailureSentence("save", file_.Where(), Reason(fileError))};
    }
    std::string reason = text.empty() ? Tr("platform::videocap::Recorder", "it failed") : text;
    while (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    return Failure{SequenceError::Failed, Plain(file_.Where(), reason)};
}

void Recorder::TearDown() {
    cut_->Close();
    branch_.reset();      // out of the camera's stream, which goes on for the live picture
    microphone_.reset();  // stopped on a thread of its own
    soundPath_.reset();
    Release(writer_);
    videoSrc_.Reset();
    slotsSrc_.Reset();
    soundSrc_.Reset();
    written_.Reset();
}

}  // namespace platform::videocap
