#include "V4l2Driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

// When v4l2src stops while its device can orphan buffers (any driver on the
// kernel's videobuf2: uvcvideo, vivid), GStreamer 1.22 hands the buffers to
// the kernel and drops one reference too few on its pool: the pool, the
// element it refers to, a duplicate of the device's descriptor and two
// GstPoll socket pairs stay for good, every stop. With this switch, which
// the plugin has read at each stop for as long as it orphans buffers, it
// drains instead: the pool waits for its buffers to come back, which they do
// as the pipeline goes to NULL, and all of it is freed. It is set here, while
// the program is loaded and no thread runs yet, so that no thread reads the
// environment meanwhile. A value the user set is kept.
[[maybe_unused]] const bool kDrainOnStop = ::setenv("GST_V4L2_FORCE_DRAIN", "1", 0) == 0;

// Through PipeWire, no first frame for this long means the device is held
// elsewhere: the daemon waits for it without a word.
constexpr int kPipeWireStallMs = 5000;

// Whether a program other than this one and the camera service has the
// device open; false where other programs cannot be looked at.
bool OpenElsewhere(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string self = std::to_string(::getpid());
    for (const fs::directory_entry& process : fs::directory_iterator("/proc", ec)) {
        const std::string pid = process.path().filename().string();
        if (pid == self || pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::error_code fdEc;
        for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", fdEc)) {
            std::error_code linkEc;
            const fs::path target = fs::read_symlink(fd.path(), linkEc);
            if (linkEc || target.string().rfind("/dev/", 0) != 0 ||
                !v4l2::SameDevice(target.string(), path)) {
                continue;
            }
            std::string comm;
            std::getline(std::ifstream(process.path() / "comm"), comm);
            if (comm != "pipewire" && comm != "wireplumber") {
                qCDebug(lcVideocap) << path.c_str() << "is open in" << comm.c_str() << pid.c_str();
                return true;
            }
        }
    }
    return false;
}

}  // namespace

template <typename F>
auto V4l2Driver::WithControlFd(F&& f) {
    if (Connections() > 0) {
        if (!controlFd_) {
            controlFd_ = v4l2::Open(path_);
        }
        return f(controlFd_.get());
    }
    Fd fd = v4l2::Open(path_);
    return f(fd.get());
}

std::string V4l2Driver::Name() const {
    std::string card = v4l2::CardName(path_);
    return card.empty() ? path_ : card;
}

std::string V4l2KeyOf(const v4l2::Identity& id) {
    return "v4l2:" + id.bus + "|" + id.card;
}

std::string V4l2Driver::Key() const {
    if (key_.empty()) {
        if (std::optional<v4l2::Identity> id = v4l2::Identify(path_)) {
            key_ = V4l2KeyOf(*id);
        }
    }
    return key_;
}

std::optional<PipeWireNode> V4l2Driver::Route() {
    if (Streaming() || !pipewire_ || MissingFactories({"pipewiresrc"}).size() > 0) {
        return Streaming() ? route_ : std::nullopt;
    }
    return pipewire_->ForDevice(path_);
}

void V4l2Driver::FollowPipeWire() {
    if (!Streaming() || route_ || !pipewire_ || !MissingFactories({"pipewiresrc"}).empty() ||
        !pipewire_->ForDevice(path_)) {
        return;
    }
    qCDebug(lcVideocap) << path_.c_str() << "is offered by PipeWire now";
    Reopen();
}

int V4l2Driver::StallBoundMs() const {
    return route_ ? kPipeWireStallMs : 0;
}

bool V4l2Driver::StillOffered() {
    // Read directly, the device tells of its own end (the stream errors).
    return !route_ || !pipewire_ || pipewire_->Lists(*route_);
}

std::vector<PixelFormat> V4l2Driver::Formats() {
    if (formats_.empty()) {
        if (const std::optional<PipeWireNode> node = Route()) {
            // What the daemon offers of the device.
            formats_ = FormatsOfCaps(node->caps.get());
            return formats_;
        }
        WithControlFd([this](int fd) {
            if (fd < 0 || !v4l2::IsVideoCapture(fd)) {
                return 0;
            }
            for (PixelFormat& f : v4l2::EnumerateFormats(fd)) {
                if (CapsForFourcc(f.fourcc) && !f.sizes.empty()) {
                    formats_.push_back(std::move(f));
                }
            }
            return 0;
        });
    }
    return formats_;
}

std::vector<Control> V4l2Driver::Controls() {
    return WithControlFd(
        [](int fd) { return fd < 0 ? std::vector<Control>() : v4l2::QueryControls(fd); });
}

std::optional<int> V4l2Driver::ControlValue(std::uint32_t id) {
    return WithControlFd([id](int fd) { return fd < 0 ? std::nullopt : v4l2::GetControl(fd, id); });
}

bool V4l2Driver::SetControl(std::uint32_t id, int value) {
    return WithControlFd(
        [id, value](int fd) { return fd >= 0 && v4l2::SetControl(fd, id, value); });
}

gst::Element V4l2Driver::MakeAudioSource() const {
    return gst::Make("autoaudiosrc");
}

bool V4l2Driver::CanOpen() {
    if (Connections() == 0) {
        formats_.clear();  // a device may offer others after a replug
    }
    route_ = Route();
    switch (v4l2::Probe(path_)) {
        case v4l2::Availability::Ready:
            break;
        case v4l2::Availability::Missing:
            SetProblem(Problem::Missing);
            return false;
        case v4l2::Availability::Busy:
            // Through PipeWire a device the daemon streams for others is
            // shared; one that another program holds directly is not.
            if (route_ && !OpenElsewhere(path_)) {
                break;
            }
            SetProblem(Problem::Busy);
            return false;
        case v4l2::Availability::NotCapture:
            SetProblem(Problem::Missing);  // a node, but no camera
            return false;
    }
    // Another camera plugged in under this node is not this driver's.
    const std::optional<v4l2::Identity> id = v4l2::Identify(path_);
    if (!key_.empty() && id && V4l2KeyOf(*id) != key_) {
        qCDebug(lcVideocap) << path_.c_str() << "is another device now:" << id->card.c_str();
        SetProblem(Problem::Missing);
        return false;
    }
    return true;
}

std::vector<const char*> V4l2Driver::SourceFactories() const {
    if (route_) {
        return {"pipewiresrc", "capsfilter"};
    }
    return {"v4l2src", "capsfilter"};
}

std::vector<gst::Element> V4l2Driver::MakeSource(const VideoMode& mode) {
    if (route_) {
        qCDebug(lcVideocap) << path_.c_str() << "streams through PipeWire node"
                            << route_->name.c_str();
        return MakePipeWireSource(*route_, mode);
    }
    qCDebug(lcVideocap) << path_.c_str() << "streams directly";
    gst::Element src = gst::Make("v4l2src");
    gst::Element filter = gst::Make("capsfilter");
    if (!src || !filter) {
        return {src, filter};
    }
    g_object_set(src.get(), "device", path_.c_str(), nullptr);
    std::string caps = CapsForFourcc(mode.fourcc).value_or("video/x-raw");
    caps += ",width=" + std::to_string(mode.width) + ",height=" + std::to_string(mode.height);
    if (mode.rate.num > 0) {
        caps += ",framerate=" + std::to_string(mode.rate.num) + "/" + std::to_string(mode.rate.den);
    }
    gst::Caps c = gst::Caps::Adopt(gst_caps_from_string(caps.c_str()));
    g_object_set(filter.get(), "caps", c.get(), nullptr);
    return {src, filter};
}

bool V4l2Driver::FramesHoldDevice(const VideoMode& mode) const {
    // Frames already in our layout pass through untouched, in the device's
    // (or the daemon's) buffers.
    return CapsForFourcc(mode.fourcc) == std::optional<std::string>("video/x-raw,format=BGRx");
}

void V4l2Driver::OnStarting() {
    started_ = true;
}

void V4l2Driver::OnStopped() {
    if (!std::exchange(started_, false)) {
        return;
    }
    if (std::exchange(route_, std::nullopt)) {
        controlFd_ = Fd();
        return;  // the daemon, not this process, had the device open to stream
    }
    // A device that went away comes back only once every handle on it is
    // closed; settings open one again when needed.
    controlFd_ = Fd();
    if (const std::vector<int> left = v4l2::DescriptorsOn(path_); !left.empty()) {
        qCDebug(lcVideocap) << "the stream left" << left.size() << "descriptors on"
                            << path_.c_str();
    }
}

void V4l2Driver::OnLastDisconnect() {
    controlFd_ = Fd();
}

}  // namespace platform::videocap
