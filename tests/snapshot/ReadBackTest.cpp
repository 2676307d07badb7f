/*
 * Saves one test picture at each of six bit depths, has ImageMagick's convert decode the file, and
 * compares the decoded pixels with the source picture. The decoder shares no code with the writer,
 * so headers, row order and fill bytes have to suit an outside reader too. The decoded bytes carry
 * no size or header of their own, so the byte count is checked before pixels are addressed by
 * position.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>

#include "Fixtures.h"
#include "snapshot/SaveDlg.h"

using namespace platform;

namespace {

// The pixels of a file as ImageMagick reads them: 8-bit RGB, top row first.
QByteArray ReadWithImageMagick(const std::string& path, QString* error) {
    QProcess convert;
    convert.start("convert", {QString::fromStdString(path), "-depth", "8", "rgb:-"});
    // The wait also fails when convert cannot start or runs past 30 seconds, and the exit code
    // means something only once the process has finished, so the order of the two checks matters.
    if (!convert.waitForFinished(30000) || convert.exitCode() != 0) {
        *error = QString::fromLocal8Bit(convert.readAllStandardError());
        return {};
    }
    return convert.readAllStandardOutput();
}

TEST(WriteBitmapFile, EveryDepthReadsBackInImageMagickPixelForPixel) {
    if (QStandardPaths::findExecutable("convert").isEmpty()) {
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    }
    constexpr int kWidth = 37;  // odd, so that rows end in fill bytes
    constexpr int kHeight = 23;
    TempFolder folder;
    for (int bpp : {1, 4, 8, 16, 24, 32}) {
        SCOPED_TRACE(bpp);
        const QImage picture = TestPicture(bpp, kWidth, kHeight);
        const HBitmap bitmap = HBitmap::FromImage(picture, bpp);
        FrameContext context(bitmap);
        const std::string path = folder / ("snap" + std::to_string(bpp) + ".bmp");
        ASSERT_EQ(CSaveDlg::WriteBitmapFile(path.c_str(), bitmap, context.dc.GetSafeHdc()), S_OK);

        QString error;
        const QByteArray rgb = ReadWithImageMagick(path, &error);
        // Guards the indexing below: a failed read returns an empty array, while a good one holds
        // 37 * 23 * 3 = 2553 bytes.
        ASSERT_EQ(rgb.size(), kWidth * kHeight * 3) << error.toStdString();
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const QRgb want = picture.pixel(x, y);
                const auto* got = reinterpret_cast<const std::uint8_t*>(rgb.constData()) +
                                  3 * (std::size_t(y) * kWidth + std::size_t(x));
                if (bpp == 16) {
                    // Five bits a channel: compare what both sides hold.
                    auto five = [](int v) { return (v * 31 + 127) / 255; };
                    // The helper rounds to the nearest of 32 steps: a stored 16 comes back as 132,
                    // and (132 * 31 + 127) / 255 gives 16 again, as does 132 >> 3.
                    ASSERT_EQ(five(got[0]), qRed(want) >> 3) << x << "," << y;
                    ASSERT_EQ(five(got[1]), qGreen(want) >> 3) << x << "," << y;
                    ASSERT_EQ(five(got[2]), qBlue(want) >> 3) << x << "," << y;
                } else {
                    ASSERT_EQ(qRgb(got[0], got[1], got[2]), want) << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
