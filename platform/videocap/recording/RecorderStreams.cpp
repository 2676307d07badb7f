// A recording's streaming threads: the camera's frames and the microphone's
// samples, cut and handed to the writer.

#include <gst/app/gstappsrc.h>

#include <algorithm>
#include <cstring>

#include "Recorder.h"

namespace platform::videocap {

namespace {

constexpr std::int64_t kQueuedSeconds = 2;  // frames the writer may fall behind by, in seconds

// Gives nothing for null or empty caps, or when width or height is not one fixed integer; Usable
// then takes the size from the frame itself.
std::optional<JpegSize> SizeOf(GstCaps* caps) {
    int width = 0, height = 0;
    if (!caps || gst_caps_get_size(caps) == 0) {
        return std::nullopt;
    }
    const GstStructure* s = gst_caps_get_structure(caps, 0);
    if (!gst_structure_get_int(s, "width", &width) ||
        !gst_structure_get_int(s, "height", &height)) {
        return std::nullopt;
    }
    return JpegSize{width, height};
}

}  // namespace

// Tries the caps' framerate, then the buffer's own duration, then a thirtieth of a second. A rate
// of 30/1 gives 33333333 ns; a variable rate, written 0/1, fails the num > 0 test and falls
// through to the duration.
GstClockTime Recorder::FramePeriod(GstCaps* caps, GstBuffer* buffer) const {
    int num = 0, den = 1;
    if (caps && gst_caps_get_size(caps) > 0 &&
        gst_structure_get_fraction(gst_caps_get_structure(caps, 0), "framerate", &num, &den) &&
        num > 0 && den > 0) {
        return gst_util_uint64_scale_int(GST_SECOND, den, num);
    }
    if (GST_BUFFER_DURATION_IS_VALID(buffer) && GST_BUFFER_DURATION(buffer) > 0) {
        return GST_BUFFER_DURATION(buffer);
    }
    return GST_SECOND / 30;
}

// Called with videoOrder_ held, since it sets movieSize_. The first whole JPEG fixes that size for
// the rest of the recording, and a frame of another size is refused, even that first one when the
// caps disagree with it.
bool Recorder::Usable(GstBuffer* buffer, GstCaps* caps) {
    if (!jpeg_) {
        return true;  // converted by the pipeline, to its caps
    }
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        return false;
    }
    const std::optional<JpegSize> size = WholeJpegSize(map.data, map.size);
    // The size is already a value of its own, so the buffer can be unmapped before either return
    // below.
    gst_buffer_unmap(buffer, &map);
    if (!size) {
        return false;
    }
    if (!movieSize_) {
        // The movie's header says the caps' size; a camera whose caps say
        // none gives the first whole frame's.
        movieSize_ = SizeOf(caps).value_or(*size);
    }
    return *size == *movieSize_;
}

// The writer's caps: the camera's, with the mode's rate, which the writer
// keeps time by.
void Recorder::SetCaps(GstCaps* caps, GstClockTime period) {
    // The sample's caps are shared with others, so the rate is written into a copy.
    gst::Caps own = gst::Caps::Adopt(gst_caps_copy(caps));
    int num = 0, den = 1;
    GstStructure* s = gst_caps_get_structure(own.get(), 0);
    // Also replaces a variable rate of 0/1. A period of 40000000 ns becomes 25/1.
    if (!gst_structure_get_fraction(s, "framerate", &num, &den) || num <= 0) {
        gst_util_double_to_fraction(double(GST_SECOND) / double(std::max<GstClockTime>(period, 1)),
                                    &num, &den);
        gst_structure_set(s, "framerate", GST_TYPE_FRACTION, num, den, nullptr);
    }
    gst_app_src_set_caps(GST_APP_SRC(videoSrc_.get()), own.get());
    // Two seconds of frames: a period of 33333333 ns allows 60. The outer max keeps at least one
    // for periods above two seconds, as with zero Push would drop each frame not forced by always.
    maxQueued_ = std::uint64_t(
        std::max<GstClockTime>(1, kQueuedSeconds * GST_SECOND / std::max<GstClockTime>(period, 1)));
    capsSet_ = true;
}

// Pulls a frame, asks the cut where it belongs, and pushes it under its slot's time. Frames left
// out still return GST_FLOW_OK, since an error would travel upstream and stop the flow.
GstFlowReturn Recorder::OnVideoSample(GstAppSink* sink, gpointer self) {
    auto* r = static_cast<Recorder*>(self);
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) {
        return GST_FLOW_OK;
    }
    GstCaps* caps = gst_sample_get_caps(sample.get());
    // EndPicture takes the same lock, so an ending cannot fall between the cut's decision on a
    // frame and its push.
    std::lock_guard lock(r->videoOrder_);
    if (!r->Usable(buffer, caps)) {
        // Left out as if it never came: its slot repeats the frame before.
        r->cut_->OnUnusableFrame();
        return GST_FLOW_OK;
    }
    // The mode's period, not the frame's: a camera that falls behind still
    // stamps each frame with the period it was asked for, or with none.
    const GstClockTime period = r->FramePeriod(caps, buffer);
    const Cut::Frame f = r->cut_->OnFrame(GST_BUFFER_PTS(buffer), period);
    // Has to come before the first Push, which compares the queue with the maxQueued_ set here.
    if ((f.keep || f.repeats > 0) && !r->capsSet_) {
        r->SetCaps(caps, period);
    }
    if (f.keep) {
        // The repeats are not pushed, only skipped over: slot 10 with 2 repeats sends this frame
        // as slot 12, and FillSlotsTo later fills 10 and 11 with the encoded picture before them.
        r->Push(buffer, f.slot + f.repeats, false);
        r->previous_ = gst::Buffer::Ref(buffer);
    }
    if (f.last) {
        r->EndWith(f.slot + f.repeats);
    }
    return GST_FLOW_OK;
}

// The count is stored before the end of stream is sent, because OnEncodedEnd reads it once that
// end has come through the encoder.
void Recorder::EndWith(std::int64_t count) {
    finalSlots_ = count;
    gst_app_src_end_of_stream(GST_APP_SRC(videoSrc_.get()));
}

void Recorder::Push(GstBuffer* buffer, std::int64_t slot, bool always) {
    GstAppSrc* src = GST_APP_SRC(videoSrc_.get());
    if (!always && gst_app_src_get_current_level_buffers(src) >= maxQueued_) {
        ++dropped_;  // the writer is too far behind: it repeats the frame before here
        return;
    }
    // Our own times on the camera's memory: the live picture shares it.
    const GstClockTime period = cut_->Period();
    GstBuffer* copy = gst_buffer_copy(buffer);
    GST_BUFFER_PTS(copy) = GstClockTime(slot) * period;
    GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DURATION(copy) = period;
    gst_app_src_push_buffer(src, copy);  // takes the buffer
}

// Turns encoded pictures back into slot numbers and passes them on without gaps, repeating the
// last written picture where slots were skipped or dropped.
GstFlowReturn Recorder::OnEncoded(GstAppSink* sink, gpointer self) {
    auto* r = static_cast<Recorder*>(self);
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) {
        return GST_FLOW_OK;
    }
    if (!r->slotsCapsSet_) {
        gst_app_src_set_caps(GST_APP_SRC(r->slotsSrc_.get()), gst_sample_get_caps(sample.get()));
        r->slotsCapsSet_ = true;
    }
    const GstClockTime period = r->cut_->Period();
    // Rounds to the nearest slot. With a period of 33333333 ns, a time of 99999998 is one short of
    // slot 3; plain division would give 2.
    const auto slot = std::int64_t((GST_BUFFER_PTS(buffer) + period / 2) / period);
    r->FillSlotsTo(slot);
    // A picture for a slot already written is left out, so times sent to slotsSrc_ do not go back.
    if (slot >= r->nextSlot_) {
        r->WriteSlot(buffer, slot);
        r->written_ = gst::Buffer::Ref(buffer);
    }
    return GST_FLOW_OK;
}

void Recorder::OnEncodedEnd(GstAppSink*, gpointer self) {
    auto* r = static_cast<Recorder*>(self);
    // finalSlots_ is a count, not a last index: with 100, and 95 written last, slots 96 to 99 are
    // filled.
    r->FillSlotsTo(r->finalSlots_);
    gst_app_src_end_of_stream(GST_APP_SRC(r->slotsSrc_.get()));
}

// Stops short of slot itself, and does nothing until a first picture was written. The loop ends
// because WriteSlot advances nextSlot_.
void Recorder::FillSlotsTo(std::int64_t slot) {
    while (written_ && nextSlot_ < slot) {
        WriteSlot(written_.get(), nextSlot_);
    }
}

void Recorder::WriteSlot(GstBuffer* buffer, std::int64_t slot) {
    const GstClockTime period = cut_->Period();
    GstBuffer* copy = gst_buffer_copy(buffer);  // shares the encoded picture
    GST_BUFFER_PTS(copy) = GstClockTime(slot) * period;
    GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
    GST_BUFFER_DURATION(copy) = period;
    gst_app_src_push_buffer(GST_APP_SRC(slotsSrc_.get()), copy);  // takes the buffer
    nextSlot_ = slot + 1;
}

GstFlowReturn Recorder::OnSoundSample(GstAppSink* sink, gpointer data) {
    SoundPath& path = **static_cast<std::shared_ptr<SoundPath>*>(data);
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_pull_sample(sink));
    GstBuffer* buffer = sample ? gst_sample_get_buffer(sample.get()) : nullptr;
    if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) {
        return GST_FLOW_OK;
    }
    // Two bytes per sample and channel: in stereo, 4096 bytes are 1024 samples.
    const gsize frameBytes = gsize(2 * path.channels);
    const auto samples = std::int64_t(gst_buffer_get_size(buffer) / frameBytes);
    std::lock_guard lock(path.order);
    const Cut::Sound s = path.cut->OnSound(GST_BUFFER_PTS(buffer), samples);
    GstAppSrc* src = GST_APP_SRC(path.src.get());
    if (s.count > 0) {
        // Shares the samples' memory and leaves the timestamps out, so they are set below. In
        // stereo, a skip of 100 and a count of 900 take 3600 bytes from offset 400.
        GstBuffer* part = gst_buffer_copy_region(
            buffer, GstBufferCopyFlags(GST_BUFFER_COPY_MEMORY | GST_BUFFER_COPY_FLAGS),
            gsize(s.skip) * frameBytes, gsize(s.count) * frameBytes);
        GST_BUFFER_PTS(part) = s.pts;
        GST_BUFFER_DTS(part) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DURATION(part) = gst_util_uint64_scale(s.count, GST_SECOND, path.rate);
        gst_app_src_push_buffer(src, part);
    }
    // Tested apart from the count, as the cut may end on a buffer that adds no samples.
    if (s.last) {
        gst_app_src_end_of_stream(src);
    }
    return GST_FLOW_OK;
}

void Recorder::EndPicture(Cut::Until until) {
    std::lock_guard lock(videoOrder_);
    if (const Cut::Ending e = cut_->EndVideo(until); e.ended) {
        EndWith(e.slot + e.repeats);
    }
}

// Asks the cut for the sound still owed and sends it as silence, under the lock OnSoundSample
// holds. Without a sound path there is nothing to end.
void Recorder::EndSound() {
    if (!soundPath_) {
        return;
    }
    std::lock_guard lock(soundPath_->order);
    const Cut::Sound s = cut_->EndSound();
    GstAppSrc* src = GST_APP_SRC(soundSrc_.get());
    if (s.count > 0) {
        const gsize bytes = gsize(s.count) * gsize(2 * channels_);
        GstBuffer* silence = gst_buffer_new_allocate(nullptr, bytes, nullptr);
        // Newly allocated buffer memory is not cleared, so the silence has to be written.
        gst_buffer_memset(silence, 0, 0, bytes);
        GST_BUFFER_PTS(silence) = s.pts;
        GST_BUFFER_DURATION(silence) = gst_util_uint64_scale(s.count, GST_SECOND, rate_);
        gst_app_src_push_buffer(src, silence);
    }
    if (s.last) {
        gst_app_src_end_of_stream(src);
    }
}

}  // namespace platform::videocap
