/*
 * Streams a camera looked up by name among PipeWire's nodes, with the node last seen kept in
 * node_. CanOpen looks it up afresh and stores it; MakeSource then builds from it without a check,
 * so it may only follow a CanOpen that succeeded. Formats are read from that node's caps and
 * cached until a CanOpen with no connections clears them.
 */
#include "PipeWireDriver.h"

#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

// No first frame for this long: the node's source is held elsewhere.
constexpr int kStallMs = 5000;

}  // namespace

std::string PipeWireKeyOf(const PipeWireNode& node) {
    return "pipewire:" + node.name + "|" + node.description;
}

PipeWireDriver::PipeWireDriver(std::string name, PipeWireCameras* pipewire)
    : name_(std::move(name)), pipewire_(pipewire) {
    node_ = Find();
    // The caller may have given a description; from here on the node's own name is used.
    if (node_) {
        name_ = node_->name;
    }
}

std::optional<PipeWireNode> PipeWireDriver::Find() const {
    if (!pipewire_) {
        return std::nullopt;
    }
    return pipewire_->Newest([this](const PipeWireNode& node) {
        // Both are compared because name_ may still be a description if no node was there at
        // construction.
        return node.name == name_ || node.description == name_;
    });
}

std::string PipeWireDriver::Name() const {
    return node_ && !node_->description.empty() ? node_->description : name_;
}

std::string PipeWireDriver::Key() const {
    return node_ ? PipeWireKeyOf(*node_) : std::string();
}

std::vector<PixelFormat> PipeWireDriver::Formats() {
    if (formats_.empty()) {
        // While streaming, node_ must stay the node the stream was built from, since StillOffered
        // asks about it.
        if (!Streaming()) {
            if (std::optional<PipeWireNode> now = Find()) {
                node_ = std::move(now);
            }
        }
        if (node_) {
            formats_ = FormatsOfCaps(node_->caps.get());
        }
    }
    return formats_;
}

bool PipeWireDriver::CanOpen() {
    std::optional<PipeWireNode> now = Find();
    if (!now) {
        qCDebug(lcVideocap) << "PipeWire offers no camera" << name_.c_str();
        SetProblem(Problem::Missing);
        return false;
    }
    if (Connections() == 0) {
        formats_.clear();  // another source may stand behind the name now
    }
    // Replaced only on success, so a failed look-up leaves Name and Key the last node seen.
    node_ = std::move(now);
    return true;
}

std::vector<const char*> PipeWireDriver::SourceFactories() const {
    return {"pipewiresrc", "capsfilter"};
}

std::vector<gst::Element> PipeWireDriver::MakeSource(const VideoMode& mode) {
    qCDebug(lcVideocap) << "streaming PipeWire node" << name_.c_str() << node_->serial.c_str();
    return MakePipeWireSource(*node_, mode);
}

int PipeWireDriver::StallBoundMs() const {
    return kStallMs;
}

bool PipeWireDriver::StillOffered() {
    return pipewire_ && node_ && pipewire_->Lists(*node_);
}

}  // namespace platform::videocap
