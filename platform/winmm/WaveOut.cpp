/*
 * Holds the newest request under the mutex and keeps at most one Apply queued to act on it.
 */
#include "WaveOut.h"

#include <utility>

namespace platform::winmm {

void WaveOut::Request(std::optional<std::string> path) {
    bool post;
    {
        std::lock_guard lock(mutex_);
        wanted_ = std::move(path);
        ++wantedRequest_;
        post = !std::exchange(applyPosted_, true);
    }
    if (post) {
        thread_.Post([this] { Apply(); });
    }
}

void WaveOut::Apply() {
    std::optional<std::string> wanted;
    std::uint64_t request;
    {
        std::lock_guard lock(mutex_);
        // Cleared in the same lock that reads the request, so a later request posts a new Apply.
        applyPosted_ = false;
        wanted = wanted_;
        request = wantedRequest_;
    }
    // Compares numbers, not paths, so asking for the same file again restarts it.
    if (request == appliedRequest_) {
        return;
    }
    appliedRequest_ = request;
    sounding_.reset();
    if (wanted) {
        sounding_ = std::make_unique<Stream>(Stream::Kind::Wave, std::move(*wanted));
        sounding_->Play(0);
    }
}

}  // namespace platform::winmm
