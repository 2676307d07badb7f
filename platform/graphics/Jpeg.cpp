#include "Jpeg.h"

#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>  // before the row decoder's header, which needs FILE
#include <cstring>
#include <ctime>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

// The decoder's warning for data that ends before the picture does.
constexpr const char* kCutShort = "Premature end of JPEG file";

// The fast integer transform and plain upsampling: the stream's own decoder
// uses that transform too, and a picture made smaller shows no difference.
constexpr int kFlags = TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE;

// JFIF's full-range YCbCr to RGB in the decoder's own fixed point and its
// own tables, so that the colours come out as the decoder's conversion gives
// them: red from Cr alone, blue from Cb alone, and green from the sum of what
// each adds before the shift. The offsets are biased by 256, so that every
// index into the clamping table is positive. The tables take 5 KiB, which
// stays in the cache from one row to the next while the decode that comes
// before evicts anything larger.
struct YccToRgb {
    static constexpr int kBits = 16;
    static constexpr int kHalf = 1 << (kBits - 1);
    static constexpr int kBias = 256;
    static constexpr int Fixed(double x) { return int(x * (1 << kBits) + 0.5); }

    std::array<std::int32_t, 256> red{}, blue{};             // biased, by Cr and by Cb
    std::array<std::int32_t, 256> greenOfCb{}, greenOfCr{};  // summed, then shifted
    std::array<std::uint8_t, 3 * 256> clamp{};               // a biased value clamped to 0..255

    YccToRgb() {
        for (int i = 0; i < 256; ++i) {
            const int c = i - 128;
            red[std::size_t(i)] = ((Fixed(1.40200) * c + kHalf) >> kBits) + kBias;
            blue[std::size_t(i)] = ((Fixed(1.77200) * c + kHalf) >> kBits) + kBias;
            greenOfCb[std::size_t(i)] = -Fixed(0.34414) * c + kHalf;
            greenOfCr[std::size_t(i)] = -Fixed(0.71414) * c;
        }
        for (int i = 0; i < 3 * 256; ++i) {
            clamp[std::size_t(i)] = std::uint8_t(std::clamp(i - kBias, 0, 255));
        }
    }
};

const YccToRgb& Conversion() {
    static const YccToRgb conversion;
    return conversion;
}

struct Planes {
    unsigned char* data[3];
    int stride[3];
};

// The sampled pixels of a YCbCr picture whose chroma planes are 1 <<
// `shiftX` narrower and 1 << `shiftY` lower than its luma. `columns` is room
// for each shown column's luma and chroma column, one word each.
template <int shiftX, int shiftY>
void ColourSampled(const Planes& planes, const StretchSamples& samples,
                   std::vector<unsigned>& columns, QImage& out) {
    const YccToRgb& t = Conversion();
    const std::size_t width = samples.columns.size();
    columns.resize(width);
    for (std::size_t i = 0; i < width; ++i) {
        const auto column = unsigned(samples.columns[i]);
        columns[i] = column | (column >> shiftX) << 16;
    }
    const std::int32_t* red = t.red.data();
    const std::int32_t* blue = t.blue.data();
    const std::int32_t* greenOfCb = t.greenOfCb.data();
    const std::int32_t* greenOfCr = t.greenOfCr.data();
    const std::uint8_t* clamp = t.clamp.data();
    for (int y = 0; y < out.height(); ++y) {
        const int row = samples.rows[std::size_t(y)];
        const unsigned char* luma = planes.data[0] + std::ptrdiff_t(row) * planes.stride[0];
        const unsigned char* cb = planes.data[1] + std::ptrdiff_t(row >> shiftY) * planes.stride[1];
        const unsigned char* cr = planes.data[2] + std::ptrdiff_t(row >> shiftY) * planes.stride[2];
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned at = columns[x];
            const int l = luma[at & 0xffff];
            const unsigned b = cb[at >> 16];
            const unsigned r = cr[at >> 16];
            const int g = ((greenOfCb[b] + greenOfCr[r]) >> YccToRgb::kBits) + YccToRgb::kBias;
            line[x] = 0xff000000u | QRgb(clamp[l + red[r]]) << 16 | QRgb(clamp[l + g]) << 8 |
                      clamp[l + blue[b]];
        }
    }
}

void GreySampled(const Planes& planes, const StretchSamples& samples, QImage& out) {
    const std::size_t width = samples.columns.size();
    for (int y = 0; y < out.height(); ++y) {
        const unsigned char* luma =
            planes.data[0] + std::ptrdiff_t(samples.rows[std::size_t(y)]) * planes.stride[0];
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            const QRgb l = luma[samples.columns[x]];
            line[x] = 0xff000000u | l << 16 | l << 8 | l;
        }
    }
}

std::int64_t ThreadNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Whether each row a stretch takes is at or below the one before: rows that
// come one after another from the decoder can then be taken as they come.
bool RowsGoDown(const StretchSamples& samples) {
    return std::is_sorted(samples.rows.begin(), samples.rows.end());
}

}  // namespace

// The same library's decompressor by rows, set as TurboJPEG sets its own for
// a decode to RGB32 with kFlags, so that each row comes out as the whole
// decode has it. The library reports a failure by jumping back to where the
// decode began.
struct JpegDecoder::Rows {
    struct Errors {
        jpeg_error_mgr base;
        std::jmp_buf back;
        int firstWarning;  // its message code; -1 for none
    };
    jpeg_decompress_struct info{};
    Errors errors{};
    std::vector<unsigned char> row;

    Rows() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = [](j_common_ptr common) {
            std::longjmp(reinterpret_cast<Errors*>(common->err)->back, 1);
        };
        // Nothing is printed; the first warning is kept, as TurboJPEG keeps it.
        errors.base.emit_message = [](j_common_ptr common, int level) {
            auto* e = reinterpret_cast<Errors*>(common->err);
            if (level < 0 && e->firstWarning < 0) {
                e->firstWarning = e->base.msg_code;
            }
        };
        jpeg_create_decompress(&info);
    }
    ~Rows() { jpeg_destroy_decompress(&info); }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    // Decodes the picture at 1/`divisor` (whose size is `scaled`) and hands
    // `take` each row that `samples` takes, in order, with its index; the
    // others are left out. Whether the picture was whole: a warning leaves
    // one unless it says that the data ended before the picture did.
    template <typename Take>
    bool Decode(const unsigned char* data, std::size_t size, int divisor, QSize scaled,
                const StretchSamples& samples, const Take& take) {
        errors.firstWarning = -1;
        // Nothing between here and the end of the decode has a destructor to
        // skip when the library jumps back.
        if (setjmp(errors.back) != 0) {
            jpeg_abort_decompress(&info);
            return false;
        }
        jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
        info.scale_num = 1;
        info.scale_denom = unsigned(divisor);
        jpeg_start_decompress(&info);
        if (int(info.output_width) != scaled.width() ||
            int(info.output_height) != scaled.height() || info.output_components != 4) {
            jpeg_abort_decompress(&info);
            return false;
        }
        row.resize(std::size_t(scaled.width()) * 4);
        JSAMPROW line = row.data();
        const int* wanted = samples.rows.data();
        const int* const end = wanted + samples.rows.size();
        // Rows made two at a time from one chroma row (4:2:0) are not left
        // out: the library's skip gives the next row other colours there.
        const bool skip = info.max_v_samp_factor == 1;
        while (wanted != end) {
            const auto at = JDIMENSION(*wanted);
            while (info.output_scanline < at) {
                if (skip) {
                    jpeg_skip_scanlines(&info, at - info.output_scanline);
                } else {
                    jpeg_read_scanlines(&info, &line, 1);
                }
            }
            jpeg_read_scanlines(&info, &line, 1);
            for (; wanted != end && JDIMENSION(*wanted) == at; ++wanted) {
                take(int(wanted - samples.rows.data()), line);
            }
        }
        // The last row is decoded all the same: a skip to the end would take
        // the picture as whole without reading the rest of its data.
        if (skip && info.output_scanline + 1 < info.output_height) {
            jpeg_skip_scanlines(&info, info.output_height - 1 - info.output_scanline);
        }
        while (info.output_scanline < info.output_height) {
            jpeg_read_scanlines(&info, &line, 1);
        }
        jpeg_finish_decompress(&info);
        return errors.firstWarning != JWRN_JPEG_EOF;
    }
};

JpegDecoder::JpegDecoder() : handle_(tjInitDecompress()), rows_(std::make_unique<Rows>()) {}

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

std::optional<JpegDecoder::Header> JpegDecoder::ReadHeader(const unsigned char* data,
                                                           std::size_t size) {
    int width = 0;
    int height = 0;
    Header header;
    if (!handle_ || !data || size == 0) {
        return std::nullopt;
    }
    if (tjDecompressHeader3(handle_, data, static_cast<unsigned long>(size), &width, &height,
                            &header.subsampling, &header.colourspace) != 0) {
        Renew();
        return std::nullopt;
    }
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    header.size = QSize(width, height);
    return header;
}

std::optional<QSize> JpegDecoder::Size(const unsigned char* data, std::size_t size) {
    const std::optional<Header> header = ReadHeader(data, size);
    return header ? std::optional<QSize>(header->size) : std::nullopt;
}

bool JpegDecoder::Finished(int result) {
    if (result == 0) {
        return true;
    }
    // Warnings leave a picture; one cut short is not whole. After a failure
    // the decompressor can refuse good pictures: a new one goes on.
    const bool complete = tjGetErrorCode(handle_) == TJERR_WARNING &&
                          std::strstr(tjGetErrorStr2(handle_), kCutShort) == nullptr;
    Renew();
    return complete;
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
    if (!Finished(tjDecompress2(handle_, data, static_cast<unsigned long>(size), last_.bits(),
                                scaled.width(), int(last_.bytesPerLine()), scaled.height(),
                                TJPF_BGRX, kFlags))) {
        return {};
    }
    return last_;
}

QImage JpegDecoder::DecodeShown(const unsigned char* data, std::size_t size, int divisor,
                                QSize shown) {
    const std::optional<Header> header = ReadHeader(data, size);
    if (!header || shown.isEmpty() ||
        (divisor != 1 && divisor != 2 && divisor != 4 && divisor != 8)) {
        return {};
    }
    const bool grey = header->colourspace == TJCS_GRAY && header->subsampling == TJSAMP_GRAY;
    // 4:2:0 at a smaller scale goes the plain way: there the decoder makes
    // its chroma as fine as the luma by a larger transform, where the planes
    // would keep it at half the resolution, which shows along sharp edges of
    // colour.
    const bool colour = header->colourspace == TJCS_YCbCr &&
                        (header->subsampling == TJSAMP_444 || header->subsampling == TJSAMP_422 ||
                         (header->subsampling == TJSAMP_420 && divisor == 1));
    const QSize scaled = JpegScaledSize(header->size, divisor);
    if ((grey || colour) && (scaled != sampledFrom_ || shown != sampledTo_)) {
        sampledFrom_ = scaled;
        sampledTo_ = shown;
        samples_ = StretchSamplesFor(scaled, shown);
        if (!RowsGoDown(samples_)) {
            samples_ = {};
        }
        trials_ = {};
    }
    if ((!grey && !colour) || samples_.columns.empty()) {
        return StretchedImage(Decode(data, size, divisor), shown);
    }
    QImage& out = FreeShown(shown);
    if (out.isNull()) {
        return {};
    }
    const int way = way_ == ShownWay::Planes ? 0 : way_ == ShownWay::Rgb ? 1 : trials_.Next();
    const bool timed = way_ == ShownWay::Cheaper && trials_.chosen < 0;
    const std::int64_t start = timed ? ThreadNs() : 0;
    const bool made = way == 0 ? ShownFromPlanes(data, size, *header, scaled, grey, divisor, out)
                               : ShownFromRows(data, size, divisor, out);
    if (!made) {
        return {};
    }
    if (timed && trials_.Took(way, ThreadNs() - start)) {
        // The other way's memory is not needed any more.
        if (trials_.chosen == 0) {
            std::vector<unsigned char>().swap(rows_->row);
        } else {
            std::vector<unsigned char>().swap(planes_);
        }
    }
    return out;
}

void JpegDecoder::SetShownWay(ShownWay way) {
    way_ = way;
    trials_ = {};
}

bool JpegDecoder::Trials::Took(int way, std::int64_t time) {
    ns[std::size_t(way)][std::size_t(made / 2)] = time;
    if (++made < 2 * kEach) {
        return false;
    }
    // The median of each way: the first frame of a size warms what follows.
    for (auto& times : ns) {
        std::sort(times.begin(), times.end());
    }
    chosen = ns[1][kEach / 2] < ns[0][kEach / 2] ? 1 : 0;
    return true;
}

QImage& JpegDecoder::FreeShown(QSize shown) {
    for (QImage& image : shown_) {
        if (image.size() == shown && image.isDetached()) {
            return image;
        }
    }
    QImage& image = shown_[nextShown_];
    nextShown_ = (nextShown_ + 1) % shown_.size();
    image = QImage(shown, QImage::Format_RGB32);
    return image;
}

bool JpegDecoder::ShownFromPlanes(const unsigned char* data, std::size_t size, const Header& header,
                                  QSize scaled, bool grey, int divisor, QImage& out) {
    Planes planes{};
    std::size_t total = 0;
    std::size_t offsets[3] = {};
    const int count = grey ? 1 : 3;
    for (int i = 0; i < count; ++i) {
        planes.stride[i] = tjPlaneWidth(i, scaled.width(), header.subsampling);
        offsets[i] = total;
        total += tjPlaneSizeYUV(i, scaled.width(), planes.stride[i], scaled.height(),
                                header.subsampling);
    }
    planes_.resize(total);
    for (int i = 0; i < count; ++i) {
        planes.data[i] = planes_.data() + offsets[i];
    }
    // The smaller transforms have no fast kind.
    const int flags = divisor == 1 ? kFlags : 0;
    if (!Finished(tjDecompressToYUVPlanes(handle_, data, static_cast<unsigned long>(size),
                                          planes.data, scaled.width(), planes.stride,
                                          scaled.height(), flags))) {
        return false;
    }
    switch (header.subsampling) {
        case TJSAMP_444:
            ColourSampled<0, 0>(planes, samples_, columns_, out);
            break;
        case TJSAMP_422:
            ColourSampled<1, 0>(planes, samples_, columns_, out);
            break;
        case TJSAMP_420:
            ColourSampled<1, 1>(planes, samples_, columns_, out);
            break;
        default:
            GreySampled(planes, samples_, out);
            break;
    }
    return true;
}

// The rows' pixels that the stretch takes, each row as it comes.
bool JpegDecoder::ShownFromRows(const unsigned char* data, std::size_t size, int divisor,
                                QImage& out) {
    const std::size_t width = samples_.columns.size();
    const int* columns = samples_.columns.data();
    uchar* const first = out.bits();
    const auto stride = std::size_t(out.bytesPerLine());
    return rows_->Decode(data, size, divisor, sampledFrom_, samples_,
                         [=](int y, const unsigned char* row) {
                             const auto* source = reinterpret_cast<const QRgb*>(row);
                             auto* line = reinterpret_cast<QRgb*>(first + std::size_t(y) * stride);
                             for (std::size_t x = 0; x < width; ++x) {
                                 line[x] = 0xff000000u | source[columns[x]];
                             }
                         });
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
