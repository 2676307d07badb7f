/*
 * Plays scripted recordings through Cut, which decides which frames and sound samples belong in a
 * movie and where they go. A table row holds the settings, a list of steps with the answers
 * expected, and the totals at the end. One loop builds a new Cut for a row, feeds it the steps in
 * order and compares its answers. The steps share that object's state, so an answer depends on
 * what came before it. Times are plain numbers, so no camera, microphone or clock takes part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/videocap/recording/Cut.h"

using platform::videocap::Cut;

namespace {

// Sound at 1000 samples a second, so that a sample is a millisecond; frames
// 100 ms long.
constexpr int kRate = 1000;
// With these two constants a frame lasts as long as 100 samples, so picture and sound lengths in
// the rows compare directly: 10 frames go with 1000 samples.
constexpr GstClockTime kPeriod = 100 * GST_MSECOND;

// Expects zero or more: GstClockTime is unsigned, so a negative value would wrap to a huge time.
// The row limit of -1 is therefore sorted out before this is called.
GstClockTime Ms(int ms) {
    return GstClockTime(ms) * GST_MSECOND;
}

// One event and the answer it should get. The rows name just the fields that matter, and the
// others keep the defaults below, which are checked too: a frame step without `keep` expects the
// frame to be left out.
struct Step {
    enum Kind {
        Frame,
        SoundBegins,
        Sound,
        Stop,
        CameraLost,
        CameraSilentToTheEnd,
        MicrophoneLost
    } kind;
    int ms = 0;       // the buffer's time
    int samples = 0;  // how many a sound buffer holds
    // What the cut answers. A frame: keep it, after `repeats` writes of the
    // one before from `slot` on, and whether the picture ends. Sound: skip and
    // count samples, at `at` ms of the movie, and whether the sound ends. A
    // lost or silent camera: the last frame `repeats` times more from `slot`
    // on. A lost microphone: `count` silent samples at `at` ms.
    bool keep = false;
    std::int64_t repeats = 0;
    std::int64_t slot = 0;
    int skip = 0;
    int count = 0;
    int at = 0;
    bool last = false;
};

// `sound` tells whether the recording has a sound stream. When it does, the movie can't start
// until the sound has begun, even if frames are coming in. `frames` and `samples` are the totals
// after the last step.
struct Row {
    const char* name;
    bool sound;
    int limitMs;  // -1: none
    std::vector<Step> steps;
    std::int64_t frames, samples;
};

// Time zero of the movie is the first frame kept once sound, if wanted, has begun. From there
// pictures are placed by their times, and missing slots are filled with repeats. Sound is placed
// by the number of samples already kept, so a jump in its times leaves no hole.
TEST(Cut, KeepsWholeFramesInSlotsAndSoundToTheSampleFromTheFirstSharedMoment) {
    using S = Step;
    const Row rows[] = {
        {"video starts after the sound; frames the camera missed repeat the one before",
         true,
         1000,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 50, .keep = true},
             {.kind = S::Sound, .ms = 0, .samples = 200, .skip = 50, .count = 150},
             {.kind = S::Frame, .ms = 150, .keep = true, .slot = 1},
             {.kind = S::Sound, .ms = 200, .samples = 1000, .count = 850, .at = 150, .last = true},
             {.kind = S::Frame, .ms = 950, .keep = true, .repeats = 7, .slot = 2},
             {.kind = S::Frame, .ms = 1050, .slot = 10, .last = true},
             {.kind = S::Frame, .ms = 1150},
             {.kind = S::Sound, .ms = 1200, .samples = 100},
         },
         10,
         1000},
        {"video starts before the sound",
         true,
         -1,
         {
             {.kind = S::Frame, .ms = 0},
             {.kind = S::SoundBegins, .ms = 130},
             {.kind = S::Frame, .ms = 100},
             {.kind = S::Frame, .ms = 200, .keep = true},
             {.kind = S::Sound, .ms = 130, .samples = 100, .skip = 70, .count = 30},
             {.kind = S::Sound, .ms = 230, .samples = 100, .count = 100, .at = 30},
             {.kind = S::Frame, .ms = 240},  // a second frame for slot 0
         },
         1,
         130},
        {"sound wholly before the first frame is left out, the next buffer cut",
         true,
         -1,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 250, .keep = true},
             {.kind = S::Sound, .ms = 0, .samples = 200},
             {.kind = S::Sound, .ms = 200, .samples = 100, .skip = 50, .count = 50},
         },
         1,
         50},
        {"a gap is filled in the picture and closes up in the sound",
         true,
         -1,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Sound, .ms = 0, .samples = 100, .count = 100},
             {.kind = S::Frame, .ms = 600, .keep = true, .repeats = 5, .slot = 1},
             {.kind = S::Sound, .ms = 600, .samples = 100, .count = 100, .at = 100},
         },
         7,
         200},
        {"frame times that restart or jump ahead and sound times that jump end nothing early",
         true,
         1000,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Sound, .ms = 0, .samples = 400, .count = 400},
             {.kind = S::Frame, .ms = 100, .keep = true, .slot = 1},
             {.kind = S::Frame, .ms = 30},  // the source's times start again
             {.kind = S::Sound, .ms = 9000, .samples = 300, .count = 300, .at = 400},
             {.kind = S::Frame, .ms = 5000, .repeats = 8, .slot = 2, .last = true},
             {.kind = S::Sound, .ms = 700, .samples = 500, .count = 300, .at = 700, .last = true},
         },
         10,
         1000},
        {"an early stop ends both streams at what was recorded",
         true,
         5000,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Frame, .ms = 100, .keep = true, .slot = 1},
             {.kind = S::Sound, .ms = 0, .samples = 150, .count = 150},
             {.kind = S::Stop},
             {.kind = S::Frame, .ms = 200, .slot = 2, .last = true},
             {.kind = S::Sound, .ms = 150, .samples = 100, .count = 50, .at = 150, .last = true},
         },
         2,
         200},
        {"a stop before the first frame makes a movie of one frame",
         false,
         -1,
         {
             {.kind = S::Stop},
             {.kind = S::Frame, .ms = 40, .keep = true},
             {.kind = S::Frame, .ms = 140, .slot = 1, .last = true},
         },
         1,
         0},
        {"a camera lost midway: its last frame lasts as long as the sound so far",
         true,
         -1,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Sound, .ms = 0, .samples = 450, .count = 450},
             {.kind = S::CameraLost, .repeats = 4, .slot = 1},
             {.kind = S::Sound, .ms = 450, .samples = 100, .count = 50, .at = 450, .last = true},
         },
         5,
         500},
        {"a camera silent past the end: its last frame fills the movie to its length",
         true,
         1000,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Frame, .ms = 100, .keep = true, .slot = 1},
             {.kind = S::Sound, .ms = 0, .samples = 1000, .count = 1000, .last = true},
             {.kind = S::CameraSilentToTheEnd, .repeats = 8, .slot = 2},
         },
         10,
         1000},
        {"a stall within the movie: the frames missed repeat the one before",
         false,
         1000,
         {
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Frame, .ms = 600, .keep = true, .repeats = 5, .slot = 1},
             {.kind = S::Frame, .ms = 1000, .repeats = 3, .slot = 7, .last = true},
         },
         10,
         0},
        {"a microphone lost midway: silence up to the picture, and both end there",
         true,
         5000,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Frame, .ms = 0, .keep = true},
             {.kind = S::Sound, .ms = 0, .samples = 250, .count = 250},
             {.kind = S::Frame, .ms = 300, .keep = true, .repeats = 2, .slot = 1},
             {.kind = S::MicrophoneLost, .count = 150, .at = 250, .last = true},
             {.kind = S::Frame, .ms = 400, .slot = 4, .last = true},
         },
         4,
         400},
        {"sound that never starts holds the movie back",
         true,
         1000,
         {
             {.kind = S::Frame, .ms = 0},
             {.kind = S::Frame, .ms = 100},
         },
         0,
         0},
        {"pictures that never start keep no sound",
         true,
         1000,
         {
             {.kind = S::SoundBegins, .ms = 0},
             {.kind = S::Sound, .ms = 0, .samples = 100},
         },
         0,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // GST_CLOCK_TIME_NONE stands for a recording without a limit, which then ends by a stop or
        // a lost device.
        Cut cut(row.sound, kRate, row.limitMs < 0 ? GST_CLOCK_TIME_NONE : Ms(row.limitMs));
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (step.kind) {
                case Step::Frame: {
                    // The slot follows from the distance to the first frame. In the first row the
                    // movie starts at 50 ms, so the frame at 950 ms belongs in slot 9. Slots 0 and
                    // 1 are filled, so the answer is 7 repeats from slot 2 on, covering 2 to 8,
                    // and then the frame itself.
                    const Cut::Frame f = cut.OnFrame(Ms(step.ms), kPeriod);
                    EXPECT_EQ(f.keep, step.keep);
                    EXPECT_EQ(f.repeats, step.repeats);
                    EXPECT_EQ(f.slot, step.slot);
                    // The end is reported once. The first row gets it for the frame at 1050 ms,
                    // whose slot 10 is past the 1000 ms limit; the frame at 1150 ms is then left
                    // out with `last` false. A frame that ends the picture isn't kept, but repeats
                    // may still come before the end.
                    EXPECT_EQ(f.last, step.last);
                    break;
                }
                case Step::SoundBegins:
                    cut.OnSoundBegins(Ms(step.ms));
                    break;
                case Step::Sound: {
                    // Samples from before the first frame are skipped, and those past the end are
                    // left off. With the first frame at 50 ms, a buffer of 200 samples from 0 ms
                    // gives skip 50 and count 150.
                    const Cut::Sound s = cut.OnSound(Ms(step.ms), step.samples);
                    EXPECT_EQ(s.skip, step.skip);
                    EXPECT_EQ(s.count, step.count);
                    // The position is the count of samples kept so far, not the buffer's own time:
                    // a buffer stamped 9000 ms after 400 kept samples goes to 400 ms. When nothing
                    // is kept the position expected is 0.
                    EXPECT_EQ(s.pts, Ms(step.at));
                    EXPECT_EQ(s.last, step.last);
                    break;
                }
                case Step::Stop:
                    // Gives no answer itself; the effect shows in the steps after it. With two
                    // frames kept the movie ends at 200 ms, so sound that has reached 150 gets 50
                    // more samples. If no frame has come yet, the next one is still kept.
                    cut.Stop();
                    break;
                case Step::MicrophoneLost: {
                    // Silence makes up the difference between the streams: four frames last 400
                    // ms, so 250 samples are followed by 150 silent ones at 250 ms.
                    const Cut::Sound s = cut.EndSound();
                    EXPECT_EQ(s.count, step.count);
                    EXPECT_EQ(s.pts, Ms(step.at));
                    EXPECT_EQ(s.last, step.last);
                    break;
                }
                case Step::CameraLost:
                case Step::CameraSilentToTheEnd: {
                    // SoundSoFar rounds up to whole frames: with one frame and 450 samples kept, 4
                    // repeats make 500 ms, and the sound may still add 50 samples. End fills up to
                    // the limit instead: two frames of a 1000 ms movie get 8 repeats from slot 2
                    // on.
                    const Cut::Ending e = cut.EndVideo(
                        step.kind == Step::CameraLost ? Cut::Until::SoundSoFar : Cut::Until::End);
                    EXPECT_TRUE(e.ended);
                    EXPECT_EQ(e.repeats, step.repeats);
                    EXPECT_EQ(e.slot, step.slot);
                    break;
                }
            }
        }
        // Repeats count as frames, so the first row's 3 kept frames and 7 repeats make 10. Silence
        // put in for a lost microphone counts as samples in the same way.
        EXPECT_EQ(cut.Frames(), row.frames);
        EXPECT_EQ(cut.Samples(), row.samples);
        // A movie has started once a frame is in it. Sound that has begun isn't enough, and
        // neither are frames turned away while the sound is awaited, as the last two rows show.
        EXPECT_EQ(cut.Started(), row.frames > 0);
    }
}

}  // namespace
