#pragma once

// The program's capture-window operations.

#include <cstdint>

#include "platform/toolkit/Window.h"
#include "platform/videocap/CaptureWindow.h"

// Every capture window the program makes has this name and style: a hidden
// child with a dialog frame.
inline constexpr const char* kCaptureWindowName = "Capture Window";
inline constexpr std::uint32_t kCaptureWindowStyle = platform::WS_CHILD | platform::WS_DLGFRAME;

// The guarded send: the message goes to the capture window only while the
// handle names a live window. Its result is not read.
void capSend(platform::Hwnd hCapWnd, platform::UINT message, platform::WPARAM wParam = 0,
             platform::LPARAM lParam = 0);
