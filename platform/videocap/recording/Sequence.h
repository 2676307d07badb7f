#pragma once

// A capture sequence: a driver's frames, and the microphone when asked, into
// an AVI file (private to the layer; tests use it too).

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/videocap/CaptureParms.h"

class QWidget;

namespace platform::videocap {

class Driver;

// Why a sequence recorded nothing, as the error callback numbers it.
enum class SequenceError : int {
    None = 0,
    NoCamera = 1,
    NoMicrophone,
    CannotSave,  // the file could not be made, written or given its name
    CameraLost,
    MicrophoneLost,
    NoCaptureFile,
    MissingElements,
    Failed,  // anything else the pipelines reported
};

struct SequenceOutcome {
    SequenceError error = SequenceError::None;
    std::string sentence;      // one plain sentence for the user, when it failed
    std::int64_t frames = 0;   // video frames written
    std::int64_t samples = 0;  // sound samples written, per channel
    std::int64_t dropped = 0;  // frames the writer could not take in time
    bool stopped = false;      // ended early by the abort key or Stop()
    explicit operator bool() const { return error == SequenceError::None; }
};

class Sequence {
public:
    // `driver` is the connected driver, or null; then `wanted`, when given, is
    // the one that could not be connected, which says why. `file` is a
    // Windows-style or native path; the progress window shows in front of
    // `owner`'s window.
    Sequence(Driver* driver, const CAPTUREPARMS& parms, std::string file, QWidget* owner,
             const Driver* wanted = nullptr);
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Records, holding the caller's thread until the file is complete (or the
    // recording failed, leaving any file of that name as it was).
    SequenceOutcome Run();
    // Ends a running sequence early; what was recorded is kept. Safe from any
    // thread.
    void Stop() { stop_ = true; }

private:
    Driver* driver_;
    const Driver* wanted_;
    CAPTUREPARMS parms_;
    std::string file_;
    QWidget* owner_;
    std::atomic<bool> stop_ = false;
};

}  // namespace platform::videocap
