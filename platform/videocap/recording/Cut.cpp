/*
 * Decides which frames and samples go into a movie and how often a frame is repeated, handing back
 * counts and writing nothing itself. Once a frame sets t0_, both streams are measured from it, as
 * slots filled and samples written. They share end_, which is only lowered after the start, so a
 * stream that ends early can pull in the other's end. Nothing here locks, so the caller has to
 * serialise calls from several threads.
 */
#include "Cut.h"

#include <algorithm>
#include <limits>

namespace platform::videocap {

Cut::Frame Cut::OnFrame(GstClockTime pts, GstClockTime period) {
    Frame f;
    if (videoDone_) {
        return f;
    }
    if (!t0_) {
        // With sound, the movie starts where both streams have begun.
        if (sound_ && (!soundFirst_ || pts < *soundFirst_)) {
            return f;
        }
        t0_ = pts;
        // A period of 0 becomes 1 ns, because the slot arithmetic divides by it.
        period_ = std::max<GstClockTime>(period, 1);
        if (limit_ != GST_CLOCK_TIME_NONE) {
            end_ = pts + limit_;
        }
        if (stopping_) {
            end_ = std::min(end_, pts + period_);
        }
    }
    if (pts < *t0_) {
        return f;
    }
    // Rounds to the nearest slot. With 40 ms slots, a frame at 130 ms gives round(3.25) = 3; if
    // slots 0 and 1 are filled, the frame before is repeated in slot 2.
    const auto slot = std::int64_t(gst_util_uint64_scale_round(pts - *t0_, 1, period_));
    const std::int64_t total = Slots();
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

Cut::Ending Cut::EndVideo(Until until) {
    Ending e;
    if (videoDone_) {
        return e;
    }
    videoDone_ = true;
    e.ended = true;
    if (t0_ && nextSlot_ > 0) {
        const GstClockTime upTo = std::max(videoEnd_, soundEnd_);
        // Rounds up so that the picture covers the sound: with 40 ms slots, three of them filled
        // and sound up to 130 ms, ceil(3.25) = 4 asks for one repeat.
        const std::int64_t soFar = gst_util_uint64_scale_ceil(upTo - *t0_, 1, period_);
        const auto total = until == Until::End && end_ != GST_CLOCK_TIME_NONE
                               ? Slots()
                               : std::min(Slots(), std::int64_t(soFar));
        e.slot = nextSlot_;
        e.repeats = std::max<std::int64_t>(0, total - nextSlot_);
        Fill(nextSlot_ + e.repeats);
        end_ = std::min(end_, videoEnd_);
    }
    return e;
}

void Cut::OnSoundBegins(GstClockTime pts) {
    if (!soundFirst_) {
        soundFirst_ = pts;
    }
}

Cut::Sound Cut::OnSound(GstClockTime pts, std::int64_t samples) {
    Sound s;
    if (soundDone_ || !t0_) {
        return s;
    }
    const GstClockTime t0 = *t0_;
    // The timestamp matters only until the first sample is written; after that the running count
    // gives the position. At 48000 samples a second, a block starting 10 ms early loses 480
    // samples, and a block no longer than that is dropped whole.
    if (written_ == 0 && pts < t0) {
        s.skip = std::int64_t(gst_util_uint64_scale_ceil(t0 - pts, rate_, GST_SECOND));
        if (s.skip >= samples) {
            s.skip = 0;
            return s;
        }
    }
    s.count = samples - s.skip;
    if (end_ != GST_CLOCK_TIME_NONE) {
        const auto target = std::int64_t(gst_util_uint64_scale_round(end_ - t0, rate_, GST_SECOND));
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

Cut::Sound Cut::EndSound() {
    Sound s;
    if (!sound_ || soundDone_) {
        return s;
    }
    soundDone_ = true;
    s.last = true;
    if (!t0_) {
        return s;
    }
    const GstClockTime t0 = *t0_;
    end_ = std::min(end_, std::max(videoEnd_, soundEnd_));
    const auto target = std::int64_t(gst_util_uint64_scale_round(end_ - t0, rate_, GST_SECOND));
    s.count = std::max<std::int64_t>(0, target - written_);
    s.pts = gst_util_uint64_scale(written_, GST_SECOND, rate_);
    written_ += s.count;
    soundEnd_ = t0 + gst_util_uint64_scale(written_, GST_SECOND, rate_);
    return s;
}

std::optional<GstClockTime> Cut::Length() const {
    if (!t0_ || end_ == GST_CLOCK_TIME_NONE) {
        return std::nullopt;
    }
    return end_ - *t0_;
}

// Only moves the end; each stream finishes when a later call reaches it. GST_CLOCK_TIME_NONE is
// the largest value, so std::min replaces an unlimited end too.
void Cut::Stop() {
    stopping_ = true;
    if (t0_) {
        const GstClockTime upTo = std::max({videoEnd_, soundEnd_, *t0_ + period_});
        end_ = std::min(end_, upTo);
    }
}

double Cut::Seconds() const {
    return t0_ && videoEnd_ > *t0_ ? double(videoEnd_ - *t0_) / GST_SECOND : 0.0;
}

// end_ is set only after t0_, so t0_ can be dereferenced whenever there is an end.
std::int64_t Cut::Slots() const {
    if (end_ == GST_CLOCK_TIME_NONE) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return std::max<std::int64_t>(
        1, std::int64_t(gst_util_uint64_scale_round(end_ - *t0_, 1, period_)));
}

void Cut::Fill(std::int64_t upTo) {
    frames_ += upTo - nextSlot_;
    nextSlot_ = upTo;
    videoEnd_ = *t0_ + GstClockTime(nextSlot_) * period_;
}

}  // namespace platform::videocap
