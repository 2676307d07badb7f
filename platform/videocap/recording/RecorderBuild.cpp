// Building a recording's pipelines: the writer, and the microphone.

#include <gst/app/gstappsink.h>

#include "Recorder.h"
#include "platform/videocap/stream/Driver.h"

namespace platform::videocap {

// Builds the two GStreamer pipelines of a recording and leaves them stopped for Attach to start.
// Camera frames enter at videoSrc_, come out of an appsink as JPEG, and go back in through
// slotsSrc_ to the AVI muxer and the file; the microphone's pipeline ends in an appsink whose
// callback feeds soundSrc_. The order matters: jpeg_ decides which elements are required and
// built, and BuildMicrophone copies the soundSrc_ that BuildWriter made. A failure part-way leaves
// the members as they are, for TearDown to release.
std::optional<Failure> Recorder::Prepare() {
    jpeg_ = driver_.FramesEncoded();
    if (auto failure = CheckFactories()) {
        return failure;
    }
    if (auto failure = BuildWriter()) {
        return failure;
    }
    return sound_ ? BuildMicrophone() : std::nullopt;
}

std::optional<Failure> Recorder::CheckFactories() const {
    // Checked before anything is built, so that the failure can name the missing plugins; an
    // element that still cannot be made later gives only a general sentence.
    std::vector<const char*> needed{"queue", "appsink", "appsrc", "avimux", "fdsink"};
    if (!jpeg_) {
        for (const char* f : {"videoconvert", "capsfilter", "jpegenc"}) {
            needed.push_back(f);
        }
    }
    if (sound_) {
        for (const char* f : {"audioconvert", "audioresample", "capsfilter"}) {
            needed.push_back(f);
        }
    }
    const std::vector<std::string> missing = MissingFactories(needed);
    if (missing.empty()) {
        return std::nullopt;
    }
    std::string names;
    for (const std::string& n : missing) {
        // The separator is chosen while names is still without n: avimux and jpegenc missing give
        // "avimux, jpegenc".
        names += (names.empty() ? "" : ", ") + n;
    }
    return Failure{SequenceError::MissingElements,
                   Plain(file_.Where(), "GStreamer elements are missing (" + names + ")")};
}

std::vector<gst::Element> Recorder::VideoChain() {
    videoSrc_ = gst::Make("appsrc");
    // Pushing does not block the camera's thread, and max-bytes 0 means no limit, so the queue's
    // size has to be kept down by whoever pushes. The guint64 cast is needed: the call is variadic
    // and reads 64 bits for this property.
    g_object_set(videoSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                 "max-bytes", guint64(0), nullptr);
    std::vector<gst::Element> video{videoSrc_};
    if (!jpeg_) {
        // Full-range YUV, as JPEG means it: the limited range would show
        // white as light grey.
        gst::Element convert = gst::Make("videoconvert");
        gst::Element range = gst::Make("capsfilter");
        gst::Caps caps = gst::Caps::Adopt(
            gst_caps_from_string("video/x-raw,format=I420,colorimetry=(string)1:4:0:0"));
        // A null element is passed on in the list, where BuildWriter turns it into a failure.
        if (range) {
            g_object_set(range.get(), "caps", caps.get(), nullptr);
        }
        video.insert(video.end(), {convert, range, gst::Make("jpegenc")});
    }
    // The frames come out encoded with their slots' times; OnEncoded writes
    // them into their slots, and a slot without a frame of its own repeats
    // the one before, as encoded, so that the movie keeps time.
    gst::Element encoded = gst::Make("appsink");
    if (encoded) {
        // Without sync the sink hands over frames as they arrive instead of waiting for their
        // times on the clock, and without a last sample it holds no extra reference to a frame.
        g_object_set(encoded.get(), "sync", FALSE, "emit-signals", FALSE, "enable-last-sample",
                     FALSE, nullptr);
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = &Recorder::OnEncoded;
        callbacks.eos = &Recorder::OnEncodedEnd;
        // The callbacks get a bare pointer to this Recorder, so the writer must be stopped before
        // the members they use go; TearDown sets it to NULL first.
        gst_app_sink_set_callbacks(GST_APP_SINK(encoded.get()), &callbacks, this, nullptr);
    }
    video.push_back(encoded);
    return video;
}

// The writer: frames (encoded here unless the camera did) and sound into the
// file. Its bus is its own, so that a full disk never stops the camera.
std::optional<Failure> Recorder::BuildWriter() {
    const std::string where = file_.Where();
    writer_ = gst::Sink(gst_pipeline_new("recording-writer"));
    gst::Element mux = gst::Make("avimux");
    gst::Element out = gst::Make("fdsink");
    const std::vector<gst::Element> video = VideoChain();
    slotsSrc_ = gst::Make("appsrc");
    std::vector<gst::Element> all = video;
    all.push_back(slotsSrc_);
    all.push_back(mux);
    all.push_back(out);
    if (sound_) {
        soundSrc_ = gst::Make("appsrc");
        all.push_back(soundSrc_);
    }
    // Elements must share a bin before they can be linked, so adding comes before all linking.
    for (const gst::Element& e : all) {
        if (!e) {
            return Failure{SequenceError::MissingElements,
                           Plain(where, "the recorder is incomplete")};
        }
        gst_bin_add(GST_BIN(writer_.get()), e.get());
    }
    // The muxer's pads by name: an appsrc's caps say nothing before its first frame.
    const auto toMux = [&mux](const gst::Element& from, const char* pad) {
        // The muxer numbers the requested pad itself. Letting GStreamer choose could put sound on
        // a video pad, since an appsrc without caps fits either.
        gst::Pad src = gst::Pad::Adopt(gst_element_get_static_pad(from.get(), "src"));
        gst::Pad sink = gst::Pad::Adopt(gst_element_request_pad_simple(mux.get(), pad));
        return src && sink && gst_pad_link(src.get(), sink.get()) == GST_PAD_LINK_OK;
    };
    g_object_set(slotsSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                 "max-bytes", guint64(0), nullptr);
    // The video chain is deliberately not linked to the muxer: OnEncoded carries frames across.
    // The pipeline thus has two sinks, and its bus reports the end only once both the appsink and
    // fdsink have reached it, which Record takes as the complete file.
    bool linked = gst_element_link(mux.get(), out.get()) && toMux(slotsSrc_, "video_%u");
    // Links neighbours in list order: one link for a JPEG camera (appsrc to appsink), four when
    // frames are encoded here.
    for (std::size_t i = 1; i < video.size(); ++i) {
        linked = linked && gst_element_link(video[i - 1].get(), video[i].get());
    }
    if (sound_) {
        // The microphone's capsfilter uses the same string, so its samples fit this input
        // unchanged. The values are already clamped: a request for 4000 Hz and 3 channels gives
        // rate=8000,channels=2.
        gst::Caps caps = gst::Caps::Adopt(gst_caps_from_string(AudioCaps().c_str()));
        g_object_set(soundSrc_.get(), "format", GST_FORMAT_TIME, "is-live", FALSE, "block", FALSE,
                     "max-bytes", guint64(0), "caps", caps.get(), nullptr);
        linked = linked && toMux(soundSrc_, "audio_%u");
    }
    // fdsink writes through file_'s own descriptor, so WriterProgress can read the position from
    // it. The descriptor must be seekable, as the muxer returns to the header at the end.
    g_object_set(out.get(), "fd", file_.Descriptor(), "sync", FALSE, "async", FALSE, nullptr);
    if (!linked) {
        return Failure{SequenceError::Failed,
                       Plain(where, "the recorder could not be put together")};
    }
    return std::nullopt;
}

// The microphone in a pipeline of its own, its samples in the format the file keeps.
std::optional<Failure> Recorder::BuildMicrophone() {
    const std::string where = file_.Where();
    gst::Element source = driver_.MakeAudioSource();
    if (!source) {
        return Failure{SequenceError::NoMicrophone, Plain(where, "there is no microphone")};
    }
    // With a separate bus, a microphone error does not stop the writer, and CheckMicrophone can
    // end the sound while the movie is finished.
    gst::Element pipeline = gst::Sink(gst_pipeline_new("recording-microphone"));
    gst::Element convert = gst::Make("audioconvert");
    gst::Element resample = gst::Make("audioresample");
    gst::Element format = gst::Make("capsfilter");
    gst::Element sink = gst::Make("appsink");
    for (const gst::Element* e : {&source, &convert, &resample, &format, &sink}) {
        if (!*e) {
            return Failure{SequenceError::MissingElements,
                           Plain(where, "the recorder is incomplete")};
        }
        gst_bin_add(GST_BIN(pipeline.get()), e->get());
    }
    gst::Caps caps = gst::Caps::Adopt(gst_caps_from_string(AudioCaps().c_str()));
    g_object_set(format.get(), "caps", caps.get(), nullptr);
    g_object_set(sink.get(), "sync", FALSE, "emit-signals", FALSE, "enable-last-sample", FALSE,
                 nullptr);
    if (!gst_element_link_many(source.get(), convert.get(), resample.get(), format.get(),
                               sink.get(), nullptr)) {
        return Failure{SequenceError::NoMicrophone, Plain(where, "there is no microphone")};
    }
    soundPath_ = std::make_shared<SoundPath>();
    soundPath_->cut = cut_;
    soundPath_->src = soundSrc_;
    soundPath_->rate = rate_;
    soundPath_->channels = channels_;
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = &Recorder::OnSoundSample;
    // The sink owns a heap-allocated shared_ptr, deleted when it drops its callbacks. A late call
    // from a hanging microphone therefore still finds a valid SoundPath after TearDown has reset
    // soundPath_; passing this would not give that.
    gst_app_sink_set_callbacks(
        GST_APP_SINK(sink.get()), &callbacks, new std::shared_ptr<SoundPath>(soundPath_),
        [](gpointer path) { delete static_cast<std::shared_ptr<SoundPath>*>(path); });
    microphone_ = std::make_unique<Microphone>(std::move(pipeline));
    return std::nullopt;
}

}  // namespace platform::videocap
