/*
 * Writes rows of a device bitmap as DIB rows in the layout a caller's header asks for. GetDIBits
 * checks the request, has ImageAtDepth bring the picture to the asked depth, then lets PackRow lay
 * out one row at a time. For depths up to 8, FillColourTable then writes the picture's colours
 * behind the header. The helpers rely on GetDIBits for a valid depth, row number and stride.
 */
#include "Dib.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Depth.h"
#include "Gdi.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Rows are copied as the image holds them in memory, which is the file's byte
// order only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

namespace {

bool IsDibDepth(int bpp) {
    return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
}

// 32-bit pixels with the fourth byte set, whatever the source held there. As
// fast as a plain copy: four pixels at a time.
void CopyOpaque(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    // Unaligned loads and stores let a row start at any address. Of 7 pixels this loop takes 0 to
    // 3 and the next one 4 to 6; without SSE2 that one takes all.
    for (; i + 4 <= pixels; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * i), _mm_or_si128(v, opaque));
    }
#endif
    for (; i < pixels; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, in + 4 * i, 4);
        pixel |= 0xFF000000u;
        std::memcpy(out + 4 * i, &pixel, 4);
    }
}

// One row of `image` (already at depth `bpp`) in DIB layout, fill bytes zeroed.
void PackRow(const QImage& image, int line, int bpp, std::uint8_t* out, std::size_t stride) {
    const int width = image.width();
    const std::uint8_t* in = image.constScanLine(line);
    std::size_t used = 0;
    switch (bpp) {
        case 32:
            used = std::size_t(width) * 4;
            CopyOpaque(in, out, std::size_t(width));
            break;
        case 24:
        case 16:
        case 8:
            used = std::size_t(width) * (bpp / 8);
            std::memcpy(out, in, used);
            break;
        case 4:
            used = (std::size_t(width) + 1) / 2;
            // Pixels are OR-ed in, so the bytes must start at zero. The left pixel of a pair takes
            // the high half; at width 3 the last low half stays zero.
            std::memset(out, 0, used);
            for (int x = 0; x < width; ++x) {
                out[x / 2] |= std::uint8_t((in[x] & 0x0F) << (x % 2 == 0 ? 4 : 0));
            }
            break;
        case 1:
            used = (std::size_t(width) + 7) / 8;
            std::memset(out, 0, used);
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel is the highest bit: x = 9 lands in out[1] at bit 6.
                out[x / 8] |= std::uint8_t((in[x] & 1) << (7 - x % 8));
            }
            break;
    }
    std::memset(out + used, 0, stride - used);
}

void FillColourTable(BITMAPINFO* info, const QImage& image, int bpp) {
    const BITMAPINFOHEADER& header = info->bmiHeader;
    std::uint32_t entries = 1u << bpp;
    if (header.biClrUsed != 0) {
        entries = std::min(entries, header.biClrUsed);
    }
    // The table is found through biSize, not bmiColors, so a header longer than 40 bytes works
    // too. A smaller non-zero biClrUsed limits the entries written.
    auto* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<std::uint8_t*>(info) + header.biSize);
    const QList<QRgb> colours = image.colorTable();
    const std::uint32_t count = std::min<std::uint32_t>(entries, std::uint32_t(colours.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        table[i] = RGBQUAD{std::uint8_t(qBlue(colours[i])), std::uint8_t(qGreen(colours[i])),
                           std::uint8_t(qRed(colours[i])), 0};
    }
}

}  // namespace

int GetDIBits(HDC dc, const HBitmap& bitmap, std::uint32_t startScan, std::uint32_t lines,
              void* bits, BITMAPINFO* info, std::uint32_t usage) {
    if (dc == nullptr || dc->GetSafeHdc() == nullptr || !bitmap || bits == nullptr ||
        info == nullptr || usage != DIB_RGB_COLORS) {
        return 0;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const int width = bitmap.Size().width();
    const int height = bitmap.Size().height();
    if (header.biSize < sizeof(BITMAPINFOHEADER) || header.biCompression != BI_RGB ||
        !IsDibDepth(header.biBitCount) || header.biWidth != width ||
        (header.biHeight != height && header.biHeight != -height) ||
        startScan >= std::uint32_t(height)) {
        return 0;
    }
    const std::uint32_t count = std::min(lines, std::uint32_t(height) - startScan);
    if (count == 0) {
        return 0;
    }
    const int bpp = header.biBitCount;
    const QImage image = detail::ImageAtDepth(bitmap.Image(), bpp);
    if (image.isNull()) {
        return 0;
    }
    // Rows fill whole 32-bit words: 5 pixels of 24 bits give (120 + 31) / 32 = 4 words, 16 bytes,
    // one of them fill.
    const std::size_t stride = (std::size_t(width) * bpp + 31) / 32 * 4;
    const bool bottomUp = header.biHeight > 0;
    auto* out = static_cast<std::uint8_t*>(bits);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t fromEdge = startScan + i;
        const int line = bottomUp ? height - 1 - int(fromEdge) : int(fromEdge);
        PackRow(image, line, bpp, out + i * stride, stride);
    }
    if (bpp <= 8) {
        FillColourTable(info, image, bpp);
    }
    return int(count);
}

}  // namespace platform
