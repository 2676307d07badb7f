/*
 * Tells how many bits per pixel an image's format stands for and converts images to a requested
 * depth. HBitmap::FromImage compares its wanted depth with NaturalDepth and calls ImageAtDepth
 * when they differ or the format is not one it keeps. Depths up to 8 go through Indexed, which
 * prefers the picture's own colours and reduces them when there are too many.
 */
#include "Depth.h"

#include <QVector>

namespace platform::detail {

namespace {

// The 16 colours every 4-bit display offers.
const QVector<QRgb>& StandardColours16() {
    static const QVector<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QImage Indexed(const QImage& image, int maxColours) {
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= maxColours) {
        return image;
    }
    // The two colours of a mono image fit every limit used here, so its palette needs no search.
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB) {
        return image.convertToFormat(QImage::Format_Indexed8);
    }
    // Opaque first: Qt looks for an exact palette only in images without alpha.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage exact = rgb.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    if (exact.colorCount() <= maxColours) {
        return exact;
    }
    // The step through Mono reduces the picture to black and white; the second conversion keeps
    // the result in Indexed8 like the other paths.
    if (maxColours == 2) {
        return rgb.convertToFormat(QImage::Format_Mono).convertToFormat(QImage::Format_Indexed8);
    }
    if (maxColours == 16) {
        return rgb.convertToFormat(QImage::Format_Indexed8, StandardColours16());
    }
    return exact;
}

}  // namespace

// Never gives 4: a 4-bit picture is held as Indexed8 and reads as 8 here, so its depth has to be
// kept beside it, as HBitmap does.
int NaturalDepth(const QImage& image) {
    switch (image.format()) {
        case QImage::Format_Invalid:
            return 0;
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
            return 1;
        case QImage::Format_Indexed8:
            return 8;
        case QImage::Format_RGB16:
        case QImage::Format_RGB555:
            return 16;
        case QImage::Format_RGB888:
        case QImage::Format_BGR888:
            return 24;
        default:
            return 32;
    }
}

QImage ImageAtDepth(const QImage& image, int bitsPerPixel) {
    if (image.isNull()) {
        return {};
    }
    switch (bitsPerPixel) {
        case 1:
        case 4:
        case 8:
            // The shift gives the palette limit: 2, 16 or 256 colours for 1, 4 or 8 bits.
            return Indexed(image, 1 << bitsPerPixel);
        case 16:
            return image.format() == QImage::Format_RGB555
                       ? image
                       : image.convertToFormat(QImage::Format_RGB555);
        case 24:
            return image.format() == QImage::Format_BGR888
                       ? image
                       : image.convertToFormat(QImage::Format_BGR888);
        case 32:
            // Alpha is no part of a device bitmap.
            return image.format() == QImage::Format_RGB32
                       ? image
                       : image.convertToFormat(QImage::Format_RGB32);
        default:
            // FromImage takes this null image as a refusal and returns the none handle.
            return {};
    }
}

}  // namespace platform::detail
