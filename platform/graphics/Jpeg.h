#pragma once

// JPEG pictures decoded in the decoder's own smaller sizes. A JPEG decoder
// can leave out the finer frequencies of each 8x8 block and so give the
// picture at 1/2, 1/4 or 1/8 of its size for much less work than decoding it
// whole; what is shown smaller than it came needs no more.

#include <QImage>
#include <QSize>
#include <cstddef>
#include <memory>
#include <optional>

namespace platform {

class JpegDecoder {
public:
    JpegDecoder();
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // The picture's size, from its header alone; none when the data does not
    // start a JPEG picture.
    std::optional<QSize> Size(const unsigned char* data, std::size_t size);

    // The picture at 1/`divisor` of its size (1, 2, 4 or 8; rounded up) as
    // RGB32. A null image when the data is not one whole picture: empty,
    // damaged, or cut short (the decoder would fill the rest with grey).
    QImage Decode(const unsigned char* data, std::size_t size, int divisor);

private:
    void Renew();

    void* handle_;  // the library's decompressor
    QImage last_;   // the last picture decoded
};

// The largest divisor the decoder offers (8, 4, 2, else 1) that still gives a
// picture of `size` at least as large as `shown` both ways.
int JpegDivisorCovering(QSize size, QSize shown);

// The size a picture of `size` decodes to at 1/`divisor`.
QSize JpegScaledSize(QSize size, int divisor);

}  // namespace platform
