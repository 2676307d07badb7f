#pragma once

// Device-independent bitmap records, laid out as in a .bmp file, and the pixel
// fetch that turns a device bitmap into DIB rows.

#include <cstdint>

#include "Bitmap.h"

namespace platform {

class DC;
using HDC = DC*;

#pragma pack(push, 1)
struct BITMAPFILEHEADER {
    std::uint16_t bfType;
    std::uint32_t bfSize;
    std::uint16_t bfReserved1;
    std::uint16_t bfReserved2;
    std::uint32_t bfOffBits;
};

struct BITMAPINFOHEADER {
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight;
    std::uint16_t biPlanes;
    std::uint16_t biBitCount;
    std::uint32_t biCompression;
    std::uint32_t biSizeImage;
    std::int32_t biXPelsPerMeter;
    std::int32_t biYPelsPerMeter;
    std::uint32_t biClrUsed;
    std::uint32_t biClrImportant;
};

struct RGBQUAD {
    std::uint8_t rgbBlue;
    std::uint8_t rgbGreen;
    std::uint8_t rgbRed;
    std::uint8_t rgbReserved;
};

// The header followed by its colour table (as many entries as the block holds).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
#pragma pack(pop)

static_assert(sizeof(BITMAPFILEHEADER) == 14);
static_assert(sizeof(BITMAPINFOHEADER) == 40);
static_assert(sizeof(RGBQUAD) == 4);

inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t DIB_RGB_COLORS = 0;

// Copies `lines` rows of `bitmap`, from row `startScan` counted from the bottom,
// into `bits` in the layout that info->bmiHeader asks for: biBitCount bits per
// pixel (1, 4, 8, 16 as 5-5-5, 24 or 32), BI_RGB, bottom row first, each row
// filled out to a multiple of 4 bytes (fill bytes zero). The unused fourth
// byte of a 32-bit pixel is 0xFF, so that readers that take it for alpha still
// see an opaque picture. For depths up to 8 it also fills the colour table
// after the header with the bitmap's colours (blue, green, red).
// Returns the number of rows copied, 0 on failure.
int GetDIBits(HDC dc, const HBitmap& bitmap, std::uint32_t startScan, std::uint32_t lines,
              void* bits, BITMAPINFO* info, std::uint32_t usage);

}  // namespace platform
