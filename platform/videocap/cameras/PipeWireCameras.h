#pragma once

// The cameras the desktop's PipeWire daemon offers (its Video/Source nodes),
// through GStreamer's PipeWire device provider (private to the layer). Without
// a daemon there are none, and nothing runs. Changes are told on the event
// loop: nodes coming and going, and the daemon starting or stopping.

#include <gst/gst.h>

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Formats.h"
#include "platform/gst/Gst.h"
#include "platform/videocap/BusWatch.h"

namespace platform::videocap {

class DeviceWatch;

struct PipeWireNode {
    std::string name;         // node.name: stays across starts of the daemon
    std::string description;  // node.description, for the user
    std::string serial;       // object.serial: for this start of the daemon only
    std::string v4l2Path;     // the V4L2 device it stands for; empty for none
    gst::Caps caps;           // what it offers
};

// The modes a node's caps offer, in the form a V4L2 device gives them: each
// format once, sizes smallest first, rates fastest first.
std::vector<PixelFormat> FormatsOfCaps(GstCaps* caps);

// The socket a PipeWire client connects to ($PIPEWIRE_REMOTE, else
// pipewire-0, in $XDG_RUNTIME_DIR); empty when it cannot be named.
std::string PipeWireSocket();

// The pipewiresrc elements (the source and its caps) that stream `node` in
// `mode`; null elements when pipewiresrc is not installed. The source talks
// to the daemon on a connection of its own, which goes with the element.
std::vector<gst::Element> MakePipeWireSource(const PipeWireNode& node, const VideoMode& mode);

// Cuts the connection MakePipeWireSource gave `source`, if it is such a
// source: whatever it waits for from the daemon fails at once. False for any
// other element.
bool CutOwnConnection(GstElement* source);

class PipeWireCameras : public QObject {
public:
    // `changed` runs on the event loop when the nodes may have changed.
    explicit PipeWireCameras(std::function<void()> changed);
    ~PipeWireCameras() override;

    // The camera nodes now, in the daemon's order; none while it is not
    // reachable.
    std::vector<PipeWireNode> Nodes();
    // The node that stands for the V4L2 device at `path`.
    std::optional<PipeWireNode> ForDevice(const std::string& path);
    // The node of that name.
    std::optional<PipeWireNode> Named(const std::string& name);
    // Of the nodes `wanted` takes, the one the daemon made last (the highest
    // serial): a node made again under the same name, say, while the one
    // before is still on its way out of the list.
    std::optional<PipeWireNode> Newest(const std::function<bool(const PipeWireNode&)>& wanted);
    // Whether that very node is still listed: of its name and, when it had
    // one, the same serial (a node of that name made again is another one).
    bool Lists(const PipeWireNode& node);

private:
    bool Reachable() const;
    void StartProvider();
    void StopProvider();
    void ForgetProvider();
    void PollBus();

    std::function<void()> changed_;
    GstDeviceProvider* provider_ = nullptr;  // the process's, while listened to
    std::unique_ptr<BusWatch> busWatch_;
    std::unique_ptr<DeviceWatch> socketWatch_;  // the daemon's socket coming and going
};

}  // namespace platform::videocap
