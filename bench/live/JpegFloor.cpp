// The least a Motion-JPEG live picture can cost: TurboJPEG alone decoding
// camera frames at a steady rate, one thread, at a smaller size to planes
// (the decode and nothing else). The live bench measures this process's
// processor time beside the programs it judges, in the same run.
//
//   jpeg_floor RATE DIVISOR FILE...
//
// Decodes RATE frames a second, one file after the other in a loop, at
// 1/DIVISOR of their size, until SIGTERM or SIGINT; then prints how many it
// decoded and what one cost in a hot loop of the same files
// ("decoded N, hot loop X ms a frame").

#include <turbojpeg.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace {

volatile std::sig_atomic_t g_stop = 0;

using Bytes = std::vector<unsigned char>;

struct Decoder {
    std::unique_ptr<void, int (*)(tjhandle)> tj{tjInitDecompress(), tjDestroy};
    Bytes planes;

    bool Decode(const Bytes& jpeg, int divisor) {
        int width = 0, height = 0, sampling = 0, colours = 0;
        if (tjDecompressHeader3(tj.get(), jpeg.data(), jpeg.size(), &width, &height, &sampling,
                                &colours) != 0) {
            return false;
        }
        const tjscalingfactor factor{1, divisor};
        const int w = TJSCALED(width, factor);
        const int h = TJSCALED(height, factor);
        unsigned char* data[3] = {};
        int strides[3] = {};
        std::size_t total = 0, at[3] = {};
        for (int i = 0; i < 3; ++i) {
            strides[i] = tjPlaneWidth(i, w, sampling);
            at[i] = total;
            total += tjPlaneSizeYUV(i, w, strides[i], h, sampling);
        }
        planes.resize(total);
        for (int i = 0; i < 3; ++i) {
            data[i] = planes.data() + at[i];
        }
        return tjDecompressToYUVPlanes(tj.get(), jpeg.data(), jpeg.size(), data, w, strides, h,
                                       divisor == 1 ? TJFLAG_FASTDCT : 0) == 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: jpeg_floor RATE DIVISOR FILE...\n", stderr);
        return 2;
    }
    const double rate = std::atof(argv[1]);
    const int divisor = std::atoi(argv[2]);
    std::vector<Bytes> frames;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        frames.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (rate <= 0 || (divisor != 1 && divisor != 2 && divisor != 4 && divisor != 8)) {
        std::fputs("jpeg_floor: RATE above 0, DIVISOR 1, 2, 4 or 8\n", stderr);
        return 2;
    }
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    std::signal(SIGINT, [](int) { g_stop = 1; });
    Decoder decoder;
    for (const Bytes& frame : frames) {
        if (!decoder.Decode(frame, divisor)) {
            std::fprintf(stderr, "jpeg_floor: a frame does not decode: %s\n",
                         tjGetErrorStr2(decoder.tj.get()));
            return 1;
        }
    }
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    long decoded = 0;
    for (auto next = Clock::now(); !g_stop; next += period) {
        decoder.Decode(frames[std::size_t(decoded) % frames.size()], divisor);
        ++decoded;
        std::this_thread::sleep_until(next + period);
    }
    const int hot = 10 * int(frames.size());
    const auto start = Clock::now();
    for (int i = 0; i < hot; ++i) {
        decoder.Decode(frames[std::size_t(i) % frames.size()], divisor);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::printf("decoded %ld, hot loop %.3f ms a frame\n", decoded, ms / hot);
    return 0;
}
