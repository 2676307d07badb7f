#pragma once

// The wave-sound service: one wave sound at a time for the process. Requests
// only record what should sound and wake the audio thread, so they return at
// once; a burst of them costs the audio thread only the last.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "AudioThread.h"
#include "Stream.h"

namespace platform::winmm {

class WaveOut {
public:
    explicit WaveOut(AudioThread& thread) : thread_(thread) {}

    // Plays the wave file at `path` in place of the one sounding.
    void Start(std::string path) { Request(std::move(path)); }
    // Silences the wave sound.
    void Purge() { Request(std::nullopt); }
    // On the audio thread: whether a wave is being heard.
    bool Audible() const { return sounding_ && sounding_->Audible(); }

private:
    void Request(std::optional<std::string> path);
    // On the audio thread: brings what sounds in line with the last request.
    void Apply();

    AudioThread& thread_;
    std::mutex mutex_;
    std::optional<std::string> wanted_;
    std::uint64_t wantedRequest_ = 0;
    bool applyPosted_ = false;
    // The audio thread's own.
    std::uint64_t appliedRequest_ = 0;
    std::unique_ptr<Stream> sounding_;
};

}  // namespace platform::winmm
