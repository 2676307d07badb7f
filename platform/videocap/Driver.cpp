#include "Driver.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <algorithm>

#include "Choices.h"
#include "FrameGate.h"
#include "Log.h"
#include "platform/graphics/Stretch.h"

namespace platform::videocap {

namespace {

// A mapped buffer that a QImage shows; unmapped and let go with the image.
struct MappedFrame {
    gst::Sample sample;
    GstMapInfo map{};
};

void ReleaseFrame(void* info) {
    auto* frame = static_cast<MappedFrame*>(info);
    gst_buffer_unmap(gst_sample_get_buffer(frame->sample.get()), &frame->map);
    delete frame;  // made in Wrap, owned by the image since then
}

constexpr const char* kStartFailed = "videocap-start-failed";
constexpr const char* kOurLayout = "video/x-raw,format=BGRx";

// Frames on their way to conversion pass the gate, or are dropped there. A
// recording that takes the converted frames gets every one of them.
struct GateProbe {
    std::shared_ptr<FrameGate> gate;
    GstElement* tee;  // the converted frames' tee, in the probe's pipeline
};

GstPadProbeReturn GateFrame(GstPad*, GstPadProbeInfo*, gpointer data) {
    auto* probe = static_cast<GateProbe*>(data);
    GST_OBJECT_LOCK(probe->tee);
    const bool recording = GST_ELEMENT_CAST(probe->tee)->numsrcpads > 1;
    GST_OBJECT_UNLOCK(probe->tee);
    return recording || probe->gate->Pass(g_get_monotonic_time()) ? GST_PAD_PROBE_OK
                                                                  : GST_PAD_PROBE_DROP;
}

// The picture shows frames smaller than they come, as a rule: the frames it
// will take are made smaller at the frame sink, at the size it stretches them
// to, while they are still fresh in the cache of the streaming thread. The
// copy goes with the buffer, for Wrap.
struct SinkProbe {
    std::shared_ptr<FrameGate> gate;
    bool gated = false;  // frames reach the sink only when the gate let them through
    GstVideoInfo info{};
    bool known = false;  // info holds the frames' caps
};

GQuark ReducedQuark() {
    static const GQuark quark = g_quark_from_static_string("platform-videocap-reduced");
    return quark;
}

QImage ReducedFor(const GstVideoInfo& info, GstBuffer* buffer) {
    const QSize size(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
    const QSize shown = ShownSizeFor(size);
    GstVideoFrame frame;
    if (shown.isEmpty() || GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_BGRx ||
        !gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        return QImage();
    }
    const QImage pixels(static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                        size.width(), size.height(), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                        QImage::Format_RGB32);
    QImage reduced = StretchedImage(pixels, shown);
    gst_video_frame_unmap(&frame);
    return reduced;
}

GstPadProbeReturn FrameArrived(GstPad*, GstPadProbeInfo* info, gpointer data) {
    auto* probe = static_cast<SinkProbe*>(data);
    if (GST_PAD_PROBE_INFO_TYPE(info) & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
            GstCaps* caps = nullptr;
            gst_event_parse_caps(event, &caps);
            probe->known = caps && gst_video_info_from_caps(&probe->info, caps);
        }
        return GST_PAD_PROBE_OK;
    }
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (!buffer) {
        return GST_PAD_PROBE_OK;
    }
    // Converted frames were let through for the picture (or for a recording,
    // which takes every one); others are asked about here.
    bool wanted = true;
    if (probe->gated) {
        probe->gate->Converted(g_get_monotonic_time());
    } else {
        wanted = probe->gate->Due(g_get_monotonic_time());
    }
    QImage reduced = wanted && probe->known ? ReducedFor(probe->info, buffer) : QImage();
    if (!probe->gated && wanted) {
        probe->gate->Converted(g_get_monotonic_time());
    }
    // Always set, also to none: a buffer from a pool comes back with what the
    // frame before it carried.
    gst_mini_object_set_qdata(
        GST_MINI_OBJECT_CAST(buffer), ReducedQuark(),
        reduced.isNull() ? nullptr : new QImage(std::move(reduced)),
        [](gpointer image) { delete static_cast<QImage*>(image); });  // made just above
    return GST_PAD_PROBE_OK;
}

template <typename Probe>
void AddProbe(GstElement* element, const char* pad, GstPadProbeType type,
              GstPadProbeCallback callback, Probe probe) {
    gst::Pad sinkPad = gst::Pad::Adopt(gst_element_get_static_pad(element, pad));
    if (sinkPad) {
        gst_pad_add_probe(sinkPad.get(), type, callback, new Probe(std::move(probe)),
                          [](gpointer data) { delete static_cast<Probe*>(data); });
    }
}

gst::Caps CapsFromString(const std::string& text) {
    return gst::Caps::Adopt(gst_caps_from_string(text.c_str()));
}

}  // namespace

std::vector<std::string> MissingFactories(const std::vector<const char*>& factories) {
    std::vector<std::string> missing;
    for (const char* name : factories) {
        if (!gst::Factory::Adopt(gst_element_factory_find(name))) {
            missing.emplace_back(name);
        }
    }
    return missing;
}

Driver::~Driver() {
    Stop();
}

bool Driver::Connect() {
    if (!restored_) {
        restored_ = true;
        RestoreChoices();
    }
    if (connections_ == 0 || !pipeline_) {
        if (!CanOpen() || !Start()) {
            if (connections_ == 0) {
                OnLastDisconnect();
            }
            return false;
        }
    }
    ++connections_;
    return true;
}

bool Driver::Resume() {
    if (connections_ == 0) {
        return false;
    }
    return pipeline_ || (CanOpen() && Start());
}

void Driver::MoveConnectionsTo(Driver& other) {
    const int n = std::exchange(connections_, 0);
    if (n == 0 || &other == this) {
        connections_ += n;
        return;
    }
    Stop();
    OnLastDisconnect();
    if (!other.restored_) {
        other.restored_ = true;
        other.RestoreChoices();
    }
    const bool idle = other.connections_ == 0;
    other.connections_ += n;
    if (idle || !other.pipeline_) {
        // Counted even when it cannot stream yet: the windows wait for it.
        if (!other.CanOpen() || !other.Start()) {
            qCDebug(lcVideocap) << other.Name().c_str() << "does not stream yet";
        }
    }
}

void Driver::Disconnect() {
    if (connections_ == 0) {
        return;
    }
    if (--connections_ == 0) {
        Stop();
        OnLastDisconnect();
    }
}

std::optional<VideoMode> Driver::Mode() {
    if (!chosen_) {
        return DefaultMode(Formats());
    }
    return chosen_;
}

void Driver::SetMode(const VideoMode& mode) {
    const std::optional<VideoMode> current = Mode();
    chosen_ = mode;
    if (current && *current == mode) {
        return;  // the stream goes on as it is
    }
    if (pipeline_) {
        Stop();
        Start();
    }
}

void Driver::SetCopyDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 32:
        case 24:
        case 16:
        case 8:
        case 1:
            copyDepth_ = bitsPerPixel;
            break;
        default:
            break;
    }
}

void Driver::ResetControls() {
    for (const Control& c : Controls()) {
        if (c.kind != Control::Kind::Button && !c.readOnly) {
            SetControl(c.id, c.defaultValue);
        }
    }
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().ForgetControls(key);
    }
}

void Driver::ChooseMode(const VideoMode& mode) {
    SetMode(mode);
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().SetMode(key, mode);
    }
}

void Driver::ChooseCopyDepth(int bitsPerPixel) {
    SetCopyDepth(bitsPerPixel);
    if (const std::string key = Key(); !key.empty() && copyDepth_ == bitsPerPixel) {
        RememberedChoices().SetCopyDepth(key, bitsPerPixel);
    }
}

bool Driver::ChooseControl(std::uint32_t id, int value) {
    if (!SetControl(id, value)) {
        return false;
    }
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().SetControl(key, id, ControlValue(id).value_or(value));
    }
    return true;
}

void Driver::RestoreChoices() {
    const std::string key = Key();
    if (key.empty()) {
        return;
    }
    const Choices& kept = RememberedChoices();
    if (std::optional<VideoMode> mode = kept.Mode(key)) {
        if (Offers(Formats(), *mode)) {
            chosen_ = *mode;
        } else {
            qCDebug(lcVideocap) << Name().c_str() << "no longer offers the kept mode"
                                << ModeText(*mode).c_str();
        }
    }
    if (std::optional<int> depth = kept.CopyDepth(key)) {
        SetCopyDepth(*depth);
        if (copyDepth_ != *depth) {
            qCDebug(lcVideocap) << "a kept depth of" << *depth << "bits is not one we copy";
        }
    }
    const std::map<std::uint32_t, int> values = kept.Controls(key);
    if (values.empty()) {
        return;
    }
    const std::vector<Control> controls = Controls();
    // In the order of their ids, which puts a setting's automatic switch
    // before the value it governs.
    for (const auto& [id, value] : values) {
        if (!KeptValueFits(controls, id, value) || !SetControl(id, value)) {
            qCDebug(lcVideocap) << Name().c_str() << "did not take the kept setting" << Qt::hex
                                << id << Qt::dec << "=" << value;
        }
    }
}

bool Driver::Start() {
    std::optional<VideoMode> mode = Mode();
    if (!mode) {
        qCDebug(lcVideocap) << Name().c_str() << "offers nothing we can stream";
        problem_ = Problem::Unsupported;
        return false;
    }
    problem_ = Problem::Failed;  // until it streams
    const bool jpeg = IsCompressed(mode->fourcc);
    std::vector<const char*> factories = SourceFactories();
    for (const char* f : {"videoconvert", "capsfilter", "tee", "appsink"}) {
        factories.push_back(f);
    }
    if (jpeg) {
        factories.push_back("jpegdec");
    }
    if (auto missing = MissingFactories(factories); !missing.empty()) {
        for (const std::string& name : missing) {
            qCDebug(lcVideocap) << "GStreamer element missing:" << name.c_str();
        }
        return false;
    }

    OnStarting();
    auto fail = [this](const char* what) {
        qCDebug(lcVideocap) << "could not" << what << "for" << Name().c_str();
        OnStopped();
        return false;
    };
    std::vector<gst::Element> chain = MakeSource(*mode);
    gst::Element encodedTee;
    if (jpeg) {
        encodedTee = gst::Make("tee");
        chain.push_back(encodedTee);
        chain.push_back(gst::Make("jpegdec"));
    }
    chain.push_back(gst::Make("videoconvert"));
    // Where the work on a frame begins: decoding, else converting.
    const gst::Element firstWork = chain[chain.size() - (jpeg ? 2 : 1)];
    gst::Element raw = gst::Make("capsfilter");
    gst::Element tee = gst::Make("tee");
    gst::Element sink = gst::Make("appsink");
    chain.push_back(raw);
    chain.push_back(tee);
    chain.push_back(sink);
    for (const gst::Element& e : chain) {
        if (!e) {
            return fail("make an element");
        }
    }
    // We keep frames in the layout of QImage::Format_RGB32.
    gst::Caps rawCaps = CapsFromString(kOurLayout);
    g_object_set(raw.get(), "caps", rawCaps.get(), nullptr);
    // Only the newest frame matters here: the sink keeps one and drops the one
    // before, never making the tee (and other branches behind it) wait.
    // Its end is told at once, a frame not taken yet or not.
    g_object_set(sink.get(), "max-buffers", 1u, "drop", TRUE, "sync", FALSE, "emit-signals", FALSE,
                 "enable-last-sample", FALSE, "wait-on-eos", FALSE, nullptr);

    gst::Element pipeline = gst::Sink(gst_pipeline_new(nullptr));
    for (const gst::Element& e : chain) {
        gst_bin_add(GST_BIN(pipeline.get()), e.get());  // the bin takes a reference of its own
    }
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!gst_element_link(chain[i - 1].get(), chain[i].get())) {
            return fail("link the pipeline");
        }
    }

    pipeline_ = pipeline;
    tee_ = tee;
    encodedTee_ = encodedTee;
    sink_ = sink;
    copyFrames_ = FramesHoldDevice(*mode);
    periodUs_ = mode->rate.num > 0 ? mode->rate.PeriodUs() : 100'000;
    // Frames that need decoding or converting are worked on only when the
    // picture may take them; frames that come as they are shown are still
    // made smaller for it only then.
    gate_ = std::make_shared<FrameGate>(periodUs_);
    const bool gated =
        jpeg || CapsForFourcc(mode->fourcc) != std::optional<std::string>(kOurLayout);
    if (gated) {
        AddProbe(firstWork.get(), "sink", GST_PAD_PROBE_TYPE_BUFFER, &GateFrame,
                 GateProbe{gate_, tee.get()});
    }
    AddProbe(sink.get(), "sink",
             GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
             &FrameArrived, SinkProbe{gate_, gated});
    bus_ = gst::Bus::Adopt(gst_element_get_bus(pipeline_.get()));
    watch_ = gst_bus_add_watch(bus_.get(), &Driver::BusWatch, this);

    // Opening a device can take longer than a frame (a camera waking up), so
    // the pipeline starts on a thread of its own, which touches nothing but the
    // pipeline; a failure comes back through the bus like any error.
    starter_ = std::thread([pipeline = pipeline_] {
        if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
            gst_element_post_message(
                pipeline.get(), gst_message_new_application(GST_OBJECT(pipeline.get()),
                                                            gst_structure_new_empty(kStartFailed)));
        }
    });
    problem_ = Problem::None;
    delivered_ = false;
    return true;
}

void Driver::Stop() {
    if (starter_.joinable()) {
        starter_.join();  // the state lock would make us wait for it anyway
    }
    if (watch_) {
        g_source_remove(watch_);
        watch_ = 0;
    }
    latest_ = QImage();
    frameCaps_.Reset();
    latestReduced_ = QImage();
    gate_.reset();
    if (pipeline_) {
        if (gst_element_set_state(pipeline_.get(), GST_STATE_NULL) == GST_STATE_CHANGE_FAILURE) {
            qCDebug(lcVideocap) << Name().c_str() << "did not stop cleanly";
        }
    }
    sink_.Reset();
    encodedTee_.Reset();
    tee_.Reset();
    bus_.Reset();
    pipeline_.Reset();
    OnStopped();
}

void Driver::PollBus() {
    if (!pipeline_) {
        return;
    }
    while (pipeline_) {  // Stop() ends it, the bus let go of with the pipeline
        gst::Message message = gst::Message::Adopt(gst_bus_pop_filtered(
            bus_.get(), GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS | GST_MESSAGE_WARNING |
                                       GST_MESSAGE_APPLICATION)));
        if (!message) {
            break;
        }
        if (!HandleMessage(message.get())) {
            Stop();
        }
    }
}

gboolean Driver::BusWatch(GstBus*, GstMessage* message, gpointer self) {
    auto* driver = static_cast<Driver*>(self);
    if (driver->HandleMessage(message)) {
        return G_SOURCE_CONTINUE;
    }
    driver->watch_ = 0;  // removed by returning false
    driver->Stop();
    return G_SOURCE_REMOVE;
}

bool Driver::HandleMessage(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_WARNING: {
            gst::Error error;
            gst::String debug;
            const bool isError = GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR;
            if (isError) {
                gst_message_parse_error(message, error.Out(), debug.Out());
            } else {
                gst_message_parse_warning(message, error.Out(), debug.Out());
            }
            qCDebug(lcVideocap) << Name().c_str() << (isError ? "stream error:" : "warning:")
                                << gst::MessageOf(error) << gst::TextOf(debug);
            if (!isError) {
                return true;
            }
            break;
        }
        case GST_MESSAGE_EOS:
            qCDebug(lcVideocap) << Name().c_str() << "stream ended";
            break;
        case GST_MESSAGE_APPLICATION:
            if (!gst_message_has_name(message, kStartFailed)) {
                return true;
            }
            qCDebug(lcVideocap) << Name().c_str() << "did not start";
            break;
        default:
            return true;
    }
    // The stream is over (a device gone, say). It stays stopped until the next
    // connection or Resume tries again; the connections counted stay counted.
    problem_ = delivered_ ? Problem::Lost : Problem::Failed;
    return false;
}

QImage Driver::Grab() {
    PollBus();
    if (!sink_) {
        return QImage();
    }
    if (gate_) {
        gate_->Grabbed(g_get_monotonic_time());
    }
    GstAppSink* sink = GST_APP_SINK(sink_.get());
    gst::Sample sample = gst::Sample::Adopt(gst_app_sink_try_pull_sample(sink, 0));
    if (!sample && latest_.isNull()) {
        sample =
            gst::Sample::Adopt(gst_app_sink_try_pull_sample(sink, GstClockTime(periodUs_) * 1000));
    }
    if (sample) {
        const GstBuffer* buffer = gst_sample_get_buffer(sample.get());
        const auto* reduced = buffer ? static_cast<const QImage*>(gst_mini_object_get_qdata(
                                           GST_MINI_OBJECT_CAST(buffer), ReducedQuark()))
                                     : nullptr;
        QImage frame = Wrap(std::move(sample));
        if (!frame.isNull()) {
            latest_ = std::move(frame);
            latestReduced_ = reduced ? *reduced : QImage();
            delivered_ = true;
        }
    }
    return latest_;
}

QImage Driver::Wrap(gst::Sample sample) {
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    GstCaps* caps = gst_sample_get_caps(sample.get());
    if (!buffer || !caps) {
        return QImage();
    }
    if (caps != frameCaps_.get()) {
        frameCaps_.Reset();
        GstVideoInfo info;
        if (!gst_video_info_from_caps(&info, caps) ||
            GST_VIDEO_INFO_FORMAT(&info) != GST_VIDEO_FORMAT_BGRx) {
            return QImage();
        }
        frameLayout_ = {GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info),
                        GST_VIDEO_INFO_PLANE_STRIDE(&info, 0),
                        GST_VIDEO_INFO_PLANE_OFFSET(&info, 0)};
        frameCaps_ = gst::Caps::Ref(caps);
    }
    int stride = frameLayout_.stride;
    gsize offset = frameLayout_.offset;
    if (GstVideoMeta* meta = gst_buffer_get_video_meta(buffer)) {
        stride = meta->stride[0];
        offset = meta->offset[0];
    }
    auto frame = std::make_unique<MappedFrame>();
    if (!gst_buffer_map(buffer, &frame->map, GST_MAP_READ)) {
        return QImage();
    }
    const int width = frameLayout_.width;
    const int height = frameLayout_.height;
    if (width <= 0 || height <= 0 ||
        offset + gsize(stride) * gsize(height - 1) + gsize(width) * 4 > frame->map.size) {
        gst_buffer_unmap(buffer, &frame->map);
        return QImage();
    }
    const uchar* pixels = frame->map.data + offset;
    frame->sample = std::move(sample);
    QImage image(pixels, width, height, stride, QImage::Format_RGB32, &ReleaseFrame,
                 frame.release());
    return copyFrames_ ? image.copy() : image;
}

}  // namespace platform::videocap
