#pragma once

// The layout of a .bmp file as the snapshot writer lays it down.

#include <cstdint>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Dib.h"

// The depth a bitmap is stored at: planes x bits per pixel, cut to 16 bits,
// rounded up the ladder 1, 4, 8, 16, 24, 32 (0 counts as 4).
std::uint16_t RoundedDepth(std::uint16_t planes, std::uint16_t bitsPixel);

// The header at the start of the header block. biBitCount is the bitmap's own
// bits per pixel; the row size, biSizeImage and biClrUsed follow the rounded
// depth. biSizeImage is 0 when the image would not fit in 2 GiB.
platform::BITMAPINFOHEADER InfoHeaderFor(const platform::BITMAP& bm);

// The file header for a header block as it holds after the pixel fetch.
platform::BITMAPFILEHEADER FileHeaderFor(const platform::BITMAPINFOHEADER& header);
