#pragma once

// The kernel's video-capture device interface (private to the layer).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CameraControl.h"
#include "Formats.h"
#include "platform/posix/Fd.h"

namespace platform::v4l2 {

// The node opened for reading and writing, without waiting; closed when the
// handle goes.
Fd Open(const std::string& path);

// True when the node's own capabilities include single-planar video capture
// and streaming.
bool IsVideoCapture(int fd);

enum class Availability { Ready, Missing, NotCapture, Busy };
// Whether the node can stream for us now: it opens, captures video, and no
// other handle owns its buffers. Leaves nothing open.
Availability Probe(const std::string& path);

// The video-capture nodes under /dev, in node order (video0, video1, ..., video10).
std::vector<std::string> CaptureNodes();

// The card name the driver reports ("" when the node does not open).
std::string CardName(const std::string& path);

// What names a device across boots and plugs: its card name and where it sits
// on its bus ("usb-0000:00:14.0-1"), which stay when the node's number changes.
struct Identity {
    std::string card;
    std::string bus;
};
std::optional<Identity> Identify(const std::string& path);

// The pixel formats, sizes and rates the node offers, in the device's order.
std::vector<videocap::PixelFormat> EnumerateFormats(int fd);

// True when both names are the same device node (a link and its target, say).
bool SameDevice(const std::string& a, const std::string& b);

// This process's descriptors open on the device node at `path`.
std::vector<int> DescriptorsOn(const std::string& path);

std::vector<videocap::Control> QueryControls(int fd);
std::optional<int> GetControl(int fd, std::uint32_t id);
bool SetControl(int fd, std::uint32_t id, int value);

}  // namespace platform::v4l2
