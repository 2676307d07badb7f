// JPEG pictures decoded in the decoder's smaller sizes.

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/Jpeg.h"
#include "platform/graphics/Stretch.h"

using namespace platform;

namespace {

// Encodes through Qt with its own choice of subsampling. The high quality keeps flat colours close
// enough to the original for the thresholds used below.
QByteArray JpegOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

// Left half red, right half blue.
QImage Halves(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 0));
    for (int y = 0; y < size.height(); ++y) {
        // With an odd width the middle column goes to the blue half.
        for (int x = size.width() / 2; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return image;
}

// The picture encoded with the chroma subsampling given (a TJSAMP_ value).
QByteArray JpegOf(const QImage& image, int subsampling) {
    // Gives the four-byte pixels that TJPF_BGRX describes, whatever format the caller's image has.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    tjhandle encoder = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the output itself, so it has to be released with
    // tjFree. The result is 0 on success, and an empty array reports failure to the caller.
    const int failed = tjCompress2(encoder, rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()),
                                   rgb.height(), TJPF_BGRX, &out, &size, subsampling, 80, 0);
    QByteArray bytes =
        failed ? QByteArray() : QByteArray(reinterpret_cast<char*>(out), qsizetype(size));
    // Can be freed at this point because the QByteArray has made its own copy.
    tjFree(out);
    tjDestroy(encoder);
    return bytes;
}

// What a camera might see: colour bars with sharp edges above, smooth
// gradients of hue and brightness below.
QImage Scene(QSize size) {
    static const QRgb bars[] = {qRgb(235, 235, 235), qRgb(235, 235, 16), qRgb(16, 235, 235),
                                qRgb(16, 235, 16),   qRgb(235, 16, 235), qRgb(235, 16, 16),
                                qRgb(16, 16, 235),   qRgb(16, 16, 16)};
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Upper half: x * 8 / width picks the bar, so at 1280 wide each is 160 pixels. Lower
            // half: red rises and blue falls from left to right, while green rises downwards.
            image.setPixel(x, y,
                           y < size.height() / 2
                               ? bars[x * 8 / size.width()]
                               : qRgb(x * 255 / size.width(), y * 255 / size.height(),
                                      255 - x * 255 / size.width()));
        }
    }
    return image;
}

// The most two pictures of one size differ in a colour channel, in levels.
int MostApart(const QImage& a, const QImage& b) {
    // Both pictures must have the same size, since the loops run over a's. Alpha is not compared.
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

const unsigned char* Data(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

TEST(Jpeg, ChoosesTheSmallestScaleThatStillCoversTheShownSize) {
    struct Case {
        QSize size, shown;
        int divisor;
    } cases[] = {
        {{1920, 1080}, {360, 274}, 2},  // a quarter is 270 high: too short
        {{1280, 720}, {360, 274}, 2},  {{2560, 1440}, {360, 274}, 4}, {{3840, 2160}, {360, 274}, 4},
        {{3840, 2160}, {320, 240}, 8}, {{640, 480}, {360, 274}, 1},   {{640, 480}, {320, 240}, 2},
        {{641, 481}, {321, 241}, 2},  // rounded up: 321 x 241
        {{640, 480}, {}, 1},          // not shown smaller
    };
    for (const Case& c : cases) {
        // Both sides must cover the shown size, and an exact fit counts: 640 x 480 halved is just
        // 320 x 240. At an eighth, 3840 x 2160 is 480 x 270, still enough for 320 x 240 but too
        // low for 274.
        EXPECT_EQ(JpegDivisorCovering(c.size, c.shown), c.divisor)
            << c.size.width() << "x" << c.size.height();
    }
    // Sizes that do not divide evenly are rounded up: 641 / 2 gives 321 and 481 / 2 gives 241.
    EXPECT_EQ(JpegScaledSize({641, 481}, 2), QSize(321, 241));
    EXPECT_EQ(JpegScaledSize({1920, 1080}, 8), QSize(240, 135));
}

TEST(Jpeg, DecodesAtEachScale) {
    const QImage picture = Halves({320, 240});
    const QByteArray bytes = JpegOf(picture);
    JpegDecoder decoder;
    EXPECT_EQ(decoder.Size(Data(bytes), std::size_t(bytes.size())), QSize(320, 240));
    for (int divisor : {1, 2, 4, 8}) {
        SCOPED_TRACE(divisor);
        const QImage image = decoder.Decode(Data(bytes), std::size_t(bytes.size()), divisor);
        ASSERT_EQ(image.size(), QSize(320 / divisor, 240 / divisor));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        // Sampled well away from the edge between the halves, where compression mixes the colours.
        // At an eighth the image is 40 wide, so these are columns 5 and 35 with the edge at 20.
        const QRgb left = image.pixel(image.width() / 8, image.height() / 2);
        const QRgb right = image.pixel(image.width() * 7 / 8, image.height() / 2);
        // Bounds rather than exact values, as JPEG is lossy.
        EXPECT_GT(qRed(left), 220);
        EXPECT_LT(qBlue(left), 40);
        EXPECT_GT(qBlue(right), 220);
        EXPECT_LT(qRed(right), 40);
        EXPECT_EQ(qAlpha(left), 255);
    }
    // 3 is not one of the divisors accepted, and the answer is a null image, not the nearest
    // scale.
    EXPECT_TRUE(decoder.Decode(Data(bytes), std::size_t(bytes.size()), 3).isNull());
}

// The shown picture made from the decoder's planes, converting only the
// pixels shown, is the whole scaled picture decoded to RGB and stretched, for
// each subsampling and scale (some of them made the plain way); and so is the
// one sampled from the decode to RGB, and each of the frames made while the
// decoder times both ways and after it chose one.
TEST(Jpeg, TheShownPictureFromPlanesIsTheStretchedDecode) {
    const QSize picture(360, 274);
    struct Case {
        const char* what;
        int subsampling;
        QSize size, shown;
    } cases[] = {
        {"4:4:4", TJSAMP_444, {1280, 720}, picture},
        {"4:2:2", TJSAMP_422, {1280, 720}, picture},
        {"4:2:2 odd size", TJSAMP_422, {1279, 719}, picture},
        {"4:2:2 at an eighth", TJSAMP_422, {3840, 2160}, {320, 240}},
        {"4:2:0", TJSAMP_420, {1280, 720}, picture},
        {"4:2:0 whole", TJSAMP_420, {640, 480}, picture},
        {"grey", TJSAMP_GRAY, {1280, 720}, picture},
        {"4:4:0", TJSAMP_440, {1280, 720}, picture},
    };
    using Way = JpegDecoder::ShownWay;
    const struct {
        const char* what;
        Way way;
        int frames;  // enough for the timed ones to have gone both ways and chosen
    } ways[] = {{"planes", Way::Planes, 1}, {"RGB", Way::Rgb, 1}, {"cheaper", Way::Cheaper, 12}};
    for (const auto& w : ways) {
        JpegDecoder decoder;
        decoder.SetShownWay(w.way);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.what) + " " + c.what);
            const QByteArray bytes = JpegOf(Scene(c.size), c.subsampling);
            ASSERT_FALSE(bytes.isEmpty());
            const int divisor = JpegDivisorCovering(c.size, c.shown);
            const QImage stretched = StretchedImage(
                decoder.Decode(Data(bytes), std::size_t(bytes.size()), divisor), c.shown);
            std::vector<QImage> held;  // as the stream holds the last frames
            for (int i = 0; i < w.frames; ++i) {
                const QImage shown =
                    decoder.DecodeShown(Data(bytes), std::size_t(bytes.size()), divisor, c.shown);
                ASSERT_EQ(shown.size(), c.shown);
                ASSERT_EQ(shown.format(), QImage::Format_RGB32);
                EXPECT_EQ(MostApart(shown, stretched), 0) << "frame " << i;
                held.push_back(shown);
                if (held.size() > 2) {
                    held.erase(held.begin());
                }
            }
        }
    }
}

// Damaged data gives no picture, and the decoder goes on with the next one.
TEST(Jpeg, RefusesWhatIsNotOneWholePicture) {
    const QByteArray good = JpegOf(Halves({320, 240}));
    QByteArray noise(4096, '\0');
    std::mt19937 random(26);
    for (char& c : noise) {
        c = char(random());
    }
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"random bytes", noise},
        {"a start and then random bytes", good.left(2) + noise},
        {"cut in half", good.left(good.size() / 2)},
        {"headers only", good.left(good.indexOf("\xff\xda"))},
    };
    using Way = JpegDecoder::ShownWay;
    for (const Way way : {Way::Planes, Way::Rgb}) {
        SCOPED_TRACE(way == Way::Planes ? "planes" : "RGB");
        JpegDecoder decoder;
        decoder.SetShownWay(way);
        for (const auto& c : cases) {
            EXPECT_TRUE(decoder.Decode(Data(c.bytes), std::size_t(c.bytes.size()), 2).isNull())
                << c.what;
            EXPECT_TRUE(
                decoder.DecodeShown(Data(c.bytes), std::size_t(c.bytes.size()), 2, {100, 75})
                    .isNull())
                << c.what;
            EXPECT_FALSE(decoder.Decode(Data(good), std::size_t(good.size()), 2).isNull())
                << "after " << c.what;
            EXPECT_FALSE(
                decoder.DecodeShown(Data(good), std::size_t(good.size()), 2, {100, 75}).isNull())
                << "after " << c.what;
        }
    }
}

// Rows the picture does not show are left out of the decode, but a picture
// cut short below the last of them is still no whole picture.
TEST(Jpeg, RefusesAPictureCutShortBelowTheRowsShown) {
    const QByteArray whole = JpegOf(Scene({320, 240}), TJSAMP_422);
    const QByteArray cut = whole.left(whole.size() - 16);
    using Way = JpegDecoder::ShownWay;
    for (const Way way : {Way::Planes, Way::Rgb}) {
        JpegDecoder decoder;
        decoder.SetShownWay(way);
        EXPECT_FALSE(
            decoder.DecodeShown(Data(whole), std::size_t(whole.size()), 2, {100, 10}).isNull());
        EXPECT_TRUE(decoder.DecodeShown(Data(cut), std::size_t(cut.size()), 2, {100, 10}).isNull());
    }
}

}  // namespace
