// Pictures made smaller ahead of a stretch, and how a context uses them.

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>

#include "platform/graphics/Dib.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/Stretch.h"
#include "tests/common/ImageDC.h"

using namespace platform;

namespace {

// Every pixel its own colour, so that any other sampling shows.
QImage Noise(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // The seed comes from the size alone, so two calls for one size give the same picture in every
    // run: 64 by 48 seeds 64 * 7919 + 48 = 506864.
    QRandomGenerator random(size.width() * 7919 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = 0xff000000 | random.generate();
        }
    }
    return image;
}

// What a window shows after a stretch of all of the bitmap onto `shown`
// placed at 7, 5, beside some of the background.
QImage Painted(const HBitmap& handle, QSize shown, QImage::Format format,
               const QRect& clip = QRect()) {
    // The extra 20 by 15 leaves background on all four sides of the picture: 7 columns on the
    // left, 13 on the right, 5 rows above and 10 below. A stretch that paints too far changes
    // these pixels and shows in a comparison.
    QImage target(shown + QSize(20, 15), format);
    target.fill(Qt::darkCyan);
    Bitmap bitmap;
    bitmap.Attach(handle);
    DC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    QPainter painter(&target);
    // A null rectangle stands for no clip at all; handed to setClipRect it would be an empty clip
    // and nothing would be painted.
    if (!clip.isNull()) {
        painter.setClipRect(clip);
    }
    ImageDC window(&painter);
    const QSize size = handle.Size();
    EXPECT_TRUE(window.StretchBlt(7, 5, shown.width(), shown.height(), &memory, 0, 0, size.width(),
                                  size.height(), SRCCOPY));
    return target;
}

TEST(Stretch, AReducedCopyDrawsTheSamePixelsAsTheStretch) {
    struct Case {
        QSize frame, shown;
    };
    const Case cases[] = {
        {{640, 480}, {360, 274}}, {{1920, 1080}, {360, 274}}, {{1280, 720}, {359, 273}},
        {{641, 479}, {100, 77}},  {{320, 240}, {319, 240}},   {{800, 600}, {13, 7}},
        {{160, 120}, {160, 119}},
    };
    for (const Case& c : cases) {
        const QImage frame = Noise(c.frame);
        const QImage reduced = StretchedImage(frame, c.shown);
        ASSERT_EQ(reduced.size(), c.shown);
        for (QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB16}) {
            // The clip is in target coordinates, not measured from the picture. For 13 by 7 it
            // begins at 30, 20 while the picture ends at column 19 and row 11, so that case has to
            // come out as plain background both ways.
            for (const QRect& clip : {QRect(), QRect(30, 20, c.shown.width() / 2, 40)}) {
                // No copy is handed over here, so this is the stretch of the full frame that
                // drawing the copy has to match.
                const QImage today = Painted(HBitmap::FromImage(frame), c.shown, format, clip);
                const HBitmap withCopy = HBitmap::FromImage(frame, 0, reduced);
                // Had the bitmap dropped the copy, both pictures would come from the full frame
                // and the comparison below would pass without testing anything.
                ASSERT_FALSE(withCopy.Reduced().isNull());
                EXPECT_TRUE(Painted(withCopy, c.shown, format, clip) == today)
                    << c.frame.width() << "x" << c.frame.height() << " onto " << c.shown.width()
                    << "x" << c.shown.height() << " format " << format << " clip "
                    << !clip.isNull();
            }
        }
    }
}

// The places a stretch samples are the ones the stretch itself takes.
TEST(Stretch, SamplesNameThePixelsTheStretchTakes) {
    const struct {
        QSize source, size;
    } cases[] = {
        {{640, 360}, {360, 274}}, {{960, 540}, {360, 274}},
        {{641, 479}, {100, 77}},  {{320, 240}, {640, 481}},  // made larger
        {{1, 1}, {5, 3}},         {{4096, 2}, {3, 2}},
    };
    for (const auto& c : cases) {
        const QImage source = Noise(c.source);
        const QImage stretched = StretchedImage(source, c.size);
        const StretchSamples samples = StretchSamplesFor(c.source, c.size);
        ASSERT_EQ(samples.columns.size(), std::size_t(c.size.width()));
        ASSERT_EQ(samples.rows.size(), std::size_t(c.size.height()));
        QImage sampled(c.size, QImage::Format_RGB32);
        // One table of columns and one of rows are enough for the whole picture: pixel x, y is the
        // source pixel at columns[x], rows[y], so the column taken does not depend on the row.
        for (int y = 0; y < c.size.height(); ++y) {
            for (int x = 0; x < c.size.width(); ++x) {
                sampled.setPixel(
                    x, y,
                    source.pixel(samples.columns[std::size_t(x)], samples.rows[std::size_t(y)]));
            }
        }
        EXPECT_TRUE(sampled == stretched) << c.source.width() << "x" << c.source.height();
    }
    // Nothing to sample from, nothing to sample onto, and a source that is too wide all give empty
    // tables. The width limit lies between the 4096 of the last case above, which has its samples,
    // and the 4097 here.
    EXPECT_TRUE(StretchSamplesFor({}, {10, 10}).columns.empty());
    EXPECT_TRUE(StretchSamplesFor({10, 10}, {0, 10}).columns.empty());
    EXPECT_TRUE(StretchSamplesFor({4097, 10}, {10, 10}).columns.empty());
}

TEST(Stretch, TheCopyIsDrawnOnlyForAWholeStretchToItsSizeOnAPlainContext) {
    const QImage frame = Noise({64, 48});
    // A copy that is plainly not the picture shows where it was used.
    QImage marker(32, 24, QImage::Format_RGB32);
    marker.fill(qRgb(255, 0, 255));
    Bitmap bitmap;
    bitmap.Attach(HBitmap::FromImage(frame, 0, marker));
    DC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    struct Case {
        const char* what;
        QRect source, target;
        qreal scale;
        bool copy;
    };
    // The first row meets every condition for using the copy; each later row breaks just one of
    // them.
    const Case cases[] = {
        {"all of it to the copy's size", {0, 0, 64, 48}, {3, 2, 32, 24}, 1, true},
        {"to another size", {0, 0, 64, 48}, {3, 2, 33, 24}, 1, false},
        {"a part of it", {1, 0, 63, 48}, {3, 2, 32, 24}, 1, false},
        {"onto a context that scales", {0, 0, 64, 48}, {3, 2, 32, 24}, 2, false},
        {"onto a context moved by half a pixel", {0, 0, 64, 48}, {3, 2, 32, 24}, 0.5, false},
    };
    for (const Case& c : cases) {
        QImage target(80, 60, QImage::Format_RGB32);
        target.fill(Qt::white);
        {
            QPainter painter(&target);
            // 0.5 is a mark here, not a factor: that row stays unscaled and moves the context by
            // half a pixel, which puts the copy's pixels off the target's grid.
            if (c.scale == 0.5) {
                painter.translate(0.5, 0);
            } else {
                painter.scale(c.scale, c.scale);
            }
            ImageDC window(&painter);
            ASSERT_TRUE(window.StretchBlt(c.target.x(), c.target.y(), c.target.width(),
                                          c.target.height(), &memory, c.source.x(), c.source.y(),
                                          c.source.width(), c.source.height(), SRCCOPY));
        }
        // 10, 10 lies inside the stretched picture in each row: the picture begins at 3, 2 or, at
        // scale 2, at 6, 4, and is at least 32 by 24. Magenta there means the copy was drawn.
        EXPECT_EQ(target.pixel(10, 10) == marker.pixel(0, 0), c.copy) << c.what;
    }
}

TEST(Stretch, RecordsTheSizeWholeOpaquePicturesAreShrunkTo) {
    const QSize frame(97, 61);  // a size no other test stretches
    auto stretch = [](const QImage& image, QRect source, QSize shown, qreal scale = 1) {
        Bitmap bitmap;
        bitmap.Attach(HBitmap::FromImage(image));
        DC memory;
        memory.CreateCompatibleDC(nullptr);
        memory.SelectObject(&bitmap);
        QImage target(200, 200, QImage::Format_RGB32);
        QPainter painter(&target);
        painter.scale(scale, scale);
        ImageDC window(&painter);
        window.StretchBlt(0, 0, shown.width(), shown.height(), &memory, source.x(), source.y(),
                          source.width(), source.height(), SRCCOPY);
    };
    const QImage opaque = Noise(frame);
    // A recorded size outlives the bitmap and context it came from, as the checks below rely on,
    // so this first one holds only while no earlier test in the process has shrunk a 97 by 61
    // picture.
    EXPECT_TRUE(ShownSizeFor(frame).isEmpty());
    stretch(opaque, opaque.rect(), {50, 30});
    EXPECT_EQ(ShownSizeFor(frame), QSize(50, 30));
    stretch(opaque, {0, 0, 90, 61}, {40, 30});
    EXPECT_EQ(ShownSizeFor(frame), QSize(50, 30)) << "a part of the picture is not it";
    // At scale 2 a stretch to 40 by 30 covers 80 by 60 pixels, so the size passed to StretchBlt is
    // not the size seen.
    stretch(opaque, opaque.rect(), {40, 30}, 2);
    EXPECT_EQ(ShownSizeFor(frame), QSize(50, 30)) << "a scaling context shows another size";
    // Noise is fully opaque, so the alpha channel holds 255 throughout: it is the format that
    // rules the picture out.
    stretch(opaque.convertToFormat(QImage::Format_ARGB32), opaque.rect(), {40, 30});
    EXPECT_EQ(ShownSizeFor(frame), QSize(50, 30)) << "a picture with alpha is not reduced";
    EXPECT_TRUE(ShownSizeFor({50, 30}).isEmpty());
    stretch(opaque, opaque.rect(), {45, 25});
    EXPECT_EQ(ShownSizeFor(frame), QSize(45, 25)) << "the latest stretch counts";
    // Lower than the picture (30 against 61 rows) but wider (120 against 97 columns): one side
    // that grows is enough, and the earlier 45 by 25 is dropped.
    stretch(opaque, opaque.rect(), {120, 30});
    EXPECT_TRUE(ShownSizeFor(frame).isEmpty()) << "a stretch that does not shrink it";
    stretch(opaque, opaque.rect(), {45, 25});
    stretch(opaque, opaque.rect(), frame);
    EXPECT_TRUE(ShownSizeFor(frame).isEmpty()) << "shown at its own size";

    // Pictures of other sizes keep theirs, also when a few more come.
    stretch(opaque, opaque.rect(), {45, 25});
    // With 101, 102 and 103 by 100 added, four picture sizes are on record at once, and the last
    // check shows that the first was not pushed out.
    for (int w = 1; w <= 3; ++w) {
        const QImage other = Noise({100 + w, 100});
        stretch(other, other.rect(), {w, 10});
        EXPECT_EQ(ShownSizeFor(other.size()), QSize(w, 10));
    }
    EXPECT_EQ(ShownSizeFor(frame), QSize(45, 25));
}

TEST(Stretch, OnlyAPictureKeptAsItIsCarriesItsCopy) {
    const QImage frame = Noise({40, 30});
    const QImage reduced = StretchedImage(frame, {20, 15});
    struct Case {
        const char* what;
        QImage image, copy;
        int bitsPerPixel;
        bool kept;
    };
    const Case cases[] = {
        {"the 32-bit picture", frame, reduced, 0, true},
        {"asked for at 32 bits", frame, reduced, 32, true},
        {"converted to 24 bits", frame, reduced, 24, false},
        {"converted to 8 bits", frame, reduced, 8, false},
        {"a 24-bit picture", frame.convertToFormat(QImage::Format_RGB888), reduced, 0, false},
        {"a picture with alpha", frame.convertToFormat(QImage::Format_ARGB32), reduced, 0, false},
        {"a copy larger than the picture", frame, StretchedImage(frame, {41, 30}), 0, false},
        {"a copy of another format", frame, reduced.convertToFormat(QImage::Format_RGB888), 0,
         false},
    };
    for (const Case& c : cases) {
        // A copy that cannot be carried does not make the bitmap fail: the handle is valid and the
        // picture has its size, only Reduced() is null.
        const HBitmap bitmap = HBitmap::FromImage(c.image, c.bitsPerPixel, c.copy);
        ASSERT_TRUE(bitmap) << c.what;
        EXPECT_EQ(!bitmap.Reduced().isNull(), c.kept) << c.what;
        EXPECT_EQ(bitmap.Image().size(), frame.size()) << c.what;
    }
}

}  // namespace

namespace {

// A picture whose pixels are made when first read: asking its size, or
// drawing it at the size of its smaller copy, reads nothing; the first reader
// makes them, once, and every reader gets the same.
TEST(Stretch, DeferredPixelsAreMadeOnlyWhenRead) {
    const QImage frame = Noise({64, 48});
    const QSize shown(20, 15);
    const QImage reduced = StretchedImage(frame, shown);
    int made = 0;
    // The maker holds frame and made by reference, so both have to live until the last read that
    // may call it.
    const HBitmap bitmap = HBitmap::Deferred(
        frame.size(),
        [&] {
            ++made;
            return frame;
        },
        reduced);
    ASSERT_TRUE(bitmap);
    BITMAP bm;
    ASSERT_EQ(GetObject(bitmap, sizeof bm, &bm), int(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 64);
    EXPECT_EQ(bm.bmHeight, 48);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_TRUE(bitmap.Opaque());
    const QImage small = Painted(bitmap, shown, QImage::Format_RGB32);
    EXPECT_EQ(made, 0) << "drawn at its smaller copy's size, it was made whole";
    EXPECT_TRUE(small ==
                Painted(HBitmap::FromImage(frame, 0, reduced), shown, QImage::Format_RGB32));

    // GetDIBits reads it; so does a stretch to another size.
    QImage target(1, 1, QImage::Format_RGB32);
    QPainter painter(&target);
    ImageDC context(&painter);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 64;
    // A negative height asks for rows from the top down, so pixels[5 * 64 + 7] is the pixel at 7,
    // 5; with a positive height row 0 would be the bottom line.
    info.bmiHeader.biHeight = -48;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(64 * 48);
    ASSERT_EQ(GetDIBits(&context, bitmap, 0, 48, pixels.data(), &info, DIB_RGB_COLORS), 48);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(pixels[5 * 64 + 7] & 0xffffffu, frame.pixel(7, 5) & 0xffffffu);
    // 30 by 20 is not the copy's 20 by 15, so the full frame is needed, and the pixels made for
    // GetDIBits serve again.
    EXPECT_TRUE(Painted(bitmap, {30, 20}, QImage::Format_RGB32) ==
                Painted(HBitmap::FromImage(frame), {30, 20}, QImage::Format_RGB32));
    EXPECT_TRUE(bitmap.Image() == frame);
    EXPECT_EQ(made, 1) << "made more than once";
}

// Pixels that do not fit what the bitmap said it is give a black picture of
// its size, never another size.
TEST(Stretch, DeferredPixelsThatDoNotFitAreBlack) {
    for (const QImage& wrong :
         {QImage(), QImage(10, 10, QImage::Format_RGB32), QImage(64, 48, QImage::Format_ARGB32)}) {
        // The maker runs only at a later read, so creating the bitmap succeeds with each misfit:
        // no picture, another size, or the right size in a format with alpha.
        const HBitmap bitmap = HBitmap::Deferred({64, 48}, [wrong] { return wrong; });
        ASSERT_EQ(bitmap.Image().size(), QSize(64, 48));
        EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
        EXPECT_EQ(bitmap.Image().pixel(3, 3), qRgb(0, 0, 0));
    }
    // An empty size is refused at once, with a null handle.
    EXPECT_FALSE(HBitmap::Deferred({}, [] { return QImage(); }));
}

}  // namespace
