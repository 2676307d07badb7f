/*
 * Runs one recording on the caller's thread: it checks the file name and the camera, creates the
 * file, lets a Recorder fill it, and commits it once there are frames. Failures return through one
 * helper that logs them and fills in the outcome's error and sentence. Stop() reaches the Recorder
 * through the shared stop_ flag.
 */
#include "Sequence.h"

#include "Recorder.h"
#include "platform/files/FileError.h"
#include "platform/files/Paths.h"
#include "platform/files/SafeFile.h"
#include "platform/videocap/Log.h"
#include "platform/videocap/stream/Driver.h"

namespace platform::videocap {

Sequence::Sequence(Driver* driver, const CAPTUREPARMS& parms, std::string file, QWidget* owner,
                   const Driver* wanted)
    : driver_(driver),
      wanted_(driver ? driver : wanted),
      parms_(parms),
      file_(std::move(file)),
      owner_(owner) {}

SequenceOutcome Sequence::Run() {
    SequenceOutcome outcome;
    const auto fail = [&](SequenceError error, std::string sentence) {
        qCDebug(lcVideocap) << "no recording:" << sentence.c_str();
        outcome.error = error;
        outcome.sentence = std::move(sentence);
        return outcome;
    };
    // Clears an earlier request, so a Stop() made before Run() has no effect.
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
        // The inner scope destroys the Recorder before the file is committed.
        Recorder recorder(*driver_, parms_, file, owner_, stop_);
        failure = recorder.Run(outcome);
    }
    // Commit runs only if the failure allows keeping and frames were written; with none, or when
    // Commit fails, this returns. A kept recording still reports its failure below, with its
    // frames counted in the outcome.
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
