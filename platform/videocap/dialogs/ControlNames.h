#pragma once

// The names the source dialog shows for a camera's settings (private to the
// layer). V4L2's standard controls are known by their id and shown in the
// user's language; a name a driver makes up, and any name the language has
// no word of its own for, is shown as the driver gives it.

#include <string>

#include "platform/videocap/cameras/CameraControl.h"

namespace platform::videocap {

std::string ShownName(const Control& c);
// The text of the menu entry `value` of `c`, `text` being the driver's.
std::string ShownItem(const Control& c, int value, const std::string& text);

}  // namespace platform::videocap
