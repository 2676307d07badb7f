#include "JpegFrame.h"

#include <cstring>

namespace platform::videocap {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;

// The frame headers: SOF0-3, 5-7, 9-11, 13-15 (0xC4, 0xC8 and 0xCC are other segments).
bool IsFrameHeader(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, with no length after them.
bool StandsAlone(std::uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Whether the coded data after a scan's header reaches an end-of-image marker.
// Coded data never holds one (a 0xFF byte in it is followed by 0x00 or a
// restart marker), so the first is the image's end; what follows it is the
// buffer's padding or stale bytes, which many cameras and loopback devices
// leave after the picture.
bool EndsTheImage(const std::uint8_t* data, std::size_t size) {
    for (const std::uint8_t* at = data; size >= 2;) {
        const auto* mark = static_cast<const std::uint8_t*>(std::memchr(at, kMarker, size - 1));
        if (!mark) {
            return false;
        }
        if (mark[1] == kEndOfImage) {
            return true;
        }
        size -= std::size_t(mark + 1 - at);
        at = mark + 1;
    }
    return false;
}

}  // namespace

std::optional<JpegSize> WholeJpegSize(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 4 || data[0] != kMarker || data[1] != kStartOfImage) {
        return std::nullopt;
    }
    std::optional<JpegSize> frameSize;
    std::size_t at = 2;
    while (at < size) {
        if (data[at] != kMarker) {
            return std::nullopt;
        }
        while (at < size && data[at] == kMarker) {
            ++at;  // fill bytes
        }
        if (at >= size) {
            return std::nullopt;
        }
        const std::uint8_t marker = data[at++];
        if (StandsAlone(marker)) {
            continue;
        }
        if (marker == kStartOfImage || marker == kEndOfImage || at + 2 > size) {
            return std::nullopt;
        }
        const std::size_t length = std::size_t(data[at]) << 8 | data[at + 1];
        if (length < 2 || at + length > size) {
            return std::nullopt;
        }
        if (IsFrameHeader(marker)) {
            if (length < 8) {
                return std::nullopt;
            }
            const int height = data[at + 3] << 8 | data[at + 4];
            const int width = data[at + 5] << 8 | data[at + 6];
            if (width == 0 || height == 0) {
                return std::nullopt;
            }
            frameSize = JpegSize{width, height};
        }
        if (marker == kStartOfScan) {
            if (!frameSize || !EndsTheImage(data + at + length, size - at - length)) {
                return std::nullopt;
            }
            return frameSize;
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace platform::videocap
