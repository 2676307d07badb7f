/*
 * Computes the two headers of a .bmp file from a bitmap's dimensions and depth. The rounded depth
 * fixes the row size and colour-table length in the info header, and the file header's offsets
 * then follow from that info header.
 */
#include "snapshot/BitmapFile.h"

#include <limits>

using namespace platform;

std::uint16_t RoundedDepth(std::uint16_t planes, std::uint16_t bitsPixel) {
    const auto product = std::uint16_t(planes * bitsPixel);
    if (product == 1) {
        return 1;
    }
    if (product <= 4) {
        return 4;
    }
    if (product <= 8) {
        return 8;
    }
    if (product <= 16) {
        return 16;
    }
    if (product <= 24) {
        return 24;
    }
    return 32;
}

BITMAPINFOHEADER InfoHeaderFor(const BITMAP& bm) {
    const std::uint16_t depth = RoundedDepth(bm.bmPlanes, bm.bmBitsPixel);
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = bm.bmPlanes;
    header.biBitCount = bm.bmBitsPixel;
    header.biCompression = BI_RGB;
    // Bits per row taken up to a multiple of 32, in bytes.
    const std::int64_t rowSize =
        ((std::int64_t(header.biWidth) * depth + 31) & ~std::int64_t(31)) / 8;
    // At 24 bits, 10 pixels take 240 bits, padded to 256, so a row is 32 bytes. A negative height
    // makes the product negative, which the check below turns into 0.
    const std::int64_t imageSize = rowSize * header.biHeight;
    header.biSizeImage = imageSize >= 0 && imageSize <= std::numeric_limits<std::int32_t>::max()
                             ? std::uint32_t(imageSize)
                             : 0;
    header.biClrUsed = depth < 24 ? std::uint32_t(1) << depth : 0;
    return header;
}

BITMAPFILEHEADER FileHeaderFor(const BITMAPINFOHEADER& header) {
    // With a 40-byte info header, 8-bit pixels start at 14 + 40 + 4 * 256 = 1078 and 24-bit pixels
    // at 54.
    const std::uint32_t offBits = 14 + header.biSize + 4 * header.biClrUsed;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = offBits + header.biSizeImage;
    file.bfOffBits = offBits;
    return file;
}
