#pragma once

// Capture windows: hidden child windows, each bound to at most one capture
// driver, driven by the WM_CAP_* messages sent to them.

#include <cstdint>

#include "CaptureParms.h"
#include "platform/toolkit/Message.h"

namespace platform {

inline constexpr UINT WM_CAP_START = WM_USER;
// lParam: a CapErrorCallback, or 0 to remove it; called with a plain sentence.
// wParam: a word of the caller's, handed back to the callback as `user`.
inline constexpr UINT WM_CAP_SET_CALLBACK_ERRORA = WM_CAP_START + 2;
// lParam: a CapStatusCallback, or 0 to remove it; wParam: as above.
inline constexpr UINT WM_CAP_SET_CALLBACK_STATUSA = WM_CAP_START + 3;
inline constexpr UINT WM_CAP_DRIVER_CONNECT = WM_CAP_START + 10;  // wParam: driver number
inline constexpr UINT WM_CAP_DRIVER_DISCONNECT = WM_CAP_START + 11;
inline constexpr UINT WM_CAP_FILE_SET_CAPTURE_FILEA = WM_CAP_START + 20;  // lParam: const char*
inline constexpr UINT WM_CAP_EDIT_COPY = WM_CAP_START + 30;
inline constexpr UINT WM_CAP_DLG_VIDEOFORMAT = WM_CAP_START + 41;
inline constexpr UINT WM_CAP_DLG_VIDEOSOURCE = WM_CAP_START + 42;
inline constexpr UINT WM_CAP_GRAB_FRAME = WM_CAP_START + 60;
inline constexpr UINT WM_CAP_SEQUENCE = WM_CAP_START + 62;
inline constexpr UINT WM_CAP_SET_SEQUENCE_SETUP =
    WM_CAP_START + 64;  // wParam: size, lParam: record
inline constexpr UINT WM_CAP_GET_SEQUENCE_SETUP =
    WM_CAP_START + 65;  // wParam: size, lParam: record
inline constexpr UINT WM_CAP_STOP = WM_CAP_START + 68;

// The error callback: the window, an error id (0 clears the last error), its
// text, and the word set with the callback (the object that handles it, say).
using CapErrorCallback = LRESULT (*)(Hwnd hwnd, int id, const char* text, void* user);

// Why a window connected to a driver (or waiting for one) has no frames, told
// through the status callback as it changes: the window, one of the ids below,
// a short sentence and the word set with the callback. CAP_STATUS_FRAMES (with
// an empty text) says frames arrive again. While waiting, each
// WM_CAP_GRAB_FRAME tries the camera again once the cameras present changed,
// or (busy, lost) a second after the last try; a camera that comes back
// streams into the same window.
using CapStatusCallback = LRESULT (*)(Hwnd hwnd, int id, const char* text, void* user);
inline constexpr int CAP_STATUS_FRAMES = 0;
inline constexpr int CAP_STATUS_NO_CAMERA = 1;         // no such driver, or its device is absent
inline constexpr int CAP_STATUS_BUSY = 2;              // another program holds the device
inline constexpr int CAP_STATUS_LOST = 3;              // it streamed, then went away
inline constexpr int CAP_STATUS_UNSUPPORTED = 4;       // it offers nothing that can be shown
inline constexpr int CAP_STATUS_NO_PICTURE = 5;        // it opened but sends no frames
inline constexpr int CAP_STATUS_MISSING_ELEMENTS = 6;  // GStreamer plugins it needs are missing
inline constexpr int CAP_STATUS_DAMAGED = 7;           // it sends only buffers that cannot be read

// Makes a capture window: a child of `parent` with the name, style, position,
// size and id given, never shown unless the style says WS_VISIBLE, bound to no
// driver. It goes with its parent. None when `parent` is not a live window.
Hwnd capCreateCaptureWindowA(const char* name, std::uint32_t style, int x, int y, int width,
                             int height, Hwnd parent, int id);

}  // namespace platform
