#include "Jpeg.h"

#include <turbojpeg.h>

#include <cstring>

namespace platform {

namespace {

// The decoder's warning for data that ends before the picture does.
constexpr const char* kCutShort = "Premature end of JPEG file";

}  // namespace

JpegDecoder::JpegDecoder() : handle_(tjInitDecompress()) {}

JpegDecoder::~JpegDecoder() {
    if (handle_) {
        tjDestroy(handle_);
    }
}

void JpegDecoder::Renew() {
    if (handle_) {
        tjDestroy(handle_);
    }
    handle_ = tjInitDecompress();
}

std::optional<QSize> JpegDecoder::Size(const unsigned char* data, std::size_t size) {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (!handle_ || !data || size == 0) {
        return std::nullopt;
    }
    if (tjDecompressHeader3(handle_, data, static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colourspace) != 0) {
        Renew();
        return std::nullopt;
    }
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return QSize(width, height);
}

QImage JpegDecoder::Decode(const unsigned char* data, std::size_t size, int divisor) {
    const std::optional<QSize> whole = Size(data, size);
    if (!whole || (divisor != 1 && divisor != 2 && divisor != 4 && divisor != 8)) {
        return {};
    }
    const QSize scaled = JpegScaledSize(*whole, divisor);
    // The last picture's memory, when nobody holds that picture any more: a
    // fresh one would cost its pages anew with every frame.
    if (last_.size() != scaled || !last_.isDetached()) {
        last_ = QImage(scaled, QImage::Format_RGB32);
    }
    if (last_.isNull()) {
        return {};
    }
    // The fast integer transform and plain upsampling: the stream's own decoder
    // uses that transform too, and a picture made smaller shows no difference.
    const int flags = TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE;
    if (tjDecompress2(handle_, data, static_cast<unsigned long>(size), last_.bits(), scaled.width(),
                      int(last_.bytesPerLine()), scaled.height(), TJPF_BGRX, flags) != 0) {
        // Warnings leave a picture; one cut short is not whole. After a
        // failure the decompressor can refuse good pictures: a new one goes on.
        const bool complete = tjGetErrorCode(handle_) == TJERR_WARNING &&
                              std::strstr(tjGetErrorStr2(handle_), kCutShort) == nullptr;
        Renew();
        if (!complete) {
            return {};
        }
    }
    return last_;
}

int JpegDivisorCovering(QSize size, QSize shown) {
    if (size.isEmpty() || shown.isEmpty()) {
        return 1;
    }
    for (int divisor : {8, 4, 2}) {
        const QSize scaled = JpegScaledSize(size, divisor);
        if (scaled.width() >= shown.width() && scaled.height() >= shown.height()) {
            return divisor;
        }
    }
    return 1;
}

QSize JpegScaledSize(QSize size, int divisor) {
    const tjscalingfactor factor{1, divisor};
    return QSize(TJSCALED(size.width(), factor), TJSCALED(size.height(), factor));
}

}  // namespace platform
