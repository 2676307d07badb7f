// Writing a 1920 x 1080 32-bit frame as a .bmp file, beside Qt's own BMP
// writer and the floor: one pass flipping the rows into a buffer and one write.
//
// The writer always flushes its file to the disk before the rename. On tmpfs a
// flush costs nothing, so the "shm" runs compare the work itself; the "disk"
// runs (a folder under VISTREL_BENCH_DISK, else /var/tmp) show what the flush
// adds: FlushOnly times fsync alone, FloorFsync is the floor with it.
// The machine's load shows in single runs; compare medians of interleaved runs:
//   snapshot_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                  --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Gdi.h"
#include "platform/posix/Fd.h"
#include "snapshot/SaveDlg.h"
#include "tests/common/Offscreen.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

const QImage& Frame() {
    static const QImage frame = [] {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                line[x] = qRgb(x & 255, y & 255, (x * y) & 255);
            }
        }
        return image;
    }();
    return frame;
}

std::string MakeFolder(const std::string& parent) {
    std::string pattern = parent + "/vistrel-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

void WriteBitmapFile(benchmark::State& state, const std::string& folder) {
    const platform::HBitmap bitmap = platform::HBitmap::FromImage(Frame());
    platform::Bitmap frame;
    frame.Attach(bitmap);
    platform::DC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&frame);
    const std::string path = folder + "/writer.bmp";
    for (auto _ : state) {
        if (CSaveDlg::WriteBitmapFile(path.c_str(), bitmap, dc.GetSafeHdc()) != platform::S_OK) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 4);
}

void QtSave(benchmark::State& state, const std::string& folder) {
    const QImage& image = Frame();
    const QString path = QString::fromStdString(folder + "/qt.bmp");
    for (auto _ : state) {
        if (!image.save(path, "BMP")) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 4);
}

// The least any writer must do: flip the rows into a buffer, write them once.
// With `replace`, into a new file renamed over the old one, as a safe writer must.
void Floor(benchmark::State& state, const std::string& folder, bool flush, bool replace = false) {
    const QImage& image = Frame();
    const std::string path = folder + (flush ? "/floor-fsync.bmp" : "/floor.bmp");
    const std::string temporary = path + ".new";
    const std::size_t row = std::size_t(kWidth) * 4;
    const std::size_t size = row * kHeight;
    for (auto _ : state) {
        auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(buffer.get() + std::size_t(kHeight - 1 - y) * row, image.constScanLine(y),
                        row);
        }
        const std::string& target = replace ? temporary : path;
        platform::Fd fd(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (!fd || ::write(fd.get(), buffer.get(), size) != ssize_t(size) ||
            (flush && ::fsync(fd.get()) != 0)) {
            state.SkipWithError("write failed");
        }
        fd.Reset();
        if (replace && ::rename(temporary.c_str(), path.c_str()) != 0) {
            state.SkipWithError("rename failed");
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(size));
}

// The flush alone: the time fsync takes for a frame's worth of new bytes.
void Flush(benchmark::State& state, const std::string& folder) {
    const std::string path = folder + "/flush.bmp";
    const std::size_t size = std::size_t(kWidth) * 4 * kHeight;
    const auto buffer = std::make_unique<std::uint8_t[]>(size);
    for (auto _ : state) {
        state.PauseTiming();
        const platform::Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        const bool written = fd && ::write(fd.get(), buffer.get(), size) == ssize_t(size);
        state.ResumeTiming();
        if (!written || ::fsync(fd.get()) != 0) {
            state.SkipWithError("flush failed");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    QGuiApplication app(argc, argv);
    const char* disk = std::getenv("VISTREL_BENCH_DISK");
    const std::string shmFolder = MakeFolder("/dev/shm");
    const std::string diskFolder = MakeFolder(disk ? disk : "/var/tmp");
    for (const auto& [label, folder] :
         {std::pair{"shm", shmFolder}, std::pair{"disk", diskFolder}}) {
        const std::string where = folder;
        benchmark::RegisterBenchmark(("WriteBitmapFile/" + std::string(label)).c_str(),
                                     [where](benchmark::State& s) { WriteBitmapFile(s, where); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("QImageSave/" + std::string(label)).c_str(),
                                     [where](benchmark::State& s) { QtSave(s, where); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("Floor/" + std::string(label)).c_str(),
                                     [where](benchmark::State& s) { Floor(s, where, false); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("FloorFsync/" + std::string(label)).c_str(),
                                     [where](benchmark::State& s) { Floor(s, where, true); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        // Not a goal: shows what replacing by rename costs beside truncating.
        benchmark::RegisterBenchmark(("FloorFsyncRename/" + std::string(label)).c_str(),
                                     [where](benchmark::State& s) { Floor(s, where, true, true); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // Only a disk flushes; the untimed writes would run for ever on tmpfs.
    benchmark::RegisterBenchmark("FlushOnly/disk",
                                 [diskFolder](benchmark::State& s) { Flush(s, diskFolder); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(40);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(shmFolder);
    std::filesystem::remove_all(diskFolder);
    return 0;
}
