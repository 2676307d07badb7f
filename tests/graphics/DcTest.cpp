/*
 * Draws through device contexts onto QImages in memory and reads the pixels back. A picture is
 * attached to a Bitmap, the Bitmap is selected into a memory context, and that context is the
 * source for copies into an ImageDC around a QPainter. Where pixels are checked, painter and
 * context live in an inner block, so painting has ended before the image is read.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/graphics/Gdi.h"
#include "tests/common/ImageDC.h"

using namespace platform;

namespace {

// A window context that cannot draw, as a temporary context of a window.
struct TemporaryDC : DC {
    // Binding a null window is enough for a non-null handle, but leaves no painter, so drawing
    // calls fail.
    TemporaryDC() { BindWindow(nullptr); }
};

// One pixel column for each colour, the same in each row, so the image is as wide as the list is
// long.
QImage Columns(std::initializer_list<QRgb> colours, int height) {
    QImage image(int(colours.size()), height, QImage::Format_RGB32);
    int x = 0;
    for (QRgb c : colours) {
        for (int y = 0; y < height; ++y) {
            image.setPixel(x, y, c);
        }
        ++x;
    }
    return image;
}

TEST(DC, MemoryContextsNeedAContextToBeCompatibleWith) {
    DC plain;
    EXPECT_EQ(plain.GetSafeHdc(), nullptr);
    DC memory;
    // A context without a handle of its own cannot serve as the model, while a null pointer, tried
    // at the end, can.
    EXPECT_FALSE(memory.CreateCompatibleDC(&plain));
    TemporaryDC window;
    EXPECT_NE(window.GetSafeHdc(), nullptr);
    EXPECT_TRUE(memory.CreateCompatibleDC(&window));
    EXPECT_FALSE(memory.CreateCompatibleDC(&window)) << "already holds one";
    EXPECT_EQ(memory.GetSafeHdc(), &memory);

    Bitmap first, second;
    // SelectObject returns the bitmap that was selected before, hence null on the first call and
    // &first on the next.
    EXPECT_EQ(memory.SelectObject(&first), nullptr);
    EXPECT_EQ(memory.SelectObject(&second), &first);
    EXPECT_EQ(window.SelectObject(&first), nullptr) << "only memory contexts select bitmaps";

    EXPECT_TRUE(memory.DeleteDC());
    EXPECT_EQ(memory.GetSafeHdc(), nullptr);
    // Deleting the context also drops its selection, and a second delete reports failure.
    EXPECT_EQ(memory.SelectedBitmap(), nullptr);
    EXPECT_FALSE(memory.DeleteDC());
    EXPECT_TRUE(memory.CreateCompatibleDC(nullptr)) << "compatible with the screen";
}

TEST(DC, StretchBltSamplesTheNearestPixelAndIgnoresTheAspect) {
    // Pure primaries, so a blended pixel would match none of the three and show up as column -1.
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);
    Bitmap frame;
    frame.Attach(HBitmap::FromImage(Columns({red, green, blue}, 2)));
    DC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&frame);

    QImage target(20, 10, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter painter(&target);
        ImageDC window(&painter);
        // 3 x 2 onto 7 x 5 at 2, 3: uneven steps, a different aspect.
        ASSERT_TRUE(window.StretchBlt(2, 3, 7, 5, &memory, 0, 0, 3, 2, SRCCOPY));
    }
    // Carried across the whole scan. As x is the outer loop, the source column found may stay or
    // grow but not step back.
    int lastColumn = -1;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 10; ++y) {
            const QRgb c = target.pixel(x, y);
            // The far edges are exclusive: 2 + 7 = 9 and 3 + 5 = 8.
            const bool inside = x >= 2 && x < 9 && y >= 3 && y < 8;
            if (!inside) {
                ASSERT_EQ(c, qRgb(255, 255, 255)) << x << "," << y;
                continue;
            }
            // No blending: every pixel is one of the source's, left to right.
            const int column = c == red ? 0 : c == green ? 1 : c == blue ? 2 : -1;
            ASSERT_NE(column, -1) << x << "," << y << " " << std::hex << c;
            ASSERT_GE(column, lastColumn);
            ASSERT_EQ(c, target.pixel(x, 3)) << "a column is one colour";
            lastColumn = column;
        }
    }
    // The first, last and middle columns: x 5 is the fourth of seven, and its centre, 3.5 * 3 / 7
    // = 1.5, lies in source column 1, green.
    EXPECT_EQ(target.pixel(2, 3), red);
    EXPECT_EQ(target.pixel(8, 7), blue);
    EXPECT_EQ(target.pixel(5, 5), green);

    // A part of the source, doubled; BitBlt copies one to one.
    QImage part(4, 4, QImage::Format_RGB32);
    part.fill(Qt::white);
    {
        QPainter painter(&part);
        ImageDC window(&painter);
        // Takes the green and blue pixels of the top row and makes each 2 x 2: green in columns 0
        // and 1, blue in 2 and 3.
        ASSERT_TRUE(window.StretchBlt(0, 0, 4, 2, &memory, 1, 0, 2, 1, SRCCOPY));
        // Three columns are copied into a target four wide, so column 3 of the lower rows stays
        // white.
        ASSERT_TRUE(window.BitBlt(0, 2, 3, 2, &memory, 0, 0, SRCCOPY));
    }
    EXPECT_EQ(part.pixel(0, 0), green);
    EXPECT_EQ(part.pixel(1, 1), green);
    EXPECT_EQ(part.pixel(2, 0), blue);
    EXPECT_EQ(part.pixel(3, 1), blue);
    EXPECT_EQ(part.pixel(0, 3), red);
    EXPECT_EQ(part.pixel(2, 2), blue);
    EXPECT_EQ(part.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(DC, StretchBltNeedsAPainterAndASelectedBitmap) {
    DC memory;
    memory.CreateCompatibleDC(nullptr);
    QImage target(4, 4, QImage::Format_RGB32);
    QPainter painter(&target);
    ImageDC window(&painter);
    EXPECT_FALSE(window.StretchBlt(0, 0, 4, 4, &memory, 0, 0, 1, 1, SRCCOPY));
    Bitmap empty;
    memory.SelectObject(&empty);
    // A selected Bitmap that holds no picture is refused just like no selection at all.
    EXPECT_FALSE(window.StretchBlt(0, 0, 4, 4, &memory, 0, 0, 1, 1, SRCCOPY));
    Bitmap frame;
    frame.Attach(HBitmap::FromImage(Columns({qRgb(1, 2, 3)}, 1)));
    memory.SelectObject(&frame);
    TemporaryDC noPainter;
    EXPECT_FALSE(noPainter.StretchBlt(0, 0, 4, 4, &memory, 0, 0, 1, 1, SRCCOPY));
    // The same arguments work once painter and picture are both there, so the refusals above came
    // from what was lacking.
    EXPECT_TRUE(window.StretchBlt(0, 0, 4, 4, &memory, 0, 0, 1, 1, SRCCOPY));
}

TEST(DC, FillsRectanglesAndDrawsIconsAt32Pixels) {
    QImage target(50, 50, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPixmap big(64, 64);
    big.fill(QColor(0, 0, 255));
    {
        QPainter painter(&target);
        ImageDC window(&painter);
        window.FillSolidRect(Rect{0, 0, 10, 5}, Rgb(10, 20, 30));
        // A 64 pixel pixmap is drawn 32 wide and high, covering x 12 to 43 and y 14 to 45; the
        // checks below look at both sides of that edge.
        ASSERT_TRUE(window.DrawIcon(12, 14, HIcon(QIcon(big))));
    }
    EXPECT_EQ(target.pixel(9, 4), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(10, 4), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(12, 14), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(43, 45), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(44, 45), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(43, 46), qRgb(255, 255, 255));
}

}  // namespace
