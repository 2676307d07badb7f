#include "FrameGate.h"

namespace platform::videocap {

namespace {
// A gap longer than this many intervals is a pause (a frozen picture) or a
// change of pace: the pace is learnt afresh from the next gap.
constexpr std::int64_t kPause = 3;
constexpr std::int64_t kLongestInterval = 1'000'000;
}  // namespace

void FrameGate::Grabbed(std::int64_t nowUs) {
    const std::int64_t last = lastGrab_.exchange(nowUs);
    if (last < 0) {
        return;
    }
    const std::int64_t gap = nowUs - last;
    const std::int64_t interval = interval_;
    const bool steady = interval == 0 || gap <= kPause * interval;
    if (steady && interval > 0) {
        const std::int64_t off = gap > interval ? gap - interval : interval - gap;
        jitter_ = (3 * jitter_ + off) / 4;
    }
    interval_ = gap > 0 && gap <= kLongestInterval && steady ? gap : 0;
}

bool FrameGate::Pass(std::int64_t nowUs) {
    const std::int64_t last = lastGrab_;
    const std::int64_t interval = interval_;
    bool wanted = true;  // until the takes have a rhythm, every frame
    if (last >= 0 && interval > 0) {
        // The frame the next take should find is the newest one whose
        // conversion ends before it: the one that arrives within a frame
        // period before that time (a little more, for frames that come late;
        // of two that come within it the first, which is sure to be ready).
        // Takes that stray from the pace are met early enough. Should
        // conversions take longer than the takes leave, the first frame after
        // a take. And when no frame came within that time, the next one. One
        // frame a take, never more: the picture shows no other.
        const std::int64_t end = Deadline(last, interval);
        const std::int64_t start = end - period_ - period_ / 8;
        wanted = lastPass_ < last && nowUs > start;
    }
    if (wanted) {
        lastPass_ = nowUs;
    }
    return wanted;
}

bool FrameGate::Due(std::int64_t nowUs) {
    const std::int64_t last = lastGrab_;
    const std::int64_t interval = interval_;
    bool due = true;  // until the takes have a rhythm, every frame
    if (last >= 0 && interval > 0) {
        // Each frame that comes before the take may be the newest one then;
        // once the takes stopped, none.
        const std::int64_t start = Deadline(last, interval) - period_ - period_ / 8;
        due = nowUs > start && nowUs <= last + kPause * interval;
    }
    if (due) {
        lastPass_ = nowUs;
    }
    return due;
}

std::int64_t FrameGate::Deadline(std::int64_t last, std::int64_t interval) const {
    const std::int64_t end = last + interval - convert_ - 2 * jitter_;
    return end <= last ? last + period_ : end;
}

void FrameGate::Converted(std::int64_t nowUs) {
    const std::int64_t passed = lastPass_;
    if (passed >= 0 && nowUs >= passed) {
        convert_ = (3 * convert_ + (nowUs - passed)) / 4;
    }
}

}  // namespace platform::videocap
