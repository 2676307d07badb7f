// Time from a camera's node appearing to the first frame painted in the main
// window that waits for it, repeated: the main window live without a camera,
// vivid loaded, the node seen by a thread that looks for it every
// millisecond, the frame pump's first painted frame timed; then the camera
// unloaded again. Prints each time and the median. Needs root and vivid
// (bench/cameras/plug-in runs it in the VM).
// Given "pipewire" after the count, the camera is one that the desktop's
// PipeWire alone offers: a pipewiresink sender of raw frames, started and
// ended again, its node seen as the daemon announces it (pw-mon).

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "mainwnd/VistrelDlg.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Resources.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/stream/Driver.h"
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

constexpr const char* kNodeName = "plug-bench-cam";

// The camera node's coming and going as the daemon tells its clients, read
// from pw-mon on a thread (a device provider of the bench's own would be the
// process's one, and take the program's messages).
class NodeWatch {
public:
    NodeWatch() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], 1);
            ::close(fds[0]);
            ::close(fds[1]);
            ::execlp("stdbuf", "stdbuf", "-oL", "pw-mon", "-N", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = ::fdopen(fds[0], "r");
        thread_ = std::thread([this] { Run(); });
    }
    ~NodeWatch() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (thread_.joinable()) {
            thread_.join();
        }
        if (out_) {
            std::fclose(out_);
        }
    }
    bool Ready() const { return pid_ > 0 && out_; }
    // Counts the node's arrivals and departures; when it last came.
    std::atomic<int> added{0};
    std::atomic<int> removed{0};
    std::atomic<Clock::rep> addedAt{0};

private:
    void Run() {
        char line[4096];
        std::string block;  // added, changed, removed
        long id = -1, ours = -1;
        const std::string named = std::string("node.name = \"") + kNodeName + "\"";
        while (std::fgets(line, sizeof line, out_)) {
            const std::string l = line;
            if (l.rfind("added:", 0) == 0 || l.rfind("changed:", 0) == 0 ||
                l.rfind("removed:", 0) == 0) {
                block = l.substr(0, l.find(':'));
                id = -1;
            } else if (const std::size_t at = l.find("id: "); at != std::string::npos && id < 0) {
                id = std::atol(l.c_str() + at + 4);
                if (block == "removed" && id == ours) {
                    ours = -1;
                    ++removed;
                }
            } else if (block == "added" && l.find(named) != std::string::npos && ours != id) {
                addedAt = Clock::now().time_since_epoch().count();
                ours = id;
                ++added;
            }
        }
    }

    pid_t pid_ = -1;
    std::FILE* out_ = nullptr;
    std::thread thread_;
};

// A camera PipeWire alone offers, until it goes.
void StartSender(QProcess& sender) {
    sender.start("gst-launch-1.0",
                 {"-q", "videotestsrc", "is-live=true", "pattern=ball", "!",
                  "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1", "!",
                  "pipewiresink", "mode=provide",
                  QString("stream-properties=\"props,media.class=Video/Source,node.name=%1,"
                          "node.description=(string)\\\"Plug bench camera\\\"\"")
                      .arg(kNodeName)});
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    PrepareToolkit();
    BenchApp app;
    SetResources(&VistrelResources());
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool pipewire = argc > 2 && std::string(argv[2]) == "pipewire";
    std::unique_ptr<NodeWatch> nodes;
    if (pipewire) {
        nodes = std::make_unique<NodeWatch>();
        if (!nodes->Ready()) {
            std::fprintf(stderr, "plug_bench: no PipeWire daemon to watch\n");
            return 1;
        }
    }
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
            std::thread look;
            QProcess load;
            if (pipewire) {
                const int before = nodes->added;
                StartSender(load);
                look = std::thread([&] {
                    const auto until = Clock::now() + std::chrono::seconds(60);
                    while (nodes->added == before && Clock::now() < until) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    appeared = Clock::time_point(Clock::duration(nodes->addedAt.load()));
                    seen = true;
                });
            } else {
                look = std::thread([&] {
                    struct stat st = {};
                    const auto until = Clock::now() + std::chrono::seconds(60);
                    while (::stat("/dev/video0", &st) != 0 && Clock::now() < until) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    appeared = Clock::now();
                    seen = true;
                });
                load.start("sh", {"-c",
                                  "modprobe vivid n_devs=1 node_types=0x1 num_inputs=1 "
                                  "input_types=0 && chmod 666 /dev/video0"});
            }
            const bool live = QTest::qWaitFor(
                [&] { return seen && dlg.m_strStatus.empty() && bool(dlg.m_hFrame); }, 60000);
            const auto painted = Clock::now();
            look.join();
            if (!pipewire) {
                load.waitForFinished();
            }
            if (!live) {
                std::fprintf(stderr, "plug_bench: no frame within 60 s (%s; status \"%s\")\n",
                             seen ? "the node came" : "no node came", dlg.m_strStatus.c_str());
                break;
            }
            times.push_back(std::chrono::duration<double>(painted - appeared).count());
            std::printf("run %d: %.3f s from the node appearing to the first frame painted\n",
                        i + 1, times.back());
            std::fflush(stdout);
            dlg.OnStop();
            QTest::qWait(200);
            if (pipewire) {
                const int gone = nodes->removed;
                load.kill();
                load.waitForFinished();
                if (!QTest::qWaitFor([&] { return nodes->removed > gone; }, 60000)) {
                    std::fprintf(stderr, "plug_bench: the camera's node stayed\n");
                    break;
                }
            } else if (Sh("rmmod vivid") != 0) {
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
