#include "Bitmap.h"

#include <utility>

#include "Depth.h"

namespace platform {

struct HBitmap::Data {
    QImage image;
    int bitsPerPixel;
    QImage reduced;
};

namespace {

// Formats kept as they come; any other is converted to the depth's own form.
bool IsDeviceFormat(QImage::Format format) {
    switch (format) {
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8:
        case QImage::Format_RGB16:
        case QImage::Format_RGB555:
        case QImage::Format_RGB888:
        case QImage::Format_BGR888:
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return true;
        default:
            return false;
    }
}

}  // namespace

HBitmap HBitmap::FromImage(QImage image, int bitsPerPixel, QImage reduced) {
    const int natural = detail::NaturalDepth(image);
    if (natural == 0) {
        return {};
    }
    if (bitsPerPixel == 0) {
        bitsPerPixel = natural;
    }
    // Converted once, here, so that the picture never changes afterwards.
    if (bitsPerPixel != natural || !IsDeviceFormat(image.format())) {
        image = detail::ImageAtDepth(image, bitsPerPixel);
        if (image.isNull()) {
            return {};
        }
        reduced = QImage();  // a copy of the picture before the conversion
    }
    if (image.format() != QImage::Format_RGB32 || reduced.format() != QImage::Format_RGB32 ||
        reduced.width() > image.width() || reduced.height() > image.height()) {
        reduced = QImage();
    }
    HBitmap handle;
    handle.d_ =
        std::make_shared<const Data>(Data{std::move(image), bitsPerPixel, std::move(reduced)});
    return handle;
}

const QImage& HBitmap::Image() const {
    static const QImage none;
    return d_ ? d_->image : none;
}

int HBitmap::BitsPerPixel() const {
    return d_ ? d_->bitsPerPixel : 0;
}

const QImage& HBitmap::Reduced() const {
    static const QImage none;
    return d_ ? d_->reduced : none;
}

int GetObject(const HBitmap& bitmap, int size, BITMAP* out) {
    if (!bitmap || out == nullptr || size < int(sizeof(BITMAP))) {
        return 0;
    }
    const QImage& image = bitmap.Image();
    const int bpp = bitmap.BitsPerPixel();
    BITMAP record;
    record.bmType = 0;
    record.bmWidth = image.width();
    record.bmHeight = image.height();
    // A device bitmap's rows are a whole number of 16-bit words.
    record.bmWidthBytes = ((image.width() * bpp + 15) / 16) * 2;
    record.bmPlanes = 1;
    record.bmBitsPixel = std::uint16_t(bpp);
    record.bmBits = nullptr;  // device bitmaps do not show their pixels
    *out = record;
    return int(sizeof(BITMAP));
}

bool Bitmap::Attach(HBitmap handle) {
    if (handle_ || !handle) {
        return false;
    }
    handle_ = std::move(handle);
    return true;
}

HBitmap Bitmap::Detach() {
    return std::exchange(handle_, HBitmap());
}

}  // namespace platform
