#include "PipeWireCameras.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include "DeviceWatch.h"
#include "V4l2.h"
#include "platform/posix/Fd.h"
#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

constexpr const char* kProvider = "pipewiredeviceprovider";
constexpr const char* kCameraClass = "Video/Source";
// Where a pipewiresrc keeps the connection MakePipeWireSource gave it.
constexpr const char* kOwnConnection = "videocap-own-connection";

// The providers this process started, the newest for the daemon that runs:
// the factory hands out one provider for the process, and starting a started
// one only counts, so each start of the daemon gets a new provider of the
// factory's type, on a connection of its own (pipewire's GStreamer plugin
// shares one connection among all that name none, and that one may be to a
// daemon that ended, where a start waits for good). One left from a daemon
// that ended is never stopped: stopping the PipeWire provider of pipewire
// 0.3.65 after it has seen nodes come and go aborts the process (a double
// free on its thread). It keeps its dead connection and its thread, and stays
// to the process's end, where it must not be finalised under that thread
// either; its descriptor stays open, as the plugin tells connections apart
// by its number.
//
// The provider of pipewire 1.4 may list a node twice (once more when its
// properties change) and, when the node goes, take back only one of the two:
// a node it said was removed stays listed. Its serial is never given again
// while the daemon runs, so what was told removed is left out of the list.
struct Providers {
    std::vector<std::pair<gst::DeviceProvider, Fd>> started;
    bool current = false;        // the newest is for the daemon that runs
    std::set<std::string> gone;  // serials of nodes that newest told removed
};
Providers& TheProviders() {
    static Providers& providers = *new Providers;  // never destroyed: see above
    return providers;
}

std::string Property(const gst::Structure& props, const char* name) {
    const char* value = props ? gst_structure_get_string(props.get(), name) : nullptr;
    return value ? value : "";
}

std::uint64_t SerialNumber(const std::string& serial) {
    std::uint64_t n = 0;
    std::from_chars(serial.data(), serial.data() + serial.size(), n);
    return n;
}

// The rates one caps structure offers: a fraction, a list of them, or a range
// (its ends, and the usual rates between).
std::vector<FrameRate> RatesOf(const GstStructure* s) {
    std::vector<FrameRate> rates;
    const GValue* v = gst_structure_get_value(s, "framerate");
    const auto add = [&rates](const GValue* f) {
        if (G_VALUE_HOLDS(f, GST_TYPE_FRACTION) && gst_value_get_fraction_numerator(f) > 0) {
            rates.push_back({gst_value_get_fraction_numerator(f),
                             std::max(1, gst_value_get_fraction_denominator(f))});
        }
    };
    if (!v) {
        return rates;
    }
    if (GST_VALUE_HOLDS_LIST(v)) {
        for (guint i = 0; i < gst_value_list_get_size(v); ++i) {
            add(gst_value_list_get_value(v, i));
        }
    } else if (GST_VALUE_HOLDS_FRACTION_RANGE(v)) {
        const GValue* lo = gst_value_get_fraction_range_min(v);
        const GValue* hi = gst_value_get_fraction_range_max(v);
        add(hi);
        const FrameRate low{gst_value_get_fraction_numerator(lo),
                            std::max(1, gst_value_get_fraction_denominator(lo))};
        const FrameRate high = rates.empty() ? low : rates.front();
        for (int fps : {60, 30, 25, 15}) {
            if (fps < high.Fps() - 1e-6 && fps > low.Fps() + 1e-6) {
                rates.push_back({fps, 1});
            }
        }
        add(lo);
    } else {
        add(v);
    }
    return rates;
}

// Whole sizes of one caps structure: fixed, or the usual ones in a range.
std::vector<FrameSize> SizesOf(const GstStructure* s) {
    int w = 0, h = 0;
    if (gst_structure_get_int(s, "width", &w) && gst_structure_get_int(s, "height", &h)) {
        return {{w, h, {}}};
    }
    const GValue* wv = gst_structure_get_value(s, "width");
    const GValue* hv = gst_structure_get_value(s, "height");
    if (wv && hv && GST_VALUE_HOLDS_INT_RANGE(wv) && GST_VALUE_HOLDS_INT_RANGE(hv)) {
        return SizesInRange(gst_value_get_int_range_min(wv), gst_value_get_int_range_max(wv),
                            gst_value_get_int_range_step(wv), gst_value_get_int_range_min(hv),
                            gst_value_get_int_range_max(hv), gst_value_get_int_range_step(hv));
    }
    return {};
}

// A connection to the socket at `path`; none when nothing answers there.
Fd Connect(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return Fd();
    }
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd) {
        return fd;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address),
                  socklen_t(sizeof address)) != 0) {
        return Fd();
    }
    return fd;
}

// A new provider, not started, on the connection `fd`; none without the
// plugin.
gst::DeviceProvider NewProvider(const Fd& fd) {
    const auto factory =
        gst::DeviceProviderFactory::Adopt(gst_device_provider_factory_find(kProvider));
    // The factory's own (which loads the plugin) gives the type.
    const auto own =
        factory ? gst::DeviceProvider::Adopt(gst_device_provider_factory_get(factory.get()))
                : gst::DeviceProvider();
    if (!own) {
        return {};
    }
    auto fresh =
        gst::Sink(static_cast<GstDeviceProvider*>(g_object_new(G_OBJECT_TYPE(own.get()), nullptr)));
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(fresh.get()), "fd")) {
        g_object_set(fresh.get(), "fd", fd.get(), nullptr);
    }
    return fresh;
}

}  // namespace

std::vector<PixelFormat> FormatsOfCaps(GstCaps* caps) {
    std::vector<PixelFormat> formats;
    if (!caps) {
        return formats;
    }
    for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
        const GstStructure* s = gst_caps_get_structure(caps, i);
        std::string text = gst_structure_get_name(s);
        const char* format = gst_structure_get_string(s, "format");
        if (text == "video/x-raw") {
            if (!format) {
                continue;  // a format the daemon has no name for
            }
            text += std::string(",format=") + format;
        }
        const std::optional<std::uint32_t> fourcc = FourccOfCaps(text);
        const std::vector<FrameRate> rates = RatesOf(s);
        if (!fourcc || rates.empty()) {
            continue;
        }
        auto f = std::find_if(formats.begin(), formats.end(),
                              [&](const PixelFormat& p) { return p.fourcc == *fourcc; });
        if (f == formats.end()) {
            formats.push_back({*fourcc, format ? format : "Motion-JPEG", {}});
            f = formats.end() - 1;
        }
        for (FrameSize size : SizesOf(s)) {
            auto known = std::find_if(f->sizes.begin(), f->sizes.end(), [&](const FrameSize& k) {
                return k.width == size.width && k.height == size.height;
            });
            if (known == f->sizes.end()) {
                size.rates = rates;
                f->sizes.push_back(std::move(size));
                continue;
            }
            for (const FrameRate& r : rates) {
                if (std::find(known->rates.begin(), known->rates.end(), r) == known->rates.end()) {
                    known->rates.push_back(r);
                }
            }
        }
    }
    for (PixelFormat& f : formats) {
        std::sort(f.sizes.begin(), f.sizes.end(), [](const FrameSize& a, const FrameSize& b) {
            return long(a.width) * a.height < long(b.width) * b.height;
        });
        for (FrameSize& size : f.sizes) {
            std::sort(size.rates.begin(), size.rates.end(),
                      [](const FrameRate& a, const FrameRate& b) { return a.Fps() > b.Fps(); });
        }
    }
    std::erase_if(formats, [](const PixelFormat& f) { return f.sizes.empty(); });
    return formats;
}

std::string PipeWireSocket() {
    const char* remote = std::getenv("PIPEWIRE_REMOTE");
    std::string name = remote && *remote ? remote : "pipewire-0";
    if (name.front() == '/') {
        return name;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        return {};
    }
    return std::string(runtime) + "/" + name;
}

std::vector<gst::Element> MakePipeWireSource(const PipeWireNode& node, const VideoMode& mode) {
    gst::Element src = gst::Make("pipewiresrc");
    gst::Element filter = gst::Make("capsfilter");
    if (!src || !filter) {
        return {src, filter};
    }
    const std::string target = node.serial.empty() ? node.name : node.serial;
    // Stamped with the pipeline's own clock as they come, like v4l2src's
    // frames: the daemon's stamps are on a time line of its own.
    g_object_set(src.get(), "target-object", target.c_str(), "do-timestamp", TRUE, nullptr);
    // Its own connection, rather than the one the plugin shares among all
    // sources that name none: a stream that hangs in its stop can then be
    // cut loose (CutOwnConnection) without touching the others. It stays
    // open as long as the element, longer than the plugin's use of it (the
    // plugin tells its connections apart by the descriptor's number).
    if (Fd connection = Connect(PipeWireSocket())) {
        g_object_set(src.get(), "fd", connection.get(), nullptr);
        g_object_set_data_full(G_OBJECT(src.get()), kOwnConnection,
                               std::make_unique<Fd>(std::move(connection)).release(),
                               [](gpointer fd) { std::unique_ptr<Fd>(static_cast<Fd*>(fd)); });
    }
    // The node and no other: a stream whose camera is gone ends instead of
    // moving to whatever camera the daemon would give it, and one whose node
    // is not there (any more) fails at once instead of being linked to the
    // default camera (WirePlumber 0.5 falls back so unless told not to).
    const auto props = gst::Structure::Adopt(
        gst_structure_new("props", "node.dont-reconnect", G_TYPE_STRING, "true",
                          "node.dont-fallback", G_TYPE_STRING, "true", nullptr));
    g_object_set(src.get(), "stream-properties", props.get(), nullptr);
    // The rate is always asked for: the daemon otherwise takes the first one
    // a node lists, often its slowest.
    const FrameRate rate = mode.rate.num > 0 ? mode.rate : FrameRate{30, 1};
    const std::string caps =
        CapsForFourcc(mode.fourcc).value_or("video/x-raw") +
        ",width=" + std::to_string(mode.width) + ",height=" + std::to_string(mode.height) +
        ",framerate=" + std::to_string(rate.num) + "/" + std::to_string(rate.den);
    gst::Caps c = gst::Caps::Adopt(gst_caps_from_string(caps.c_str()));
    g_object_set(filter.get(), "caps", c.get(), nullptr);
    return {src, filter};
}

bool CutOwnConnection(GstElement* source) {
    if (!source) {
        return false;
    }
    const auto* fd = static_cast<const Fd*>(g_object_get_data(G_OBJECT(source), kOwnConnection));
    return fd && ::shutdown(fd->get(), SHUT_RDWR) == 0;
}

PipeWireCameras::PipeWireCameras(std::function<void()> changed) : changed_(std::move(changed)) {
    const std::string socket = PipeWireSocket();
    if (socket.empty()) {
        return;
    }
    // The daemon starting or stopping makes or takes away its socket.
    const std::size_t slash = socket.rfind('/');
    const std::string folder = socket.substr(0, slash);
    const std::string name = socket.substr(slash + 1);
    socketWatch_ = std::make_unique<DeviceWatch>(
        folder.empty() ? "/" : folder,
        [this] {
            qCDebug(lcVideocap) << "the PipeWire daemon started or stopped";
            ForgetProvider();
            if (changed_) {
                changed_();
            }
        },
        [name](const char* entry) { return name == entry; });
}

PipeWireCameras::~PipeWireCameras() {
    StopProvider();
}

bool PipeWireCameras::Reachable() const {
    return bool(Connect(PipeWireSocket()));
}

void PipeWireCameras::StartProvider() {
    Providers& providers = TheProviders();
    if (!providers.current) {
        Fd connection = Connect(PipeWireSocket());
        gst::DeviceProvider fresh = connection ? NewProvider(connection) : gst::DeviceProvider();
        if (!fresh) {
            qCDebug(lcVideocap) << "no PipeWire device provider (gstreamer1.0-pipewire)";
            return;
        }
        if (!gst_device_provider_start(fresh.get())) {
            qCDebug(lcVideocap) << "the PipeWire device provider did not start";
            return;  // never started: it goes
        }
        providers.started.emplace_back(std::move(fresh), std::move(connection));
        providers.current = true;
        providers.gone.clear();
    }
    provider_ = providers.started.back().first.get();
    qCDebug(lcVideocap) << "listening to PipeWire's cameras at" << PipeWireSocket().c_str();
    busWatch_ = std::make_unique<BusWatch>(gst::Bus::Adopt(gst_device_provider_get_bus(provider_)),
                                           [this] { PollBus(); });
}

void PipeWireCameras::StopProvider() {
    busWatch_.reset();
    provider_ = nullptr;  // the process's stays, see TheProviders
}

void PipeWireCameras::ForgetProvider() {
    StopProvider();
    TheProviders().current = false;  // the daemon's connection went: the next start makes a new one
}

void PipeWireCameras::PollBus() {
    bool changed = false;
    while (busWatch_) {
        gst::Message message = busWatch_->Pop();
        if (!message) {
            break;
        }
        const GstMessageType type = GST_MESSAGE_TYPE(message.get());
        if (type == GST_MESSAGE_DEVICE_ADDED || type == GST_MESSAGE_DEVICE_REMOVED) {
            GstDevice* parsed = nullptr;
            if (type == GST_MESSAGE_DEVICE_ADDED) {
                gst_message_parse_device_added(message.get(), &parsed);
            } else {
                gst_message_parse_device_removed(message.get(), &parsed);
            }
            const gst::Device device = gst::Device::Adopt(parsed);
            if (device && !gst_device_has_classes(device.get(), kCameraClass)) {
                continue;  // a stream of some program: no camera
            }
            if (device) {
                gst::String name;
                *name.Out() = gst_device_get_display_name(device.get());
                const auto props = gst::Structure::Adopt(gst_device_get_properties(device.get()));
                const std::string serial = Property(props, "object.serial");
                qCDebug(lcVideocap)
                    << "PipeWire node" << (type == GST_MESSAGE_DEVICE_ADDED ? "added:" : "removed:")
                    << gst::TextOf(name) << serial.c_str();
                if (type == GST_MESSAGE_DEVICE_REMOVED && !serial.empty()) {
                    TheProviders().gone.insert(serial);
                }
            }
            changed = true;
        }
    }
    if (changed && changed_) {
        changed_();
    }
}

std::vector<PipeWireNode> PipeWireCameras::Nodes() {
    std::vector<PipeWireNode> nodes;
    if (!Reachable()) {
        ForgetProvider();
        return nodes;
    }
    if (!provider_) {
        StartProvider();
        if (!provider_) {
            return nodes;
        }
    }
    const std::set<std::string>& gone = TheProviders().gone;
    std::set<std::string> seen;  // serials listed already
    const auto devices = gst::DeviceList::Adopt(gst_device_provider_get_devices(provider_));
    for (GList* l = devices.get(); l; l = l->next) {
        auto* device = static_cast<GstDevice*>(l->data);
        if (!gst_device_has_classes(device, kCameraClass)) {
            continue;
        }
        const auto props = gst::Structure::Adopt(gst_device_get_properties(device));
        if (Property(props, "media.class") == kCameraClass) {
            PipeWireNode node;
            node.name = Property(props, "node.name");
            node.description = Property(props, "node.description");
            if (node.description.empty()) {
                gst::String display;
                *display.Out() = gst_device_get_display_name(device);
                node.description = gst::TextOf(display);
            }
            node.serial = Property(props, "object.serial");
            node.v4l2Path = Property(props, "api.v4l2.path");
            if (const std::string object = Property(props, "object.path");
                node.v4l2Path.empty() && object.rfind("v4l2:", 0) == 0) {
                node.v4l2Path = object.substr(5);
            }
            if (!node.serial.empty() &&
                (gone.count(node.serial) || !seen.insert(node.serial).second)) {
                continue;  // a node that went, or one listed twice
            }
            node.caps = gst::Caps::Adopt(gst_device_get_caps(device));
            if (!node.name.empty()) {
                nodes.push_back(std::move(node));
            }
        }
    }
    return nodes;
}

std::optional<PipeWireNode> PipeWireCameras::Newest(
    const std::function<bool(const PipeWireNode&)>& wanted) {
    std::optional<PipeWireNode> newest;
    for (PipeWireNode& node : Nodes()) {
        if (wanted(node) && (!newest || SerialNumber(node.serial) > SerialNumber(newest->serial))) {
            newest = std::move(node);
        }
    }
    return newest;
}

std::optional<PipeWireNode> PipeWireCameras::ForDevice(const std::string& path) {
    return Newest([&path](const PipeWireNode& node) {
        return !node.v4l2Path.empty() && v4l2::SameDevice(node.v4l2Path, path);
    });
}

std::optional<PipeWireNode> PipeWireCameras::Named(const std::string& name) {
    return Newest([&name](const PipeWireNode& node) { return node.name == name; });
}

bool PipeWireCameras::Lists(const PipeWireNode& node) {
    const std::vector<PipeWireNode> now = Nodes();
    return std::any_of(now.begin(), now.end(), [&](const PipeWireNode& n) {
        return n.name == node.name && (node.serial.empty() || n.serial == node.serial);
    });
}

}  // namespace platform::videocap
