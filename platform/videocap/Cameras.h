#pragma once

// The cameras of this machine, and which of them capture driver 0 is. Driver
// 0 follows the choice at once, for every capture window connected to it, and
// cameras plugged in or pulled out are followed while the event loop runs.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::videocap {

struct Camera {
    std::string key;    // names it across boots: "test", "v4l2:<bus>|<card>" or
                        // "pipewire:<node name>|<description>"
    std::string label;  // for the user: the card name, with the node when two share one
    std::string node;   // the device node; empty for the test picture
};

inline constexpr const char* kTestPictureKey = "test";

// The video-capture devices present, in node order, then the test picture.
std::vector<Camera> Cameras();

// The camera behind driver 0 ("" when there is none).
std::string ChosenCamera();

// Makes the camera with this key driver 0 for the rest of the process and
// keeps the choice for the next run. False when no such camera is present.
bool ChooseCamera(const std::string& key);

// Where choices are kept between runs (an INI file; its folder is made when
// needed), read afresh from now on. Without it nothing is kept. Call before
// the first capture window connects.
void KeepChoicesIn(const std::string& file);

// The source driver 0 stands for, set before the first capture window
// connects: "test" for the test pattern, or a device node, which stays driver
// 0 even while absent or busy. Empty (the default) leaves driver 0 to the
// choices kept.
void SetFirstDriverSource(std::string source);

// Counts changes of the cameras present or chosen; a capture window waiting
// for its camera tries again when it moves.
std::uint64_t CamerasChanged();

// Runs `changed` on the event loop after the cameras present may have changed
// (a device plugged in or pulled out, a PipeWire camera coming or going), for
// as long as it lives.
class CamerasWatch {
public:
    explicit CamerasWatch(std::function<void()> changed);
    ~CamerasWatch();
    CamerasWatch(const CamerasWatch&) = delete;
    CamerasWatch& operator=(const CamerasWatch&) = delete;

private:
    std::uint64_t id_;
};

}  // namespace platform::videocap
