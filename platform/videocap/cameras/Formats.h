#pragma once

// What a driver can stream and what the user chose (private to the layer).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::videocap {

struct FrameRate {
    int num = 0;  // frames per `den` seconds
    int den = 1;
    double Fps() const { return den ? double(num) / den : 0.0; }
    // Microseconds per frame, for waits; 1 s for a rate of none.
    std::int64_t PeriodUs() const {
        return num > 0 ? std::int64_t(den) * 1'000'000 / num : 1'000'000;
    }
    friend bool operator==(const FrameRate& a, const FrameRate& b) {
        return std::int64_t(a.num) * b.den == std::int64_t(b.num) * a.den;
    }
};

struct FrameSize {
    int width = 0;
    int height = 0;
    std::vector<FrameRate> rates;  // fastest first
};

struct PixelFormat {
    std::uint32_t fourcc = 0;  // V4L2 pixel format code
    std::string description;
    std::vector<FrameSize> sizes;  // smallest first
};

// One way to stream: pixel format, size and rate.
struct VideoMode {
    std::uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
    FrameRate rate;
    friend bool operator==(const VideoMode& a, const VideoMode& b) {
        return a.fourcc == b.fourcc && a.width == b.width && a.height == b.height &&
               a.rate == b.rate;
    }
};

constexpr std::uint32_t Fourcc(char a, char b, char c, char d) {
    return std::uint32_t(std::uint8_t(a)) | (std::uint32_t(std::uint8_t(b)) << 8) |
           (std::uint32_t(std::uint8_t(c)) << 16) | (std::uint32_t(std::uint8_t(d)) << 24);
}
std::string FourccText(std::uint32_t fourcc);

// The GStreamer caps that v4l2src produces for a V4L2 pixel format, e.g.
// "video/x-raw,format=YUY2" or "image/jpeg"; none for formats we do not stream.
std::optional<std::string> CapsForFourcc(std::uint32_t fourcc);
bool IsCompressed(std::uint32_t fourcc);
// The pixel format whose caps CapsForFourcc gives as `caps`, the first one when
// several share them.
std::optional<std::uint32_t> FourccOfCaps(const std::string& caps);

// How much we like streaming a pixel format: cheap raw formats first, then
// compressed ones that need decoding; larger is better, 0 is unusable.
int FourccPreference(std::uint32_t fourcc);

// The mode a driver starts with when the user chose none: the best-liked
// pixel format at the largest size up to 640x480 that keeps at least 15 frames
// a second, at its fastest rate up to 30; none when nothing can be streamed.
std::optional<VideoMode> DefaultMode(const std::vector<PixelFormat>& formats);

// Whether the formats offer `mode`: its pixel format at its size and rate.
bool Offers(const std::vector<PixelFormat>& formats, const VideoMode& mode);

// Common sizes inside a stepwise or continuous size range, for devices that
// offer ranges instead of a list.
std::vector<FrameSize> SizesInRange(int minW, int maxW, int stepW, int minH, int maxH, int stepH);

}  // namespace platform::videocap
