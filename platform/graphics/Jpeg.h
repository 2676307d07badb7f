#pragma once

// JPEG pictures decoded in the decoder's own smaller sizes. A JPEG decoder
// can leave out the finer frequencies of each 8x8 block and so give the
// picture at 1/2, 1/4 or 1/8 of its size for much less work than decoding it
// whole; what is shown smaller than it came needs no more.

#include <QImage>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Stretch.h"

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

    // The picture at 1/`divisor` of its size stretched to `shown`, as
    // StretchedImage(Decode(data, size, divisor), shown) gives it but with
    // only the pixels that stretch keeps made into colours: the decoder's own
    // colour conversion and chroma upsampling of the whole picture are left
    // out. The same pixels: 4:4:4, 4:2:2 and grey pictures, and 4:2:0 ones at
    // full size, are made so; others go the plain way. A null image where
    // Decode gives one.
    //
    // Such a picture can also be sampled from the decoder's RGB rows at the
    // same scale, each row taken while it is fresh and the rows the stretch
    // leaves out never made into colours, which on some processors costs
    // less: the first frames of each size are made both ways in turn, timed
    // on the calling thread, and the cheaper way is kept. The pixels are the
    // same either way. The memory of the last pictures is used again once
    // nobody holds them.
    QImage DecodeShown(const unsigned char* data, std::size_t size, int divisor, QSize shown);

    // How DecodeShown makes the pictures it can make from planes: the way
    // timed as cheaper (the default), or always one of the two.
    enum class ShownWay { Cheaper, Planes, Rgb };
    void SetShownWay(ShownWay way);

private:
    struct Header {
        QSize size;
        int subsampling = 0;
        int colourspace = 0;
    };
    std::optional<Header> ReadHeader(const unsigned char* data, std::size_t size);
    // Whether a decode that returned `result` left a whole picture.
    bool Finished(int result);
    void Renew();
    bool ShownFromPlanes(const unsigned char* data, std::size_t size, const Header& header,
                         QSize scaled, bool grey, int divisor, QImage& out);
    bool ShownFromRows(const unsigned char* data, std::size_t size, int divisor, QImage& out);
    // A picture of `shown` size to draw into: one of the last ones that
    // nobody holds any more, else a new one.
    QImage& FreeShown(QSize shown);

    // The first frames of each size, made each way in turn: their times.
    struct Trials {
        static constexpr int kEach = 5;
        std::array<std::array<std::int64_t, kEach>, 2> ns{};  // by way: planes, then RGB
        int made = 0;
        int chosen = -1;  // 0 planes, 1 RGB, once told
        int Next() const { return chosen >= 0 ? chosen : made % 2; }
        // Whether that frame was the last one timed: the way is chosen.
        bool Took(int way, std::int64_t time);
    };

    void* handle_;  // the library's decompressor
    struct Rows;    // its row by row decompressor
    std::unique_ptr<Rows> rows_;
    QImage last_;                  // the last picture decoded
    std::array<QImage, 4> shown_;  // the last pictures decoded as shown
    std::size_t nextShown_ = 0;    // the one made anew when all are held
    ShownWay way_ = ShownWay::Cheaper;
    Trials trials_;
    std::vector<unsigned char> planes_;
    std::vector<unsigned> columns_;  // each shown column: its luma column, its chroma one << 16
    QSize sampledFrom_, sampledTo_;
    StretchSamples samples_;  // of the last stretch from sampledFrom_ to sampledTo_
};

// The largest divisor the decoder offers (8, 4, 2, else 1) that still gives a
// picture of `size` at least as large as `shown` both ways.
int JpegDivisorCovering(QSize size, QSize shown);

// The size a picture of `size` decodes to at 1/`divisor`.
QSize JpegScaledSize(QSize size, int divisor);

}  // namespace platform
