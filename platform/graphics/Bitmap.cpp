#include "Bitmap.h"

#include <mutex>
#include <utility>

#include "Depth.h"

namespace platform {

struct HBitmap::Data {
    // Made once, at the first read, when `make` is set; fixed from then on.
    mutable QImage image;
    int bitsPerPixel = 0;
    QImage reduced;
    QSize size;
    bool opaque = true;
    std::function<QImage()> make;
    mutable std::once_flag made;
};

namespace {

// The reduced copy is kept only beside an RGB32 picture, and only when it is
// an RGB32 picture no larger than that.
QImage ReducedFor(QImage reduced, QImage::Format format, QSize size) {
    if (format != QImage::Format_RGB32 || reduced.format() != QImage::Format_RGB32 ||
        reduced.width() > size.width() || reduced.height() > size.height()) {
        return {};
    }
    return reduced;
}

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
    auto data = std::make_shared<Data>();
    data->reduced = ReducedFor(std::move(reduced), image.format(), image.size());
    data->size = image.size();
    data->opaque = !image.hasAlphaChannel();
    data->image = std::move(image);
    data->bitsPerPixel = bitsPerPixel;
    HBitmap handle;
    handle.d_ = std::move(data);
    return handle;
}

HBitmap HBitmap::Deferred(QSize size, std::function<QImage()> pixels, QImage reduced) {
    if (size.isEmpty() || !pixels) {
        return {};
    }
    auto data = std::make_shared<Data>();
    data->reduced = ReducedFor(std::move(reduced), QImage::Format_RGB32, size);
    data->size = size;
    data->bitsPerPixel = 32;
    data->make = std::move(pixels);
    HBitmap handle;
    handle.d_ = std::move(data);
    return handle;
}

const QImage& HBitmap::Image() const {
    static const QImage none;
    if (!d_) {
        return none;
    }
    if (d_->make) {
        std::call_once(d_->made, [data = d_.get()] {
            QImage image = data->make();
            if (image.size() != data->size || image.format() != QImage::Format_RGB32) {
                image = QImage(data->size, QImage::Format_RGB32);
                image.fill(Qt::black);
            }
            data->image = std::move(image);
        });
    }
    return d_->image;
}

QSize HBitmap::Size() const {
    return d_ ? d_->size : QSize();
}

bool HBitmap::Opaque() const {
    return d_ ? d_->opaque : true;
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
    const QSize extent = bitmap.Size();
    const int bpp = bitmap.BitsPerPixel();
    BITMAP record;
    record.bmType = 0;
    record.bmWidth = extent.width();
    record.bmHeight = extent.height();
    // A device bitmap's rows are a whole number of 16-bit words.
    record.bmWidthBytes = ((extent.width() * bpp + 15) / 16) * 2;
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
