// What a frame costs: GRAB_FRAME + EDIT_COPY on a capture window, beside the
// bare GStreamer pipeline pulling the same frames (the same test source, size
// and rate into an appsink). Each iteration is one frame period: it waits for
// the next frame without using the processor, then takes one frame.
//
// cpu/...: the process's processor time per frame, every thread counted (the
//          source drawing the frame, conversion, our calls). Our overhead is
//          the difference between the two at the same size and picture.
// ui/...:  the time of the taking calls alone on the user-interface thread.

#include <benchmark/benchmark.h>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <time.h>

#include <QApplication>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/gst/Gst.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/Window.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/CaptureWindow.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/TestPattern.h"
#include "tests/common/Offscreen.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFps = 30;
constexpr auto kPeriod = std::chrono::microseconds(1'000'000 / kFps);

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The bare pipeline, as a program using GStreamer directly would build it.
class Bare {
public:
    Bare(int width, int height, bool bars) {
        const std::string description =
            std::string("videotestsrc is-live=true pattern=") + (bars ? "smpte" : "ball") +
            " ! video/x-raw,format=BGRx,width=" + std::to_string(width) +
            ",height=" + std::to_string(height) + ",framerate=" + std::to_string(kFps) +
            "/1 ! appsink name=sink max-buffers=1 drop=true sync=false";
        pipeline_ = gst::Sink(gst_parse_launch(description.c_str(), nullptr));
        sink_ = gst::Element::Adopt(gst_bin_get_by_name(GST_BIN(pipeline_.get()), "sink"));
        gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING);
        gst::Sample::Adopt(gst_app_sink_pull_sample(GST_APP_SINK(sink_.get())));
    }
    ~Bare() { gst_element_set_state(pipeline_.get(), GST_STATE_NULL); }

    // The newest frame as an image over the mapped buffer.
    bool Take() {
        const gst::Sample sample =
            gst::Sample::Adopt(gst_app_sink_try_pull_sample(GST_APP_SINK(sink_.get()), 0));
        if (!sample) {
            return false;
        }
        GstVideoInfo info;
        gst_video_info_from_caps(&info, gst_sample_get_caps(sample.get()));
        GstBuffer* buffer = gst_sample_get_buffer(sample.get());
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_READ);
        QImage image(map.data, info.width, info.height, GST_VIDEO_INFO_PLANE_STRIDE(&info, 0),
                     QImage::Format_RGB32);
        benchmark::DoNotOptimize(image.constBits());
        gst_buffer_unmap(buffer, &map);
        return true;
    }

private:
    gst::Element pipeline_;
    gst::Element sink_;
};

// A capture window on the test-pattern driver, at the given size.
class Ours {
public:
    Ours(int width, int height, bool bars) {
        parent_.CreateEx(0, "bench", WS_POPUP, Rect{0, 0, 400, 300}, nullptr, 0);
        videocap::DriverAt(0)->SetControl(videocap::TestPatternDriver::kPattern, bars ? 1 : 0);
        videocap::DriverAt(0)->SetMode(
            {videocap::Fourcc('X', 'R', '2', '4'), width, height, {kFps, 1}});
        cap_ = capCreateCaptureWindowA("Capture Window", WS_CHILD | WS_DLGFRAME, 0, 0, 320, 240,
                                       parent_.GetSafeHwnd(), 1);
        SendMessage(cap_, WM_CAP_DRIVER_CONNECT, 0, 0);
        while (!SendMessage(cap_, WM_CAP_GRAB_FRAME, 0, 0)) {
        }
    }
    ~Ours() { SendMessage(cap_, WM_CAP_DRIVER_DISCONNECT, 0, 0); }

    bool Take() {
        const bool grabbed = SendMessage(cap_, WM_CAP_GRAB_FRAME, 0, 0);
        SendMessage(cap_, WM_CAP_EDIT_COPY, 0, 0);
        return grabbed;
    }

private:
    Window parent_;
    Hwnd cap_;
};

template <typename Source>
void CpuPerFrame(benchmark::State& state) {
    Source source(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    auto next = Clock::now();
    for (auto _ : state) {
        next += kPeriod;
        const double before = ProcessCpuSeconds();
        std::this_thread::sleep_until(next);
        source.Take();
        QApplication::processEvents();
        state.SetIterationTime(ProcessCpuSeconds() - before);
    }
}

template <typename Source>
void UiPerFrame(benchmark::State& state) {
    Source source(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    auto next = Clock::now();
    for (auto _ : state) {
        next += kPeriod;
        std::this_thread::sleep_until(next);
        const auto start = Clock::now();
        source.Take();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        QApplication::processEvents();
    }
}

void Sizes(benchmark::internal::Benchmark* b) {
    // The moving ball costs the source much more to draw than colour bars,
    // which leave our share of the cost at its largest.
    b->ArgNames({"width", "height", "bars"});
    b->Args({640, 480, 0})->Args({1920, 1080, 0})->Args({640, 480, 1})->Args({1920, 1080, 1});
    b->UseManualTime()->Iterations(90)->Repetitions(5)->ReportAggregatesOnly(true);
    b->ComputeStatistics(
        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
    b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(CpuPerFrame<Bare>)->Name("cpu/bare_pipeline")->Apply(Sizes);
BENCHMARK(CpuPerFrame<Ours>)->Name("cpu/grab_and_copy")->Apply(Sizes);
BENCHMARK(UiPerFrame<Bare>)->Name("ui/bare_pull")->Apply(Sizes);
BENCHMARK(UiPerFrame<Ours>)->Name("ui/grab_and_copy")->Apply(Sizes);

int main(int argc, char** argv) {
    UseOffscreenPlatformUnlessAsked();
    platform::videocap::SetFirstDriverSource("test");
    QApplication app(argc, argv);
    PrepareToolkit();
    gst_init(nullptr, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
