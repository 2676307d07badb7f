#pragma once

// Where a recording's streams are cut, as arithmetic on their timestamps
// alone: no clock, no threads. Both streams run on one time line (the
// camera's, which the microphone shares). The first frame kept starts the
// movie, and with sound it is the first frame at or after the sound's first
// sample; the movie then lasts `limit`, or up to a stop. The sound is cut to
// the sample at both ends.
//
// The movie's picture is a row of slots, one per period of the camera's mode.
// Each frame fills the slot its time falls in; slots the camera left empty (it
// fell behind: dim light, a busy machine) repeat the frame before, so that the
// movie lasts what was asked, in real time.

#include <gst/gst.h>

#include <cstdint>
#include <optional>

namespace platform::videocap {

class Cut {
public:
    // `rate` samples a second; `limit` GST_CLOCK_TIME_NONE for no limit.
    Cut(bool sound, int rate, GstClockTime limit) : sound_(sound), rate_(rate), limit_(limit) {}

    struct Frame {
        bool keep = false;         // write this frame
        std::int64_t repeats = 0;  // write the frame before this often first
        std::int64_t slot = 0;     // the slot of the first write
        bool last = false;         // the stream ends after these (kept or not)
    };
    // For a frame at `pts`; `period` is the mode's.
    Frame OnFrame(GstClockTime pts, GstClockTime period);

    // The camera stopped sending. Gone: the movie ends with its last frame,
    // which fills the picture up to what the sound has already recorded, so
    // that both end together. Silent past the movie's end (a stall that
    // outlasts it): the last frame fills every slot to the end. The slots to
    // fill, from `slot` on; none when the picture had ended already.
    struct Ending {
        bool ended = false;
        std::int64_t slot = 0;
        std::int64_t repeats = 0;
    };
    enum class Until { SoundSoFar, End };
    Ending EndVideo(Until until = Until::SoundSoFar);

    struct Sound {
        std::int64_t skip = 0;   // samples to leave out at the front
        std::int64_t count = 0;  // samples to keep after those
        GstClockTime pts = 0;    // on the movie's time line
        bool last = false;       // the stream ends with these
    };
    // Notes where the sound begins, which the movie's start waits for.
    void OnSoundBegins(GstClockTime pts);
    // For `samples` sound samples from `pts`. Keeps nothing before the movie
    // has started (call OnSoundBegins first).
    Sound OnSound(GstClockTime pts, std::int64_t samples);
    // The microphone stopped sending: the movie ends where its picture or its
    // sound has got to, whichever is further; the sound is silence from where
    // it stopped up to there. The silent samples to write (`count` at `pts`).
    Sound EndSound();

    // Ends both streams at what has been recorded so far (at least one frame);
    // before the start, the movie will be one frame long.
    void Stop();

    bool Started() const { return t0_.has_value(); }
    bool SoundStarted() const { return soundFirst_.has_value(); }
    GstClockTime SoundFirst() const { return soundFirst_.value_or(0); }
    GstClockTime Period() const { return period_; }
    bool VideoDone() const { return videoDone_; }
    bool SoundDone() const { return !sound_ || soundDone_; }
    double Seconds() const;  // of pictures recorded so far
    // How long the movie will be, as far as that is known yet.
    std::optional<GstClockTime> Length() const;
    std::int64_t Frames() const { return frames_; }
    std::int64_t Samples() const { return written_; }

private:
    // Slots in the whole movie; the end rounds to the nearest slot.
    std::int64_t Slots() const;
    // Slots before `upTo` are filled.
    void Fill(std::int64_t upTo);

    const bool sound_;
    const int rate_;
    const GstClockTime limit_;
    std::optional<GstClockTime> t0_, soundFirst_;
    GstClockTime end_ = GST_CLOCK_TIME_NONE;
    GstClockTime period_ = GST_SECOND / 30;
    GstClockTime videoEnd_ = 0, soundEnd_ = 0;
    bool videoDone_ = false, soundDone_ = false, stopping_ = false;
    std::int64_t frames_ = 0, written_ = 0;
    std::int64_t nextSlot_ = 0;
};

}  // namespace platform::videocap
