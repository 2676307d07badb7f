#pragma once

// The layout the picture keeps frames in (private to the layer): four bytes a
// pixel, blue first and the fourth unused, which QImage::Format_RGB32 reads as
// it is, so that a frame shows without a copy.

#include <gst/video/video.h>

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/videocap/cameras/Formats.h"

namespace platform::videocap {

inline constexpr const char* kPictureCaps = "video/x-raw,format=BGRx";
inline constexpr GstVideoFormat kPictureVideoFormat = GST_VIDEO_FORMAT_BGRx;
inline constexpr QImage::Format kPictureImageFormat = QImage::Format_RGB32;

// Whether a source's frames of the pixel format `fourcc` come in that layout
// already, and so pass through the stream untouched.
inline bool InPictureLayout(std::uint32_t fourcc) {
    return CapsForFourcc(fourcc) == std::optional<std::string>(kPictureCaps);
}

}  // namespace platform::videocap
