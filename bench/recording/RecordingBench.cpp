// Capture sequences from the test pattern:
//  - CPU per recorded second at 1280 x 720, 30 frames a second, beside the
//    same pipeline run by gst-launch-1.0 (videotestsrc, the same caps, the
//    same converter chain, jpegenc, avimux, filesink), silent and with sound;
//    runs interleaved, medians shown;
//  - frames in the file against frames expected over 20 s at 1920 x 1080.
// Usage: recording_bench [seconds per CPU run, default 10] [repetitions, default 3]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files/Paths.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Window.h"
#include "platform/videocap/Cameras.h"
#include "platform/videocap/CaptureWindow.h"
#include "platform/videocap/stream/Driver.h"

using namespace platform;

namespace {

// Compares the processor time of recording inside this process with that of an external GStreamer
// pipeline, then checks a longer recording for lost frames. Record drives a capture window through
// messages and takes the difference of two readings of its own usage; Launch forks a child and
// takes the usage reported when it is reaped. Both write into one temporary folder, which main
// maps as drive C before any recording, and FramesIn has ffprobe count what arrived there.
double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// User plus system time over all threads of this process. Child processes are not included, so
// gst-launch and ffprobe do not inflate it.
double CpuOfSelf() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

// Needs a driver at index 0, since the pointer is used unchecked. The pixel format has the same
// byte layout as the BGRx caps in Launch.
void UseMode(int width, int height) {
    videocap::Driver* d = videocap::DriverAt(0);
    d->SetMode({videocap::Fourcc('X', 'R', '2', '4'), width, height, {30, 1}});
}

// One recording through a capture window, as the program makes it; the CPU
// seconds the process spent on it.
double Record(Window& parent, int seconds, bool sound, bool* ok) {
    Hwnd cap = capCreateCaptureWindowA("Capture Window", WS_CHILD, 0, 0, 320, 240,
                                       parent.GetSafeHwnd(), 1);
    SendMessage(cap, WM_CAP_DRIVER_CONNECT, 0, 0);
    QApplication::processEvents();
    CAPTUREPARMS parms;
    // The current setup is fetched first so that the fields not changed below keep their values
    // when it is sent back.
    SendMessage(cap, WM_CAP_GET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
    parms.fLimitEnabled = 1;
    parms.wTimeLimit = std::uint32_t(seconds);
    parms.fCaptureAudio = sound;
    // Drive C is mapped to the temporary folder, so this is the bench.avi that main later hands to
    // FramesIn. Each recording uses the same name.
    SendMessage(cap, WM_CAP_FILE_SET_CAPTURE_FILEA, 0, LPARAM("C:\\bench.avi"));
    SendMessage(cap, WM_CAP_SET_SEQUENCE_SETUP, sizeof parms, LPARAM(&parms));
    // Read only after connecting and setup, so their cost stays out. Whatever the live window uses
    // during the sequence is counted, as it belongs to the same process.
    const double before = CpuOfSelf();
    *ok = SendMessage(cap, WM_CAP_SEQUENCE, 0, 0) != 0;
    const double cpu = CpuOfSelf() - before;
    SendMessage(cap, WM_CAP_DRIVER_DISCONNECT, 0, 0);
    return cpu;
}

// The same work as one gst-launch-1.0 run; the CPU seconds of that process.
double Launch(const std::string& folder, int width, int height, int seconds, bool sound) {
    const std::string size =
        "width=" + std::to_string(width) + ",height=" + std::to_string(height) + ",framerate=30/1";
    std::vector<std::string> args{"gst-launch-1.0",
                                  "-q",
                                  "videotestsrc",
                                  "is-live=true",
                                  "pattern=ball",  // the test pattern's first picture
                                  "num-buffers=" + std::to_string(seconds * 30),
                                  "!",
                                  "video/x-raw,format=BGRx," + size,
                                  "!",
                                  "videoconvert",
                                  "!",
                                  "video/x-raw,format=I420,colorimetry=1:4:0:0",
                                  "!",
                                  "jpegenc",
                                  "!",
                                  "avimux",
                                  "name=mux",
                                  "!",
                                  "filesink",
                                  "location=" + folder + "/launch.avi"};
    if (sound) {
        // At 1024 samples a buffer, the source's default, 10 s gives 441000 / 1024 = 430 buffers,
        // just under 10 s. The limit lets the audio branch end, which the muxer needs to finish
        // the file. The closing "mux." links to the avimux named above.
        args.insert(args.end(), {"audiotestsrc", "is-live=true", "wave=sine",
                                 "num-buffers=" + std::to_string(seconds * 44100 / 1024), "!",
                                 "audioconvert", "!", "audioresample", "!",
                                 "audio/x-raw,format=S16LE,rate=44100,channels=1", "!", "mux."});
    }
    // These pointers refer into the strings of args, which must stay unchanged until the exec. The
    // array is built before the fork, so the child has nothing to allocate.
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv.data());
        // Reached only if the exec failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and 127 makes the parent's status check fail.
        _exit(127);
    }
    int status = 0;
    rusage u{};
    // Gives the usage of this one child, where RUSAGE_CHILDREN would add up every child reaped so
    // far.
    wait4(pid, &status, 0, &u);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "gst-launch-1.0 failed\n");
        return 0;
    }
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

// Takes a copy, so the caller's order survives the sort. An even count yields the upper middle
// value: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Has ffprobe decode and count the frames instead of relying on the header. Output that is no
// number, or none at all, gives 0.
long long FramesIn(const QString& path) {
    QProcess p;
    p.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                        "stream=nb_read_frames", "-of", "csv=p=0", path});
    p.waitForFinished(120000);
    return p.readAllStandardOutput().trimmed().toLongLong();
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plug-in on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text that is no number becomes 0 and is raised to 1, which also keeps the divisions by
    // seconds valid.
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    platform::videocap::SetFirstDriverSource("test");
    QApplication app(argc, argv);
    PrepareToolkit();
    QTemporaryDir dir;
    MapDrive('C', dir.path().toStdString());
    Window parent;
    parent.CreateEx(0, "bench", WS_POPUP, Rect{0, 0, 400, 300}, nullptr, 0);

    // A live picture stays connected throughout, as in the program.
    Hwnd live = capCreateCaptureWindowA("Capture Window", WS_CHILD, 0, 0, 320, 240,
                                        parent.GetSafeHwnd(), 11011);
    UseMode(1280, 720);
    SendMessage(live, WM_CAP_DRIVER_CONNECT, 0, 0);

    std::printf("CPU seconds per recorded second, 1280x720 at 30 fps, %d s runs, median of %d\n",
                seconds, repetitions);
    for (bool sound : {false, true}) {
        std::vector<double> ours, theirs;
        // Alternating the two within each repetition spreads a drift in machine load over both
        // medians.
        for (int i = 0; i < repetitions; ++i) {
            bool ok = false;
            ours.push_back(Record(parent, seconds, sound, &ok) / seconds);
            if (!ok) {
                std::fprintf(stderr, "recording failed\n");
                return 1;
            }
            theirs.push_back(Launch(dir.path().toStdString(), 1280, 720, seconds, sound) / seconds);
        }
        const double a = Median(ours), b = Median(theirs);
        std::printf("  %-10s sequence %.3f  gst-launch %.3f  ratio %.2f\n",
                    sound ? "with sound" : "silent", a, b, b > 0 ? a / b : 0.0);
    }

    UseMode(1920, 1080);
    QApplication::processEvents();
    bool ok = false;
    Record(parent, 20, true, &ok);
    // A failed recording counts as 0 frames, so the line below reports all 600 (20 s at 30 a
    // second) as dropped and the exit status is 1.
    const long long frames = ok ? FramesIn(dir.filePath("bench.avi")) : 0;
    std::printf("1920x1080 at 30 fps, 20 s with sound: %lld frames of 600 expected, %lld dropped\n",
                frames, 600 - frames);
    SendMessage(live, WM_CAP_DRIVER_DISCONNECT, 0, 0);
    return ok ? 0 : 1;
}
