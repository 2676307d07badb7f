// Time from a camera's node appearing to the first frame painted in the main
// window that waits for it, repeated: the main window live without a camera,
// vivid loaded, the node seen by a thread that looks for it every
// millisecond, the frame pump's first painted frame timed; then the camera
// unloaded again. Prints each time and the median. Needs root and vivid
// (bench/cameras/plug-in runs it in the VM).

#include <sys/stat.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "mainwnd/VistrelDlg.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/Driver.h"
#include "res/Resources.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

class BenchApp : public Application {
public:
    bool Startup() override { return false; }
};

int Sh(const char* command) {
    QProcess p;
    p.start("sh", {"-c", command});
    p.waitForFinished(120000);
    return p.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    PrepareToolkit();
    BenchApp app;
    SetResources(&VistrelResources());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> times;
    CVistrelDlg dlg;
    app.m_pMainWnd = &dlg;
    QTimer::singleShot(0, [&] {
        dlg.KillTimer(2);
        for (int i = 0; i < runs; ++i) {
            dlg.OnPreview();
            if (!QTest::qWaitFor([&] { return !dlg.m_strStatus.empty(); }, 10000)) {
                std::fprintf(stderr, "plug_bench: a camera is there already\n");
                break;
            }
            std::atomic<bool> seen = false;
            Clock::time_point appeared;
            std::thread look([&] {
                struct stat st = {};
                const auto until = Clock::now() + std::chrono::seconds(60);
                while (::stat("/dev/video0", &st) != 0 && Clock::now() < until) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                appeared = Clock::now();
                seen = true;
            });
            QProcess load;
            load.start("sh", {"-c",
                              "modprobe vivid n_devs=1 node_types=0x1 num_inputs=1 "
                              "input_types=0 && chmod 666 /dev/video0"});
            const bool live = QTest::qWaitFor(
                [&] { return seen && dlg.m_strStatus.empty() && bool(dlg.m_hFrame); }, 60000);
            const auto painted = Clock::now();
            look.join();
            load.waitForFinished();
            if (!live) {
                std::fprintf(stderr, "plug_bench: no frame within 60 s\n");
                break;
            }
            times.push_back(std::chrono::duration<double>(painted - appeared).count());
            std::printf("run %d: %.3f s from the node appearing to the first frame painted\n",
                        i + 1, times.back());
            std::fflush(stdout);
            dlg.OnStop();
            QTest::qWait(200);
            if (Sh("rmmod vivid") != 0) {
                std::fprintf(stderr, "plug_bench: vivid could not be unloaded\n");
                break;
            }
            QTest::qWait(500);
        }
        dlg.EndDialog(1);
    });
    dlg.DoModal();
    app.m_pMainWnd = nullptr;
    if (times.empty()) {
        return 1;
    }
    std::sort(times.begin(), times.end());
    std::printf("median of %zu: %.3f s (min %.3f, max %.3f)\n", times.size(),
                times[times.size() / 2], times.front(), times.back());
    return 0;
}
