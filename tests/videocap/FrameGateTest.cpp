#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/videocap/stream/FrameGate.h"

using platform::videocap::FrameGate;

namespace {

// A camera and a picture that takes frames, run against the gate on one
// time line in microseconds: what was converted, and how old the frame was
// that each take found.
struct Timeline {
    int converted = 0;
    int takes = 0;
    std::int64_t oldestTaken = 0;  // age of the oldest frame a take found
    int convertedLate = 0;         // conversions in the last stretch without takes
    int stale = 0;                 // takes that found what the take before found
};

Timeline Simulate(std::int64_t framePeriod, std::int64_t convertTime, std::int64_t takePeriod,
                  std::int64_t takingFrom, std::int64_t takingUntil, std::int64_t end,
                  std::int64_t stray = 0) {
    FrameGate gate(framePeriod);
    Timeline run;
    std::optional<std::int64_t> ready;  // when the newest converted frame arrived
    struct Work {
        std::int64_t arrived, done;
    };
    std::vector<Work> busy;
    std::int64_t nextFrame = 1'000, nextTake = takingFrom;
    std::optional<std::int64_t> found;  // what the take before found
    const std::int64_t strays[] = {stray, -stray, stray / 2, -stray / 2};
    for (std::int64_t now = 0; now < end; now += 100) {
        for (auto it = busy.begin(); it != busy.end();) {
            if (it->done <= now) {
                gate.Converted(now);
                ready = std::max(ready.value_or(it->arrived), it->arrived);
                it = busy.erase(it);
            } else {
                ++it;
            }
        }
        if (now >= nextFrame) {
            nextFrame += framePeriod;
            if (gate.Pass(now)) {
                ++run.converted;
                if (now > takingUntil + 4 * takePeriod) {
                    ++run.convertedLate;
                }
                busy.push_back({now, now + convertTime});
            }
        }
        if (now >= nextTake && now < takingUntil) {
            nextTake += takePeriod + strays[run.takes % 4];
            gate.Grabbed(now);
            if (ready && run.takes++ > 5) {  // once the takes have a rhythm
                run.oldestTaken = std::max(run.oldestTaken, now - *ready);
                run.stale += found == ready;
            }
            found = ready;
        }
    }
    return run;
}

}  // namespace

TEST(FrameGate, ConvertsAboutOneFrameATakeAndTheTakeFindsARecentOne) {
    struct Case {
        const char* name;
        std::int64_t framePeriod, convertTime, takePeriod;
        double mostPerTake;      // conversions per take, once they have a rhythm
        std::int64_t stray = 0;  // how far takes stray from their pace
    };
    const Case cases[] = {
        {"30 fps, 15 takes a second, quick conversion", 33'333, 2'000, 66'000, 1.0},
        {"30 fps, slow decoding", 33'333, 20'000, 66'000, 1.0},
        {"25 fps", 40'000, 3'000, 66'000, 1.0},
        {"60 fps", 16'667, 2'000, 66'000, 1.0},
        {"takes faster than frames: every frame", 100'000, 2'000, 66'000, 1.0},
        {"takes that stray by up to 12 ms", 33'333, 2'000, 66'000, 1.0, 12'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Timeline run = Simulate(c.framePeriod, c.convertTime, c.takePeriod, 200'000,
                                      3'200'000, 3'200'000, c.stray);
        ASSERT_GT(run.takes, 40);
        // Every frame until the takes have a rhythm, then about one a take.
        const double warmUp = 330'000.0 / double(c.framePeriod);
        EXPECT_LE(double(run.converted), c.mostPerTake * run.takes + warmUp);
        // No older than a frame period (and a little), the conversion and the
        // sampling step.
        EXPECT_LE(run.oldestTaken, c.framePeriod * 9 / 8 + c.convertTime + 3 * c.stray + 200);
        // Each take finds a frame newer than the take before, but where
        // takes come quicker than frames.
        if (c.framePeriod < c.takePeriod) {
            EXPECT_EQ(run.stale, 0);
        }
    }
}

TEST(FrameGate, ConversionsSlowerThanTheTakesStillGoOn) {
    const Timeline run = Simulate(33'333, 90'000, 66'000, 200'000, 3'200'000, 3'200'000);
    EXPECT_GE(run.converted, run.takes * 3 / 4);
    EXPECT_LE(run.converted, run.takes * 5 / 4 + 10);
    EXPECT_LE(run.oldestTaken, 2 * 66'000 + 200);
}

TEST(FrameGate, EveryFrameUntilTheFirstTakesAndNoneOnceTheyStop) {
    // Nothing taken yet: every frame, so that the first take finds one at once.
    const Timeline before = Simulate(33'333, 2'000, 66'000, 1'000'000, 1'000'000, 1'000'000);
    EXPECT_EQ(before.converted, 30);
    // Taking stops after a second (a frozen picture): two seconds without work.
    const Timeline frozen = Simulate(33'333, 2'000, 66'000, 0, 1'000'000, 3'000'000);
    EXPECT_EQ(frozen.convertedLate, 0);
}

// After a pause, or when the takes slow down, the next take finds a frame
// that came after the take before it.
TEST(FrameGate, FollowsTakesThatPauseOrSlowDown) {
    struct Case {
        const char* name;
        std::int64_t before, gap, after;  // take periods, and the gap between
    };
    const Case cases[] = {
        {"a pause", 66'000, 5'000'000, 66'000},
        {"quick takes, then slow ones", 1'000, 100'000, 100'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameGate gate(33'333);
        std::int64_t t = 0;
        for (int i = 0; i < 30; ++i, t += c.before) {
            gate.Grabbed(t);
        }
        t += c.gap - c.before;
        for (int take = 0; take < 5; ++take, t += c.after) {
            gate.Grabbed(t);
            int passed = 0;
            for (std::int64_t f = t + 5'000; f < t + c.after; f += 33'333) {
                passed += gate.Pass(f);
            }
            EXPECT_GE(passed, 1) << "take " << take;
        }
    }
}

// Frames that go to the picture whatever the gate says, and are only made
// smaller when it says they are due: the takes find made ones, and no more
// are made than the takes need.
TEST(FrameGate, FramesDueAreTheOnesTheTakesFind) {
    struct Case {
        const char* name;
        std::int64_t framePeriod, workTime, stray;
        double mostPerTake;
    };
    const Case cases[] = {
        {"30 fps, 15 takes a second", 33'333, 300, 0, 1.3},
        {"30 fps, slow work", 33'333, 15'000, 0, 2.0},
        {"60 fps", 16'667, 300, 0, 1.3},
        {"takes that stray by up to 12 ms", 33'333, 300, 12'000, 2.1},
    };
    constexpr std::int64_t kTake = 66'000, kStop = 3'000'000, kEnd = 5'000'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameGate gate(c.framePeriod);
        struct Frame {
            std::int64_t ready;
            bool made;
        };
        std::vector<Frame> frames;
        int made = 0, madeLate = 0, takes = 0, missed = 0;
        std::int64_t nextFrame = 1'000, nextTake = 100'000;
        const std::int64_t strays[] = {c.stray, -c.stray, c.stray / 2, -c.stray / 2};
        for (std::int64_t now = 0; now < kEnd; now += 100) {
            if (now >= nextFrame) {
                nextFrame += c.framePeriod;
                const bool due = gate.Due(now);
                if (due) {
                    gate.Converted(now + c.workTime);
                    made += now > 500'000 && now < kStop;
                    madeLate += now > kStop + 4 * kTake;
                }
                frames.push_back({now + (due ? c.workTime : 0), due});
            }
            if (now >= nextTake && now < kStop) {
                nextTake += kTake + strays[takes % 4];
                gate.Grabbed(now);
                // The newest frame ready now.
                const Frame* found = nullptr;
                for (const Frame& f : frames) {
                    if (f.ready <= now && (!found || f.ready > found->ready)) {
                        found = &f;
                    }
                }
                if (found && now > 500'000) {
                    ++takes;
                    missed += !found->made;
                }
            }
        }
        ASSERT_GT(takes, 30);
        EXPECT_LE(missed, takes / 20) << "takes that found a frame not made ready";
        EXPECT_LE(double(made), c.mostPerTake * takes);
        EXPECT_EQ(madeLate, 0) << "frames made after the takes stopped";
    }
}
