/*
 * Declares a driver whose picture the program generates itself, so opening it depends on no
 * device. Settings outlast a stream, while the element handles are set by MakeSource and dropped
 * by OnStopped.
 */
#pragma once

#include <map>

#include "Driver.h"

namespace platform::videocap {

// The built-in camera: a moving test picture, with a test tone as its microphone.
class TestPatternDriver : public Driver {
public:
    // Our own setting ids.
    static constexpr std::uint32_t kPattern = 1;
    static constexpr std::uint32_t kBrightness = 2;
    static constexpr std::uint32_t kMotion = 3;

    TestPatternDriver();

    std::string Name() const override { return "Test picture"; }
    std::string Key() const override { return "test"; }
    std::vector<PixelFormat> Formats() override;
    std::vector<Control> Controls() override;
    std::optional<int> ControlValue(std::uint32_t id) override;
    bool SetControl(std::uint32_t id, int value) override;
    gst::Element MakeAudioSource() const override;

protected:
    bool CanOpen() override { return true; }
    std::vector<const char*> SourceFactories() const override;
    std::vector<gst::Element> MakeSource(const VideoMode& mode) override;
    void OnStopped() override;

private:
    void Apply();

    // Current value by setting id, within its range; filled at construction, so Apply finds each
    // id it looks up.
    std::map<std::uint32_t, int> values_;
    // Null until MakeSource runs; a setting changed then is only stored.
    gst::Element source_;
    gst::Element balance_;
};

}  // namespace platform::videocap
