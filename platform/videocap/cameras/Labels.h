#pragma once

// The labels of the camera list (private to the layer).

#include <vector>

#include "platform/videocap/Cameras.h"

namespace platform::videocap {

// Tells apart the cameras that share a label: each of them gets its node after
// the label, "HD Webcam (/dev/video2)"; the others keep theirs.
void TellLabelsApart(std::vector<Camera>& cameras);

}  // namespace platform::videocap
