// The clipboard step of a live tick (the frame put on the clipboard and read
// back) on a real X display, three ways:
//   Announced  every frame announced to the desktop anew (a copy as any
//              program makes it: one round trip to the X server each)
//   InPlace    the desktop clipboard held once, the newest frame served in place
//   Foreign    another program holds the desktop clipboard: the frame stays
//              in the process
// Needs a display: scripts/with-xvfb build/bench/clipboard/clipboard_bench
// The machine's load shows in single runs; compare medians of interleaved runs:
//   --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/posix/Xcb.h"
#include "platform/toolkit/Clipboard.h"

using namespace platform;

namespace {

HBitmap Frame(int width, int height, int shade) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(shade, 255 - shade, 128));
    return HBitmap::FromImage(image);
}

// Another X client that takes the clipboard, and lets go when done.
class OtherProgram {
public:
    OtherProgram() : c_(x11::Connect(nullptr)) {
        xcb_connection_t* c = c_.get();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const x11::Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 9, "CLIPBOARD"), nullptr));
        const xcb_window_t window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(c, window, atom->atom, XCB_CURRENT_TIME);
        // Its reply tells the owner has changed by the time the constructor returns.
        const x11::Reply<xcb_get_selection_owner_reply_t> owner(
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr));
    }

private:
    x11::Connection c_;
};

// Lets the program hear of the clipboard's owner, as its event loop would.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void Tick(benchmark::State& state, DesktopSharing sharing, bool foreign) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const HBitmap frames[2] = {Frame(width, height, 0), Frame(width, height, 255)};
    QGuiApplication::clipboard()->clear();
    Settle();
    SetDesktopSharing(sharing);
    std::unique_ptr<OtherProgram> other;
    if (foreign) {
        other = std::make_unique<OtherProgram>();
    }
    Settle();
    int i = 0;
    for (auto _ : state) {
        OpenClipboard(Hwnd());
        SetClipboardData(CF_BITMAP, frames[i++ & 1]);
        HBitmap back = GetClipboardData(CF_BITMAP);
        CloseClipboard();
        benchmark::DoNotOptimize(back);
        QCoreApplication::processEvents();
    }
    other.reset();
    SetDesktopSharing(DesktopSharing::TakeOver);
    Settle();
}

void Announced(benchmark::State& state) {
    Tick(state, DesktopSharing::TakeOver, false);
}
void InPlace(benchmark::State& state) {
    Tick(state, DesktopSharing::WhileUnclaimed, false);
}
void Foreign(benchmark::State& state) {
    Tick(state, DesktopSharing::WhileUnclaimed, true);
}

BENCHMARK(Announced)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(InPlace)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);
BENCHMARK(Foreign)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
