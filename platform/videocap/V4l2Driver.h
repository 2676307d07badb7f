#pragma once

#include <map>

#include "Driver.h"
#include "V4l2.h"

namespace platform::videocap {

// The key a device is kept under (Cameras.h).
std::string V4l2KeyOf(const v4l2::Identity& id);

// A V4L2 video-capture device, streamed through v4l2src.
class V4l2Driver : public Driver {
public:
    explicit V4l2Driver(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    std::string Name() const override;
    std::string Key() const override;
    std::vector<PixelFormat> Formats() override;
    std::vector<Control> Controls() override;
    std::optional<int> ControlValue(std::uint32_t id) override;
    bool SetControl(std::uint32_t id, int value) override;
    gst::Element MakeAudioSource() const override;

protected:
    bool CanOpen() override;
    std::vector<const char*> SourceFactories() const override;
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override;
    bool FramesHoldDevice(const VideoMode& mode) const override;
    void OnStarting() override;
    void OnStopped() override;
    void OnLastDisconnect() override;

private:
    // A handle for controls, kept while connected; a passing one otherwise.
    template <typename F>
    auto WithControlFd(F&& f);

    std::string path_;
    mutable std::string key_;  // of the device first found at the node
    Fd controlFd_;
    std::vector<PixelFormat> formats_;  // what we can stream, found once
    bool started_ = false;
};

}  // namespace platform::videocap
