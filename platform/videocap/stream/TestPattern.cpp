/*
 * Generates a live synthetic picture with videotestsrc, a capsfilter and videobalance, plus a sine
 * tone for sound, and lets three settings change the picture. The settings live in a map that the
 * constructor fills with defaults, so they can be read and set with no stream. SetControl stores a
 * value, then Apply pushes the whole map into whichever elements exist. MakeSource calls the same
 * Apply on fresh elements, so a new stream starts with the settings last chosen.
 */
#include "TestPattern.h"

#include <algorithm>
#include <array>

namespace platform::videocap {

namespace {

struct Pattern {
    const char* text;
    const char* nick;  // videotestsrc's name for it
};
// A row's position is the value of the Pattern setting: the menu numbers its items by it and Apply
// indexes with it, so reordering rows changes what each value selects.
constexpr std::array<Pattern, 7> kPatterns{{{"Moving ball", "ball"},
                                            {"Colour bars", "smpte"},
                                            {"Snow", "snow"},
                                            {"Checkers", "checkers-8"},
                                            {"Pinwheel", "pinwheel"},
                                            {"Gradient", "gradient"},
                                            {"Colours", "colors"}}};
// Pixels per frame the picture scrolls by.
constexpr std::array<std::pair<const char*, int>, 3> kMotions{
    {{"Still", 0}, {"Scroll left", 4}, {"Scroll right", -4}}};

// A range passed here must contain 0, since the constructor stores the default without clamping
// it.
Control Setting(std::uint32_t id, Control::Kind kind, const char* name, int minimum, int maximum) {
    Control c;
    c.id = id;
    c.kind = kind;
    c.name = name;
    c.minimum = minimum;
    c.maximum = maximum;
    return c;  // every default is 0
}

}  // namespace

TestPatternDriver::TestPatternDriver() {
    for (const Control& c : Controls()) {
        values_[c.id] = c.defaultValue;
    }
}

std::vector<PixelFormat> TestPatternDriver::Formats() {
    const std::vector<FrameRate> rates{{60, 1}, {30, 1}, {25, 1}, {15, 1}};
    PixelFormat f{Fourcc('X', 'R', '2', '4'), "32-bit RGB", {}};
    for (auto [w, h] : {std::pair{320, 240}, {640, 480}, {1280, 720}, {1920, 1080}}) {
        f.sizes.push_back({w, h, rates});
    }
    return {f};
}

std::vector<Control> TestPatternDriver::Controls() {
    Control pattern =
        Setting(kPattern, Control::Kind::Menu, "Pattern", 0, int(kPatterns.size()) - 1);
    for (int i = 0; i < int(kPatterns.size()); ++i) {
        pattern.items.emplace_back(i, kPatterns[std::size_t(i)].text);
    }
    Control brightness = Setting(kBrightness, Control::Kind::Integer, "Brightness", -100, 100);
    Control motion = Setting(kMotion, Control::Kind::Menu, "Motion", 0, int(kMotions.size()) - 1);
    for (int i = 0; i < int(kMotions.size()); ++i) {
        motion.items.emplace_back(i, kMotions[std::size_t(i)].first);
    }
    return {pattern, brightness, motion};
}

std::optional<int> TestPatternDriver::ControlValue(std::uint32_t id) {
    auto it = values_.find(id);
    return it == values_.end() ? std::nullopt : std::optional<int>(it->second);
}

bool TestPatternDriver::SetControl(std::uint32_t id, int value) {
    for (const Control& c : Controls()) {
        if (c.id == id) {
            // The clamp keeps Apply's array lookups in range: a Pattern of 9 becomes 6, the last
            // row, and a Motion of -1 becomes 0.
            values_[id] = std::clamp(value, c.minimum, c.maximum);
            Apply();
            return true;
        }
    }
    return false;
}

gst::Element TestPatternDriver::MakeAudioSource() const {
    gst::Element tone = gst::Make("audiotestsrc");
    if (tone) {
        gst_util_set_object_arg(G_OBJECT(tone.get()), "wave", "sine");
        g_object_set(tone.get(), "is-live", TRUE, "freq", 440.0, "volume", 0.3, nullptr);
    }
    return tone;
}

std::vector<const char*> TestPatternDriver::SourceFactories() const {
    return {"videotestsrc", "capsfilter", "videobalance"};
}

std::vector<gst::Element> TestPatternDriver::MakeSource(const VideoMode& mode) {
    source_ = gst::Make("videotestsrc");
    gst::Element filter = gst::Make("capsfilter");
    balance_ = gst::Make("videobalance");
    if (!source_ || !filter || !balance_) {
        // The list goes back with a null in it, before any property is set on an element that was
        // not made.
        return {source_, filter, balance_};
    }
    g_object_set(source_.get(), "is-live", TRUE, nullptr);
    // The format is fixed, as Formats offers no other; 640x480 at 30/1 gives
    // width=640,height=480,framerate=30/1.
    std::string caps = "video/x-raw,format=BGRx,width=" + std::to_string(mode.width) +
                       ",height=" + std::to_string(mode.height) +
                       ",framerate=" + std::to_string(mode.rate.num) + "/" +
                       std::to_string(mode.rate.den);
    gst::Caps c = gst::Caps::Adopt(gst_caps_from_string(caps.c_str()));
    g_object_set(filter.get(), "caps", c.get(), nullptr);
    // Comes after both members are assigned, as Apply skips a null element and the stream would
    // start with the elements' own defaults.
    Apply();
    return {source_, filter, balance_};
}

void TestPatternDriver::OnStopped() {
    source_.Reset();
    balance_.Reset();
}

void TestPatternDriver::Apply() {
    if (source_) {
        const auto pattern = std::size_t(values_[kPattern]);
        gst_util_set_object_arg(G_OBJECT(source_.get()), "pattern", kPatterns[pattern].nick);
        g_object_set(source_.get(), "horizontal-speed",
                     kMotions[std::size_t(values_[kMotion])].second, nullptr);
    }
    if (balance_) {
        // Maps -100..100 to -1.0..1.0, so 25 gives 0.25; dividing by 100 as an integer would lose
        // the fraction.
        g_object_set(balance_.get(), "brightness", values_[kBrightness] / 100.0, nullptr);
    }
}

}  // namespace platform::videocap
