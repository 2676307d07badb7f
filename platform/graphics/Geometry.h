/*
 * Holds pixel rectangles, points and packed colours as plain values; nothing here checks or
 * reorders what it is given.
 */
#pragma once

#include <cstdint>

namespace platform {

// A rectangle in pixels; right and bottom lie just outside it.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Left 10 and right 30 give 20; swapped edges give a negative width.
    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A colour as 0x00BBGGRR.
using ColorRef = std::uint32_t;
// Red is the lowest byte: Rgb(0x12, 0x34, 0x56) gives 0x00563412.
constexpr ColorRef Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ColorRef(r) | (ColorRef(g) << 8) | (ColorRef(b) << 16);
}
// The cast keeps the low 8 bits alone.
constexpr std::uint8_t RedOf(ColorRef c) {
    return std::uint8_t(c);
}
constexpr std::uint8_t GreenOf(ColorRef c) {
    return std::uint8_t(c >> 8);
}
constexpr std::uint8_t BlueOf(ColorRef c) {
    return std::uint8_t(c >> 16);
}

}  // namespace platform
