#pragma once

#include <map>

#include "Driver.h"
#include "platform/videocap/cameras/PipeWireCameras.h"
#include "platform/videocap/cameras/V4l2.h"

namespace platform::videocap {

// The key a device is kept under (Cameras.h).
std::string V4l2KeyOf(const v4l2::Identity& id);

// A V4L2 video-capture device, streamed through v4l2src; or, while the
// desktop's PipeWire offers it (given `pipewire`), through PipeWire, so that
// other programs can show it at the same time. Its settings are set on the
// device either way. Every maker passes the registry's `pipewire` (null only
// where no event loop runs): a device found without it would never be shared.
class V4l2Driver : public Driver {
public:
    V4l2Driver(std::string path, PipeWireCameras* pipewire)
        : path_(std::move(path)), pipewire_(pipewire) {}

    const std::string& Path() const { return path_; }
    // A device streamed directly goes through PipeWire once the daemon offers
    // it (its node comes a moment after the device's).
    void FollowPipeWire();
    std::string Name() const override;
    std::string Key() const override;
    std::vector<PixelFormat> Formats() override;
    std::vector<Control> Controls() override;
    std::optional<int> ControlValue(std::uint32_t id) override;
    bool SetControl(std::uint32_t id, int value) override;

protected:
    bool CanOpen() override;
    std::vector<const char*> SourceFactories() const override;
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override;
    bool LendsBuffers() const override { return true; }
    void OnStarting() override;
    void OnStopped() override;
    void OnLastDisconnect() override;
    int StallBoundMs() const override;
    bool StillOffered() override;
    bool NoFirstFrame() override;

private:
    // The daemon's node of the device, unless that very node sent no frame.
    std::optional<PipeWireNode> Offered() const;
    // The PipeWire node the device streams through, looked up afresh while
    // not streaming.
    std::optional<PipeWireNode> Route();

    // A handle for controls, kept while connected; a passing one otherwise.
    template <typename F>
    auto WithControlFd(F&& f);

    std::string path_;
    PipeWireCameras* pipewire_ = nullptr;
    std::optional<PipeWireNode> route_;  // of the stream that runs or starts
    std::optional<PipeWireNode>
        unstreamable_;         // a node that sent no frame though the device was free
    mutable std::string key_;  // of the device first found at the node
    Fd controlFd_;
    std::vector<PixelFormat> formats_;  // what we can stream, found once
    bool started_ = false;
};

}  // namespace platform::videocap
