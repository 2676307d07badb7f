#pragma once

#include "Driver.h"
#include "platform/videocap/cameras/PipeWireCameras.h"

namespace platform::videocap {

// The key a PipeWire camera is kept under (Cameras.h): its node's name, which
// stays across starts of the daemon, and its description.
std::string PipeWireKeyOf(const PipeWireNode& node);

// A camera that only the desktop's PipeWire offers (no V4L2 device of ours
// stands for it), streamed through pipewiresrc. Its settings are the
// desktop's to make.
class PipeWireDriver : public Driver {
public:
    // The node named `name` (node.name), or described so.
    PipeWireDriver(std::string name, PipeWireCameras* pipewire);

    const std::string& NodeName() const { return name_; }
    std::string Name() const override;
    std::string Key() const override;
    std::vector<PixelFormat> Formats() override;
    std::vector<Control> Controls() override { return {}; }
    std::optional<int> ControlValue(std::uint32_t) override { return std::nullopt; }
    bool SetControl(std::uint32_t, int) override { return false; }
    gst::Element MakeAudioSource() const override;
    bool SettingsByDesktop() const override { return true; }

protected:
    bool CanOpen() override;
    std::vector<const char*> SourceFactories() const override;
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override;
    bool FramesHoldDevice(const VideoMode& mode) const override;
    int StallBoundMs() const override;
    bool StillOffered() override;

private:
    std::optional<PipeWireNode> Find() const;

    std::string name_;
    PipeWireCameras* pipewire_;
    std::optional<PipeWireNode> node_;  // as last seen
    std::vector<PixelFormat> formats_;
};

}  // namespace platform::videocap
