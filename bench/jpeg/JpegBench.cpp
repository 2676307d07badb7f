// What a Motion-JPEG frame costs the live picture: decoded whole and made
// smaller (as every shown frame was), beside decoded in the decoder's smaller
// size that still covers the picture and made smaller from that (DecodedSmall),
// and that size decoded to planes with colours made only of the pixels shown
// (DecodedShown, what the picture does now, the cheaper of that and the
// decode to RGB at that size sampled where shown, or either; frames in 4:4:4 as the camera VM
// sends them, and 4:2:2 and 4:2:0 as cameras more often do); and what a
// frame decoded whole when its pixels are read (a snapshot saved or pasted)
// costs once. Frames of the colour bars at 1920x1080 and 1280x720, encoded as
// the camera VM encodes them; the picture is 360x274. Wall time: the whole
// decoder runs on a thread of its own. Before the runs, how far the picture
// from the planes lies from the one decoded to RGB and stretched (mean and
// largest difference per colour channel, in levels of 255), and how far the
// picture made either way lies apart from the frame made smaller smoothly.
// Snapshot/...: what the program does when Snapshot freezes a frame (puts it
// on the clipboard for other programs, paints it at the picture's size),
// for the frame as it was (decoded whole) and as it is now (undecoded, with
// its smaller copy): the whole decode is not part of it.
//   jpeg_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <gst/app/gstappsink.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/graphics/Gdi.h"
#include "platform/graphics/Jpeg.h"
#include "platform/graphics/Stretch.h"
#include "platform/gst/Gst.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/videocap/stream/WholeDecoder.h"
#include "tests/common/ImageDC.h"
#include "tests/common/Offscreen.h"

namespace gst = platform::gst;
using platform::videocap::WholeDecoder;

namespace {

const QSize kShown(360, 274);

// One JPEG frame of the colour bars, as the camera VM makes them (4:4:4), or
// in the raw format given (Y42B for 4:2:2, I420 for 4:2:0, as cameras more
// often send).
gst::Sample Frame(int width, int height, const char* format = nullptr) {
    gst_init_check(nullptr, nullptr, nullptr);
    const std::string description =
        "videotestsrc num-buffers=1 pattern=smpte ! video/x-raw,width=" + std::to_string(width) +
        ",height=" + std::to_string(height) + (format ? std::string(",format=") + format : "") +
        ",framerate=30/1 ! jpegenc quality=80 ! appsink name=out";
    gst::Element pipeline = gst::Sink(gst_parse_launch(description.c_str(), nullptr));
    gst::Element sink = gst::Element::Adopt(gst_bin_get_by_name(GST_BIN(pipeline.get()), "out"));
    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    gst::Sample sample =
        gst::Sample::Adopt(gst_app_sink_try_pull_sample(GST_APP_SINK(sink.get()), 10 * GST_SECOND));
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (!sample) {
        std::fprintf(stderr, "jpeg_bench: no frame from jpegenc\n");
        std::exit(1);
    }
    return sample;
}

struct Bytes {
    gst::Sample sample;
    GstMapInfo map{};
    explicit Bytes(gst::Sample s) : sample(std::move(s)) {
        gst_buffer_map(gst_sample_get_buffer(sample.get()), &map, GST_MAP_READ);
    }
    ~Bytes() { gst_buffer_unmap(gst_sample_get_buffer(sample.get()), &map); }
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
};

// Subsampling 444 (the default), 422 or 420.
const Bytes& FrameOf(int width, int subsampling = 444) {
    static const Bytes hd(Frame(1920, 1080));
    static const Bytes sd(Frame(1280, 720));
    static const Bytes hd422(Frame(1920, 1080, "Y42B"));
    static const Bytes sd422(Frame(1280, 720, "Y42B"));
    static const Bytes hd420(Frame(1920, 1080, "I420"));
    static const Bytes sd420(Frame(1280, 720, "I420"));
    switch (subsampling) {
        case 422:
            return width == 1920 ? hd422 : sd422;
        case 420:
            return width == 1920 ? hd420 : sd420;
        default:
            return width == 1920 ? hd : sd;
    }
}

QImage Small(platform::JpegDecoder& decoder, const Bytes& frame) {
    const QSize size = *decoder.Size(frame.map.data, frame.map.size);
    return platform::StretchedImage(
        decoder.Decode(frame.map.data, frame.map.size, platform::JpegDivisorCovering(size, kShown)),
        kShown);
}

// The picture as it is shown now: from the planes, colours only where shown.
QImage Shown(platform::JpegDecoder& decoder, const Bytes& frame) {
    const QSize size = *decoder.Size(frame.map.data, frame.map.size);
    return decoder.DecodeShown(frame.map.data, frame.map.size,
                               platform::JpegDivisorCovering(size, kShown), kShown);
}

struct Difference {
    double mean = 0;
    int most = 0;
};

Difference Between(const QImage& a, const QImage& b) {
    double sum = 0;
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (int e : {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) {
                sum += e;
                most = std::max(most, e);
            }
        }
    }
    return {sum / (3.0 * a.width() * a.height()), most};
}

double MeanDifference(const QImage& a, const QImage& b) {
    return Between(a, b).mean;
}

void Today(benchmark::State& state) {
    const Bytes& frame = FrameOf(int(state.range(0)));
    WholeDecoder decoder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::StretchedImage(decoder.Decode(frame.sample), kShown));
    }
}

void DecodedSmall(benchmark::State& state) {
    const Bytes& frame = FrameOf(int(state.range(0)), int(state.range(1)));
    platform::JpegDecoder decoder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Small(decoder, frame));
    }
}

// The third argument: the way (0 the cheaper one as timed, 1 planes, 2 RGB).
void DecodedShown(benchmark::State& state) {
    const Bytes& frame = FrameOf(int(state.range(0)), int(state.range(1)));
    platform::JpegDecoder decoder;
    decoder.SetShownWay(platform::JpegDecoder::ShownWay(state.range(2)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Shown(decoder, frame));
    }
}

void WholeWhenRead(benchmark::State& state) {
    const Bytes& frame = FrameOf(int(state.range(0)));
    WholeDecoder decoder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decoder.Decode(frame.sample));
    }
}

// Publishes the frame and paints it frozen, as Snapshot does.
void Freeze(const platform::HBitmap& frame, QImage& screen) {
    if (platform::OpenClipboard(platform::Hwnd())) {
        platform::PublishClipboardData(platform::CF_BITMAP, frame);
        platform::CloseClipboard();
    }
    platform::Bitmap bitmap;
    bitmap.Attach(frame);
    platform::DC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&bitmap);
    QPainter painter(&screen);
    ImageDC window(&painter);
    window.StretchBlt(0, 0, kShown.width(), kShown.height(), &memory, 0, 0, frame.Size().width(),
                      frame.Size().height(), platform::SRCCOPY);
}

void SnapshotBefore(benchmark::State& state) {
    const Bytes& frame = FrameOf(int(state.range(0)));
    WholeDecoder decoder;
    const QImage whole = decoder.Decode(frame.sample);
    const QImage reduced = platform::StretchedImage(whole, kShown);
    QImage screen(kShown, QImage::Format_RGB32);
    for (auto _ : state) {
        Freeze(platform::HBitmap::FromImage(whole, 0, reduced), screen);
    }
}

void SnapshotNow(benchmark::State& state) {
    const Bytes& frame = FrameOf(int(state.range(0)));
    auto decoder = std::make_shared<WholeDecoder>();
    platform::JpegDecoder small;
    const QImage reduced = Small(small, frame);
    const QSize size = *small.Size(frame.map.data, frame.map.size);
    QImage screen(kShown, QImage::Format_RGB32);
    for (auto _ : state) {
        Freeze(platform::HBitmap::Deferred(
                   size, [decoder, &frame] { return decoder->Decode(frame.sample); }, reduced),
               screen);
    }
}

BENCHMARK(SnapshotBefore)->Arg(1920)->Arg(1280)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SnapshotNow)->Arg(1920)->Arg(1280)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(Today)->Arg(1920)->Arg(1280)->Unit(benchmark::kMillisecond)->UseRealTime();
// {width, subsampling}
void Frames(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1920, 1280}, {444, 422, 420}})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(DecodedSmall)->Apply(Frames);
BENCHMARK(DecodedShown)
    ->ArgsProduct({{1920, 1280}, {444, 422, 420}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(WholeWhenRead)->Arg(1920)->Arg(1280)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReportDifference() {
    for (int width : {1920, 1280}) {
        for (int subsampling : {444, 422, 420}) {
            const Bytes& frame = FrameOf(width, subsampling);
            platform::JpegDecoder decoder;
            const Difference d = Between(Shown(decoder, frame), Small(decoder, frame));
            std::fprintf(stderr,
                         "%d wide, %d: picture from the planes vs decoded to RGB and stretched: "
                         "mean %.3f, most %d levels\n",
                         width, subsampling, d.mean, d.most);
        }
    }
    for (int width : {1920, 1280}) {
        const Bytes& frame = FrameOf(width);
        WholeDecoder whole;
        platform::JpegDecoder decoder;
        const QImage full = whole.Decode(frame.sample);
        const QImage today = platform::StretchedImage(full, kShown);
        const QImage now = Shown(decoder, frame);
        const QImage smooth = full.scaled(kShown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QSize size = full.size();
        std::fprintf(stderr,
                     "%dx%d shown %dx%d, decoded at 1/%d: picture now vs before %.2f levels; "
                     "vs the frame made smaller smoothly: now %.2f, before %.2f\n",
                     size.width(), size.height(), kShown.width(), kShown.height(),
                     platform::JpegDivisorCovering(size, kShown), MeanDifference(now, today),
                     MeanDifference(now, smooth), MeanDifference(today, smooth));
    }
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    QGuiApplication app(argc, argv);
    ReportDifference();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
