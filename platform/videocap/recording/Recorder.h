#pragma once

// One recording: the camera's frames through a branch of its stream, the
// microphone in a pipeline of its own, both into a writer that makes the AVI
// file (private to the layer; Sequence runs it).

#include <gst/app/gstappsink.h>

#include <QWidget>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "JpegFrame.h"
#include "LiveCut.h"
#include "Microphone.h"
#include "Sequence.h"
#include "platform/files/SafeFile.h"
#include "platform/gst/Gst.h"
#include "platform/videocap/CaptureParms.h"
#include "platform/videocap/stream/Branch.h"

namespace platform::videocap {

class Driver;

struct Failure {
    SequenceError error;
    std::string sentence;
    bool kept = false;  // what was recorded before it is a complete movie all the same
};

// "Could not record <where>: <reason>."
std::string Plain(const std::string& where, const std::string& reason);
// Why there is no camera to record from, as far as `driver` knows.
const char* NoCamera(const Driver* driver);

// What the microphone's streaming thread uses. Shared with it: a microphone
// whose server hangs may call back after the recording is over.
struct SoundPath {
    std::shared_ptr<LiveCut> cut;
    gst::Element src;  // the writer's sound input
    int rate = 0;
    int channels = 0;
    std::mutex order;  // what the cut says goes into the writer in that order
};

class Recorder {
public:
    using Wall = std::chrono::steady_clock;

    Recorder(Driver& driver, const CAPTUREPARMS& parms, SafeFile& file, QWidget* owner,
             std::atomic<bool>& stop);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() { TearDown(); }

    std::optional<Failure> Run(SequenceOutcome& outcome);

    // The process ends during the recording (the display went, say): ends
    // the movie at what was recorded and gives the file its name, without the
    // event loop. True when the file was kept.
    bool FinishAtExit();

private:
    // When the recording must have started, the writer's progress once both
    // streams had ended, and what ended the movie early while it is finished.
    struct Watch {
        Wall::time_point startDeadline;
        Wall::time_point progressAt;
        std::int64_t progress = -1;
        std::optional<Failure> lost;
    };

    // Builds the writer and the microphone, stopped (RecorderBuild.cpp).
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
    std::optional<Failure> CheckMicrophone(const LiveCut::State& state, Watch& watch);
    std::optional<Failure> CheckCamera(const LiveCut::State& state, Watch& watch);
    // Ends the picture with its last frame; the sound with silence.
    void EndPicture(Cut::Until until);
    void EndSound();
    // How far the writer has got, as a number that changes while it works.
    std::int64_t WriterProgress() const;
    std::optional<Failure> FileFailure(GstMessage* message);
    void TearDown();

    // The streaming threads' side (RecorderStreams.cpp).
    static GstFlowReturn OnVideoSample(GstAppSink* sink, gpointer self);
    static GstFlowReturn OnSoundSample(GstAppSink* sink, gpointer path);
    GstClockTime FramePeriod(GstCaps* caps, GstBuffer* buffer) const;
    // Whether a frame can go into the movie: a camera's JPEG must be whole,
    // and of the movie's size.
    bool Usable(GstBuffer* buffer, GstCaps* caps);
    void SetCaps(GstCaps* caps, GstClockTime period);
    // Gives the writer a frame for the movie's slot `slot`; it repeats the
    // frame before into the slots before that it was not given. A frame the
    // writer has no room for is left out, unless `always`.
    void Push(GstBuffer* buffer, std::int64_t slot, bool always);
    // Ends the picture after `count` slots.
    void EndWith(std::int64_t count);
    // The writer's side: each encoded frame into its slot, the slots it
    // skipped filled with the frame written before, up to the end.
    static GstFlowReturn OnEncoded(GstAppSink* sink, gpointer self);
    static void OnEncodedEnd(GstAppSink* sink, gpointer self);
    void FillSlotsTo(std::int64_t slot);
    void WriteSlot(GstBuffer* buffer, std::int64_t slot);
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
    const std::shared_ptr<LiveCut> cut_;

    std::unique_ptr<Branch> branch_;  // takes the camera's frames
    std::unique_ptr<Microphone> microphone_;
    std::shared_ptr<SoundPath> soundPath_;
    gst::Element writer_, videoSrc_, slotsSrc_, soundSrc_;
    bool jpeg_ = false;
    // Touched by the video thread only, and by the loop once it has ended.
    bool capsSet_ = false;
    std::optional<JpegSize> movieSize_;
    std::mutex videoOrder_;  // the cut's answer and its writes, in one go
    gst::Buffer previous_;   // the frame written last, for slots the camera missed
    std::atomic<std::int64_t> finalSlots_ = 0;  // how many slots the movie has, once it ends
    // Touched by the writer's encoding thread only.
    bool slotsCapsSet_ = false;
    std::int64_t nextSlot_ = 0;  // the first slot not written yet
    gst::Buffer written_;        // the encoded frame written last
    std::atomic<std::int64_t> dropped_ = 0;
    std::atomic<std::uint64_t> maxQueued_ = 60;
};

}  // namespace platform::videocap
