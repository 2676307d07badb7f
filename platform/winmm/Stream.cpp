#include "Stream.h"

#include <unistd.h>

#include <utility>

#include "Log.h"

namespace platform::winmm {

namespace {

// fluidsynth's default gain leaves General MIDI pieces very quiet beside the
// wave effects; this brings a few notes to about -10 dBFS.
constexpr double kSynthGain = 2.0;

constexpr const char* kWavePipeline =
    "filesrc name=source ! wavparse ! audioconvert ! audioresample name=last";
constexpr const char* kMidiPipeline =
    "filesrc name=source ! midiparse ! fluiddec name=synth ! audioconvert ! "
    "audioresample name=last";

// Drops what the bus still holds from an earlier run, so that an old end of
// stream cannot stop the sound that is about to start.
void DrainBus(GstBus* bus) {
    while (gst::Message::Adopt(gst_bus_pop(bus))) {
    }
}

}  // namespace

gst::Element MakeAudioSink(bool* audible) {
    if (audible) {
        *audible = true;
    }
    for (const char* factory : {"pulsesink", "alsasink"}) {
        auto sink = gst::Sink(gst_element_factory_make(factory, nullptr));
        if (!sink) {
            continue;
        }
        if (gst_element_set_state(sink.get(), GST_STATE_READY) == GST_STATE_CHANGE_SUCCESS) {
            return sink;
        }
        gst_element_set_state(sink.get(), GST_STATE_NULL);
        qCDebug(lcWinmm, "%s does not open; trying the next output", factory);
    }
    if (audible) {
        *audible = false;
    }
    auto sink = gst::Sink(gst_element_factory_make("fakesink", nullptr));
    if (sink) {
        // Keeps time as a real output would, so stop and restart mean the same.
        g_object_set(sink.get(), "sync", TRUE, nullptr);
    }
    return sink;
}

std::string FindSoundFont() {
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        if (::access(path, R_OK) == 0) {
            return path;
        }
    }
    return {};
}

Stream::Stream(Kind kind, std::string path, std::string soundFont)
    : kind_(kind), path_(std::move(path)), soundFont_(std::move(soundFont)) {}

Stream::~Stream() {
    TearDown();
}

bool Stream::Build() {
    gst::Error error;
    auto pipeline = gst::Sink(
        gst_parse_launch(kind_ == Kind::Wave ? kWavePipeline : kMidiPipeline, error.Out()));
    if (!pipeline || error) {
        qCDebug(lcWinmm, "cannot build the pipeline for %s: %s", path_.c_str(),
                error ? error->message : "unknown error");
        return false;
    }
    GstBin* bin = GST_BIN(pipeline.get());
    auto source = gst::Element::Adopt(gst_bin_get_by_name(bin, "source"));
    auto last = gst::Element::Adopt(gst_bin_get_by_name(bin, "last"));
    auto sink = MakeAudioSink(&audible_);
    if (!source || !last || !sink) {
        qCDebug(lcWinmm, "no audio output for %s", path_.c_str());
        if (sink) {
            // An element may only go while in NULL; it stands in READY.
            gst_element_set_state(sink.get(), GST_STATE_NULL);
        }
        return false;
    }
    g_object_set(source.get(), "location", path_.c_str(), nullptr);
    if (kind_ == Kind::Midi) {
        auto synth = gst::Element::Adopt(gst_bin_get_by_name(bin, "synth"));
        g_object_set(synth.get(), "soundfont", soundFont_.c_str(), "synth-gain", kSynthGain,
                     nullptr);
    }
    gst_bin_add(bin, sink.get());
    if (!gst_element_link(last.get(), sink.get())) {
        qCDebug(lcWinmm, "cannot link the audio output for %s", path_.c_str());
        gst_element_set_state(pipeline.get(), GST_STATE_NULL);
        return false;
    }
    pipeline_ = std::move(pipeline);
    bus_ = gst::Bus::Adopt(gst_element_get_bus(pipeline_.get()));
    // Attaches to the audio thread's own main context, its thread default.
    gst_bus_add_watch(bus_.get(), &Stream::OnBusMessage, this);
    atStart_ = true;
    return true;
}

void Stream::TearDown() {
    playing_ = false;
    if (bus_) {
        gst_bus_remove_watch(bus_.get());
        bus_.Reset();
    }
    if (pipeline_) {
        gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
        pipeline_.Reset();
    }
}

void Stream::Prepare() {
    if (!pipeline_ && !Build()) {
        return;
    }
    gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED);
}

void Stream::Play(std::uint64_t fromMs) {
    if (!pipeline_ && !Build()) {
        return;
    }
    DrainBus(bus_.get());
    if (!atStart_ || fromMs != 0) {
        // A seek needs a pipeline that has its data at hand; that is at once
        // for one that played or was prepared, and a short wait for a new one.
        gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED);
        gst_element_get_state(pipeline_.get(), nullptr, nullptr, 2 * GST_SECOND);
        if (!gst_element_seek_simple(pipeline_.get(), GST_FORMAT_TIME,
                                     GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                     static_cast<gint64>(fromMs) * GST_MSECOND)) {
            // Starting afresh always lands on the beginning.
            qCDebug(lcWinmm, "cannot seek in %s; restarting it", path_.c_str());
            TearDown();
            if (!Build()) {
                return;
            }
        }
    }
    atStart_ = false;
    playing_ = true;
    if (gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        qCDebug(lcWinmm, "%s does not play", path_.c_str());
        gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
        atStart_ = true;
        playing_ = false;
    }
}

bool Stream::Audible() const {
    if (!playing_ || !audible_) {
        return false;
    }
    gint64 position = 0, duration = 0;
    return !gst_element_query_position(pipeline_.get(), GST_FORMAT_TIME, &position) ||
           !gst_element_query_duration(pipeline_.get(), GST_FORMAT_TIME, &duration) ||
           position < duration;
}

void Stream::Pause() {
    if (pipeline_) {
        gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED);
    }
    playing_ = false;
}

gboolean Stream::OnBusMessage(GstBus*, GstMessage* message, gpointer self) {
    auto* stream = static_cast<Stream*>(self);
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR: {
            if (lcWinmm().isDebugEnabled()) {
                gst::Error error;
                gst_message_parse_error(message, error.Out(), nullptr);
                qCDebug(lcWinmm, "%s: %s", stream->path_.c_str(), error ? error->message : "error");
            }
            [[fallthrough]];
        }
        case GST_MESSAGE_EOS:
            // Lets go of the audio output; the next Play starts from the top.
            gst_element_set_state(stream->pipeline_.get(), GST_STATE_NULL);
            stream->atStart_ = true;
            stream->playing_ = false;
            break;
        default:
            break;
    }
    return G_SOURCE_CONTINUE;
}

}  // namespace platform::winmm
