/*
 * Fetches device bitmaps into device-independent blocks with GetDIBits and compares them, pixel by
 * pixel, with the images they were made from. The Dib helper builds the header and buffers for a
 * size and depth, Fetch fills them through a memory context, and Pixel decodes the result
 * independently of the code under test. Rows in a block normally run from the bottom of the
 * picture up, so the tests turn the row number round before comparing. The remaining tests cover
 * refused requests, the description GetObject gives, and how long a bitmap's picture lasts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Dib.h"
#include "platform/graphics/Gdi.h"
#include "tests/common/TestPicture.h"

using namespace platform;

namespace {

// A memory context, as the pixel fetch asks for one.
struct MemoryDC : DC {
    MemoryDC() { CreateCompatibleDC(nullptr); }
};

// A DIB block: header, a colour table of 2^bpp entries for bpp <= 8, and rows.
struct Dib {
    // Header and colour table share one buffer, because BITMAPINFO expects the table right behind
    // the header.
    std::vector<std::uint8_t> info;
    std::vector<std::uint8_t> bits;
    std::size_t stride = 0;
    int bpp = 0;
    int lines = 0;

    Dib(int width, int height, int bitCount) : bpp(bitCount) {
        // 4 bits give 16 entries; above 8 bits the pixels hold their colours themselves and there
        // is no table.
        const std::size_t colours = bitCount <= 8 ? std::size_t(1) << bitCount : 0;
        info.assign(sizeof(BITMAPINFOHEADER) + 4 * colours, 0);
        BITMAPINFOHEADER& header = Header();
        header.biSize = sizeof(BITMAPINFOHEADER);
        header.biWidth = width;
        header.biHeight = height;
        header.biPlanes = 1;
        header.biBitCount = std::uint16_t(bitCount);
        header.biCompression = BI_RGB;
        header.biClrUsed = std::uint32_t(colours);
        // Rows are padded to 32 bits. 33 pixels at 1 bit give (33 + 31) / 32 * 4 = 8 bytes, and at
        // 24 bits (792 + 31) / 32 * 4 = 100.
        stride = (std::size_t(width) * bitCount + 31) / 32 * 4;
        // The filler is neither 0 nor 0xFF, so bytes that a fetch fails to write stand out. A
        // negative height means top-down rows, not a smaller buffer.
        bits.assign(stride * std::size_t(height < 0 ? -height : height), 0xAB);
    }
    // Points into info, so it is valid only while that vector is not resized.
    BITMAPINFOHEADER& Header() { return *reinterpret_cast<BITMAPINFOHEADER*>(info.data()); }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(info.data()); }
    RGBQUAD Colour(std::size_t i) const {
        RGBQUAD q;
        std::memcpy(&q, info.data() + sizeof(BITMAPINFOHEADER) + 4 * i, 4);
        return q;
    }
    // A count of 0 asks for all the lines. The buffer is sized for the full height, which bounds
    // what a fetch may write.
    int Fetch(const HBitmap& bitmap, std::uint32_t start = 0, std::uint32_t count = 0) {
        MemoryDC dc;
        const std::uint32_t all = std::uint32_t(std::abs(Header().biHeight));
        lines =
            GetDIBits(&dc, bitmap, start, count ? count : all, bits.data(), Info(), DIB_RGB_COLORS);
        return lines;
    }
    // The colour of pixel x in DIB row `row` (row 0 is the first in memory).
    QRgb Pixel(int row, int x) const {
        const std::uint8_t* p = bits.data() + std::size_t(row) * stride;
        switch (bpp) {
            case 32:
            case 24:
                // Bytes lie in memory as blue, green, red, so red is at offset 2.
                return qRgb(p[x * (bpp / 8) + 2], p[x * (bpp / 8) + 1], p[x * (bpp / 8)]);
            case 16: {
                const unsigned v = p[2 * x] | (p[2 * x + 1] << 8);
                // Five bits for each channel, with red on top. They are moved up without filling
                // the low bits, so a full 31 reads as 248.
                return qRgb(((v >> 10) & 31) << 3, ((v >> 5) & 31) << 3, (v & 31) << 3);
            }
            default: {
                const int perByte = 8 / bpp;
                // The leftmost pixel is in the highest bits. At 4 bits, x 0 gives shift 4 and x 1
                // gives shift 0; at 1 bit, x 0 gives shift 7.
                const int shift = 8 - bpp * (x % perByte + 1);
                const RGBQUAD q = Colour((p[x / perByte] >> shift) & ((1 << bpp) - 1));
                return qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
            }
        }
    }
    // Bytes that hold pixels, rounded up: 33 pixels at 1 bit use 5 of the row's 8, which leaves 3
    // fill bytes.
    std::size_t UsedBytes(int width) const { return (std::size_t(width) * bpp + 7) / 8; }
};

// The colour the DIB should hold for a source colour: 16 bits keep five of each.
QRgb AtDepth(QRgb colour, int bpp) {
    // Clears the low three bits of each channel, 255 becoming 248, to match what Pixel returns for
    // 16 bits; alpha is kept.
    return bpp == 16 ? colour & 0xFFF8F8F8u : colour;
}

TEST(GetDIBits, CopiesEveryDepthBottomUpWithFilledRowsAndColourTable) {
    constexpr int kWidth = 33;  // leaves fill bytes at every depth but 32
    constexpr int kHeight = 3;
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bpp);
        const QImage picture = TestPicture(bpp, kWidth, kHeight);
        const HBitmap bitmap = HBitmap::FromImage(picture, bpp);
        ASSERT_EQ(bitmap.BitsPerPixel(), bpp);
        Dib dib(kWidth, kHeight, bpp);
        ASSERT_EQ(dib.Fetch(bitmap), kHeight);

        EXPECT_EQ(dib.stride % 4, 0u);
        for (int row = 0; row < kHeight; ++row) {
            const int line = kHeight - 1 - row;
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(dib.Pixel(row, x), AtDepth(picture.pixel(x, line), bpp))
                    << "row " << row << " x " << x;
            }
            for (std::size_t i = dib.UsedBytes(kWidth); i < dib.stride; ++i) {
                // The buffer began as 0xAB, so a zero here was written by the fetch.
                EXPECT_EQ(dib.bits[row * dib.stride + i], 0) << "fill byte " << i;
            }
            if (bpp == 32) {
                for (int x = 0; x < kWidth; ++x) {
                    EXPECT_EQ(dib.bits[row * dib.stride + 4 * x + 3], 0xFF);
                }
            }
        }
        if (bpp <= 8) {
            for (int i = 0; i < (1 << bpp); ++i) {
                const RGBQUAD q = dib.Colour(std::size_t(i));
                const QRgb c = picture.color(i);
                // The table must keep the picture's own order, not just its set of colours.
                EXPECT_EQ(qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue), c) << "entry " << i;
                EXPECT_EQ(q.rgbReserved, 0);
            }
        }
    }
}

TEST(GetDIBits, ConvertsAnyDeviceDepthToTheAskedOne) {
    // Colours that every depth holds (5-5-5 keeps the top five bits of each).
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 255), qRgb(255, 255, 0)};
    auto make = [&](QImage::Format format) {
        QImage image(7, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 7; ++x) {
                image.setPixel(x, y, colours[(x + y) % 3]);
            }
        }
        // The pattern is drawn in full colour first and converted afterwards, so each format
        // starts from the same three colours.
        return image.convertToFormat(format);
    };
    struct Case {
        QImage::Format from;
        int to;
    };
    const Case cases[] = {
        {QImage::Format_RGB32, 24},  {QImage::Format_RGB32, 16},    {QImage::Format_RGB32, 8},
        {QImage::Format_RGB32, 4},   {QImage::Format_RGB16, 16},    {QImage::Format_RGB16, 32},
        {QImage::Format_RGB888, 32}, {QImage::Format_Indexed8, 24}, {QImage::Format_RGB555, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.from << " to " << c.to);
        const QImage source = make(c.from);
        const HBitmap bitmap = HBitmap::FromImage(source);
        Dib dib(7, 2, c.to);
        ASSERT_EQ(dib.Fetch(bitmap), 2);
        for (int row = 0; row < 2; ++row) {
            for (int x = 0; x < 7; ++x) {
                EXPECT_EQ(dib.Pixel(row, x), AtDepth(colours[(x + 1 - row) % 3], c.to))
                    << row << "," << x;
            }
        }
    }
}

TEST(GetDIBits, ReducesManyColoursToWhatTheDepthHolds) {
    QImage photo(64, 4, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 4; ++y) {
            // Gives 256 different colours, far more than the 16 or 2 entries of the tables asked
            // for below.
            photo.setPixel(x, y, qRgb(x * 4, y * 60, 255 - x * 4));
        }
    }
    photo.setPixel(0, 3, qRgb(255, 0, 0));  // bottom row, first pixel
    photo.setPixel(1, 3, qRgb(255, 255, 255));
    photo.setPixel(2, 3, qRgb(0, 0, 0));
    const HBitmap bitmap = HBitmap::FromImage(photo);

    Dib four(64, 4, 4);
    ASSERT_EQ(four.Fetch(bitmap), 4);
    // The three pixels set by hand must survive exactly, even though the gradient competes for the
    // 16 entries.
    EXPECT_EQ(four.Pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(four.Pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(four.Pixel(0, 2), qRgb(0, 0, 0));

    Dib one(64, 4, 1);
    ASSERT_EQ(one.Fetch(bitmap), 4);
    EXPECT_EQ(one.Pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(one.Pixel(0, 2), qRgb(0, 0, 0));
    for (int x = 0; x < 64; ++x) {
        const QRgb c = one.Pixel(1, x);
        EXPECT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x;
    }
}

TEST(GetDIBits, Sets32BitPixelsOpaqueWhateverTheFrameHeldInTheUnusedByte) {
    // A frame wrapped from a camera buffer may hold anything in the fourth byte.
    QImage frame(9, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(frame.scanLine(y));
        for (int x = 0; x < 9; ++x) {
            // Leaves the top byte 0: for x 1 the frame holds 0x00020304, and the fetched pixel
            // should be 0xFF020304.
            line[x] = std::uint32_t(x * 0x01020304u) & 0x00FFFFFFu;
        }
    }
    Dib dib(9, 2, 32);
    ASSERT_EQ(dib.Fetch(HBitmap::FromImage(frame)), 2);
    for (int x = 0; x < 9; ++x) {
        std::uint32_t pixel;
        std::memcpy(&pixel, dib.bits.data() + 4 * x, 4);
        EXPECT_EQ(pixel, (std::uint32_t(x * 0x01020304u) & 0x00FFFFFFu) | 0xFF000000u) << x;
    }
}

TEST(GetDIBits, FetchesTheAskedLinesCountedFromTheBottom) {
    const QImage picture = TestPicture(8, 5, 6);
    const HBitmap bitmap = HBitmap::FromImage(picture);
    Dib dib(5, 6, 8);
    // Lines 2 and 3 from the bottom are image lines 3 and 2; asking past the
    // top gives what there is.
    EXPECT_EQ(dib.Fetch(bitmap, 2, 2), 2);
    EXPECT_EQ(dib.Pixel(0, 4), picture.pixel(4, 3));
    EXPECT_EQ(dib.Pixel(1, 4), picture.pixel(4, 2));
    EXPECT_EQ(dib.Fetch(bitmap, 4, 100), 2);
    EXPECT_EQ(dib.Pixel(1, 0), picture.pixel(0, 0));

    // A top-down DIB (negative height) starts with the top line.
    Dib topDown(5, -6, 8);
    EXPECT_EQ(topDown.Fetch(bitmap), 6);
    EXPECT_EQ(topDown.Pixel(0, 1), picture.pixel(1, 0));
}

TEST(GetDIBits, RefusesWhatItCannotDeliver) {
    const HBitmap bitmap = HBitmap::FromImage(TestPicture(32, 4, 4));
    std::vector<std::uint8_t> bits(4 * 4 * 4);
    Dib dib(4, 4, 32);
    MemoryDC memory;
    DC none;
    // Each call from here on breaks one condition: no context, a context without a handle, an
    // empty bitmap, a start line past the last, an unknown depth, and a width that is not the
    // bitmap's.
    EXPECT_EQ(GetDIBits(nullptr, bitmap, 0, 4, bits.data(), dib.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(&none, bitmap, 0, 4, bits.data(), dib.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(&memory, HBitmap(), 0, 4, bits.data(), dib.Info(), DIB_RGB_COLORS), 0);
    EXPECT_EQ(GetDIBits(&memory, bitmap, 4, 1, bits.data(), dib.Info(), DIB_RGB_COLORS), 0);
    dib.Header().biBitCount = 15;
    EXPECT_EQ(GetDIBits(&memory, bitmap, 0, 4, bits.data(), dib.Info(), DIB_RGB_COLORS), 0);
    // Put back so that the width is the only thing wrong in the last call.
    dib.Header().biBitCount = 32;
    dib.Header().biWidth = 5;
    EXPECT_EQ(GetDIBits(&memory, bitmap, 0, 4, bits.data(), dib.Info(), DIB_RGB_COLORS), 0);
}

TEST(GetObject, DescribesTheDeviceBitmap) {
    // 33 pixels: the device row is the bit length taken up to 16-bit words.
    const struct {
        int bpp;
        // 33 pixels at 1 bit take three 16-bit words, 6 bytes, where a DIB row would take 8; at 24
        // bits, 792 bits take 50 words, 100 bytes.
        int widthBytes;
    } cases[] = {{1, 6}, {4, 18}, {8, 34}, {16, 66}, {24, 100}, {32, 132}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bpp);
        const HBitmap bitmap = HBitmap::FromImage(TestPicture(c.bpp, 33, 7), c.bpp);
        BITMAP bm;
        ASSERT_EQ(GetObject(bitmap, sizeof(BITMAP), &bm), int(sizeof(BITMAP)));
        EXPECT_EQ(bm.bmType, 0);
        EXPECT_EQ(bm.bmWidth, 33);
        EXPECT_EQ(bm.bmHeight, 7);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes);
        EXPECT_EQ(bm.bmPlanes, 1);
        EXPECT_EQ(bm.bmBitsPixel, c.bpp);
    }
    BITMAP bm;
    EXPECT_EQ(GetObject(HBitmap(), sizeof(BITMAP), &bm), 0);
    // A buffer one byte short is refused outright instead of being filled in part.
    EXPECT_EQ(GetObject(HBitmap::FromImage(TestPicture(8, 2, 2)), sizeof(BITMAP) - 1, &bm), 0);
}

TEST(HBitmap, KeepsItsPictureWhateverHappensToTheImageItCameFrom) {
    QImage image = TestPicture(32, 4, 4);
    const QRgb before = image.pixel(1, 1);
    const HBitmap bitmap = HBitmap::FromImage(image);
    // Painting over the image and then dropping it must not reach the bitmap's pixels.
    image.fill(Qt::black);
    image = QImage();
    EXPECT_EQ(bitmap.Image().pixel(1, 1), before);

    Bitmap object;
    EXPECT_TRUE(object.Attach(bitmap));
    // An object that already holds a bitmap refuses another and keeps the first, as Detach shows
    // next.
    EXPECT_FALSE(object.Attach(HBitmap::FromImage(TestPicture(8, 1, 1))));
    EXPECT_EQ(object.Detach(), bitmap);
    EXPECT_FALSE(object.GetSafeHandle());
    // Detaching empties the object only; the handle held outside stays valid.
    EXPECT_TRUE(bitmap);
}

}  // namespace
