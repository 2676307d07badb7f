#pragma once

// The cut as a recording's threads share it (private to the layer): each
// stream's callback asks it what to keep, the sound waiting (bounded) for the
// first frame, and the recording's loop watches it, with when each stream
// last sent something.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "Cut.h"
#include "platform/videocap/Log.h"

namespace platform::videocap {

class LiveCut {
public:
    using Wall = std::chrono::steady_clock;
    // How long sound waits for the first picture.
    static constexpr auto kSoundHold = std::chrono::seconds(2);

    LiveCut(bool sound, int rate, GstClockTime limit) : cut_(sound, rate, limit) {}

    Cut::Frame OnFrame(GstClockTime pts, GstClockTime period) {
        std::lock_guard lock(m_);
        if (cut_.VideoDone() || closed_) {
            return {};
        }
        lastVideoWall_ = Wall::now();
        const bool started = cut_.Started();
        const Cut::Frame f = cut_.OnFrame(pts, period);
        if (!started && cut_.Started()) {
            startWall_ = lastVideoWall_;
            qCDebug(lcVideocap) << "movie starts at" << pts / GST_USECOND << "us of camera time"
                                << (cut_.SoundStarted() ? "; sound from" : "")
                                << std::int64_t(cut_.SoundFirst() / GST_USECOND);
            cv_.notify_all();
        }
        return f;
    }

    // A frame came that cannot go into the movie (it does not decode, say).
    void OnUnusableFrame() {
        std::lock_guard lock(m_);
        ++unusable_;
    }

    Cut::Ending EndVideo(Cut::Until until) {
        std::lock_guard lock(m_);
        return cut_.EndVideo(until);
    }

    GstClockTime Period() const {
        std::lock_guard lock(m_);
        return cut_.Period();
    }

    Cut::Sound OnSound(GstClockTime pts, std::int64_t samples) {
        std::unique_lock lock(m_);
        if (cut_.SoundDone() || closed_) {
            return {};
        }
        lastSoundWall_ = Wall::now();
        cut_.OnSoundBegins(pts);
        if (!cut_.Started()) {
            cv_.wait_for(lock, kSoundHold, [this] { return cut_.Started() || closed_; });
            if (!cut_.Started() || closed_) {
                return {};
            }
        }
        return cut_.OnSound(pts, samples);
    }

    Cut::Sound EndSound() {
        std::lock_guard lock(m_);
        return cut_.EndSound();
    }

    void Stop() {
        std::lock_guard lock(m_);
        cut_.Stop();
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
        double seconds = 0;                  // recorded so far
        std::optional<GstClockTime> length;  // of the whole movie, once known
        Wall::time_point startedAt, lastVideo, lastSound;
        std::int64_t frames = 0, samples = 0, unusable = 0;
    };
    State Now() const {
        std::lock_guard lock(m_);
        State s;
        s.started = cut_.Started();
        s.soundStarted = cut_.SoundStarted();
        s.videoDone = cut_.VideoDone();
        s.soundDone = cut_.SoundDone();
        s.seconds = cut_.Seconds();
        s.length = cut_.Length();
        s.startedAt = startWall_;
        s.lastVideo = lastVideoWall_;
        s.lastSound = lastSoundWall_;
        s.frames = cut_.Frames();
        s.samples = cut_.Samples();
        s.unusable = unusable_;
        return s;
    }

private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    Cut cut_;
    bool closed_ = false;
    Wall::time_point startWall_, lastVideoWall_, lastSoundWall_;
    std::int64_t unusable_ = 0;
};

}  // namespace platform::videocap
