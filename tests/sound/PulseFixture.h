#pragma once

// A private sound server for tests, and what it really played.
//
//   vtest::PulseServer server;              // starts PulseAudio, one null sink
//   ASSERT_TRUE(server.Start()) << server.Error();
//   server.UseInThisProcess();              // or pass server.Environment() to a child
//   vtest::MonitorRecording rec(server);    // records the sink's monitor
//   ASSERT_TRUE(rec.Start()) << rec.Error();
//   ... play something; rec.Seconds() is the time since the recording began ...
//   rec.Stop();
//   double peak = vtest::PeakAmplitude(rec.Path(), 0.0, 2.0);  // 0 .. 1, via sox
//   auto heard = vtest::FindLoudSpan(rec.Path(), 0.01);         // when it sounded
//
// The server runs in the foreground as a child of the test, in a temporary
// directory of its own (its XDG_RUNTIME_DIR and HOME), and is ended with it;
// clients reach it through PULSE_SERVER alone. Its sink never rewinds, so the
// recording's timeline is the wall clock's: a new stream would otherwise make
// the monitor drop what it had recorded.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/TempFolder.h"

namespace vtest {

// A child process, ended (SIGTERM, then SIGKILL) and reaped when the object goes.
class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Terminate(); }

    // Runs `argv` with `environment` added to this process's ("NAME=value"
    // each), stdout and stderr both going to `outputPath` (or /dev/null).
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               const std::string& outputPath = "/dev/null") {
        // Everything is prepared before the spawn: other threads of the test
        // (sound, GStreamer) may hold locks a forked copy would never see freed.
        std::vector<std::string> entries;
        for (char** entry = environ; *entry; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            bool replaced = false;
            for (const auto& added : environment) {
                replaced = replaced || added.substr(0, added.find('=')) == name;
            }
            if (!replaced) {
                entries.push_back(text);
            }
        }
        entries.insert(entries.end(), environment.begin(), environment.end());
        std::vector<char*> envp;
        for (auto& entry : entries) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::vector<std::string> args = argv;
        std::vector<char*> argp;
        for (auto& arg : args) {
            argp.push_back(arg.data());
        }
        argp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        const int error =
            ::posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            return false;
        }
        pid_ = pid;
        return true;
    }

    bool Running() {
        if (pid_ <= 0) {
            return false;
        }
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            status_ = status;
            pid_ = -1;
            return false;
        }
        return true;
    }

    // Waits up to `timeout` for the child to end; its wait status, or -1 when
    // it did not end in time (it is left running).
    int Wait(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (Running()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

    void Signal(int signal) {
        if (pid_ > 0) {
            ::kill(pid_, signal);
        }
    }

    void Terminate() {
        if (!Running()) {
            return;
        }
        Signal(SIGTERM);
        if (Wait(std::chrono::seconds(3)) == -1) {
            Signal(SIGKILL);
            Wait(std::chrono::seconds(3));
        }
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

class PulseServer {
public:
    explicit PulseServer(std::string sinkName = "vtest") : sink_(std::move(sinkName)) {}

    bool Start() {
        const auto runtime = dir_ / "runtime";
        const auto home = dir_ / "home";
        std::filesystem::create_directories(runtime);
        std::filesystem::create_directories(home);
        ::chmod(runtime.c_str(), 0700);
        socket_ = dir_ / "native";
        // Only the server lives in the temporary home; clients keep their own
        // (GStreamer's plugin cache, the program's files) and need no cookie.
        const std::vector<std::string> serverEnvironment = {"XDG_RUNTIME_DIR=" + runtime,
                                                            "HOME=" + home};
        environment_ = {"PULSE_SERVER=unix:" + socket_, "PULSE_SINK=" + sink_};
        log_ = dir_ / "pulseaudio.log";
        if (!daemon_.Start(
                {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                 "--load=module-null-sink norewinds=1 sink_name=" + sink_,
                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket_},
                serverEnvironment, log_)) {
            return Fail("cannot start pulseaudio");
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(socket_)) {
            if (!daemon_.Running()) {
                return Fail("pulseaudio ended; see " + log_);
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return Fail("pulseaudio did not open its socket");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // "NAME=value" entries that make a client use this server.
    const std::vector<std::string>& Environment() const { return environment_; }
    void UseInThisProcess() const {
        for (const auto& entry : environment_) {
            const auto eq = entry.find('=');
            ::setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
    }
    const std::string& Sink() const { return sink_; }
    std::filesystem::path Directory() const { return dir_.Path(); }
    // Stops, resumes or kills the server, as a hang or a crash would.
    void Signal(int signal) { daemon_.Signal(signal); }
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string error) {
        error_ = std::move(error);
        return false;
    }

    std::string sink_;
    TempFolder dir_;
    std::string socket_;
    std::string log_;
    std::vector<std::string> environment_;
    std::string error_;
    ChildProcess daemon_;
};

// A sound server that has hung: it takes every connection on its socket and
// never says a word.
class SilentServer {
public:
    explicit SilentServer(std::string socketPath) : path_(std::move(socketPath)) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0) {
            return;
        }
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd ready{listener_, POLLIN, 0};
                if (::poll(&ready, 1, 20) > 0) {
                    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
                    if (client >= 0) {
                        clients_.push_back(client);
                    }
                }
            }
        });
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        for (int client : clients_) {
            ::close(client);
        }
        if (listener_ >= 0) {
            ::close(listener_);
        }
        ::unlink(path_.c_str());
    }

    bool Listening() const { return thread_.joinable(); }
    // "NAME=value" entries that make a client use this server.
    std::vector<std::string> Environment() const { return {"PULSE_SERVER=unix:" + path_}; }

private:
    std::string path_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::vector<int> clients_;  // the accepting thread's
    std::thread thread_;
};

// Where a recording is louder than `threshold` (0 .. 1): the times in seconds
// of the first and the last such sample; both -1 when there is none.
struct LoudSpan {
    double first = -1;
    double last = -1;
    double Length() const { return first < 0 ? 0 : last - first; }
};

// What a recording under way holds so far from some time on.
struct SoFar {
    LoudSpan loud;
    double end = 0;  // the time of its last sample
    bool Heard() const { return loud.first >= 0; }
    // Something was heard, and nothing for `seconds` since.
    bool QuietFor(double seconds) const { return Heard() && end - loud.last >= seconds; }
};

// Records the sink's monitor into a wave file (mono, 44.1 kHz, 16-bit).
class MonitorRecording {
public:
    explicit MonitorRecording(const PulseServer& server)
        : server_(server),
          path_((server.Directory() / ("monitor-" + std::to_string(++Count()) + ".wav")).string()) {
    }

    // Starts parec and returns once samples are arriving.
    bool Start() {
        if (!parec_.Start(
                {"parec", "-d", server_.Sink() + ".monitor", "--latency-msec=10",
                 "--file-format=wav", "--rate=44100", "--channels=1", "--format=s16le", path_},
                server_.Environment())) {
            error_ = "cannot start parec";
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::error_code ec;
        std::uintmax_t size = 0;
        while (!std::filesystem::exists(path_, ec) ||
               (size = std::filesystem::file_size(path_, ec)) <= kHeaderBytes) {
            if (!parec_.Running() || std::chrono::steady_clock::now() >= deadline) {
                error_ = "parec records nothing";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The file's time 0 is as many samples before now as it already holds.
        started_ =
            std::chrono::steady_clock::now() -
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(double(size - kHeaderBytes) / kBytesPerSecond));
        return true;
    }

    // Seconds since the recording's first sample: a time in the file.
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    // What the file holds from `from` seconds on, louder than `threshold`,
    // read while the recording goes on.
    SoFar Since(double from, double threshold) const {
        SoFar so;
        std::FILE* file = std::fopen(path_.c_str(), "rb");
        if (!file) {
            return so;
        }
        const long first = std::lround(from * 44100);
        std::fseek(file, long(kHeaderBytes) + 2 * first, SEEK_SET);
        const auto limit = static_cast<std::int32_t>(threshold * 32768);
        std::int16_t samples[4096];
        long index = first;
        std::size_t got;
        while ((got = std::fread(samples, sizeof samples[0], 4096, file)) > 0) {
            for (std::size_t i = 0; i < got; ++i, ++index) {
                if (std::abs(static_cast<std::int32_t>(samples[i])) > limit) {
                    if (so.loud.first < 0) {
                        so.loud.first = double(index) / 44100;
                    }
                    so.loud.last = double(index) / 44100;
                }
            }
        }
        std::fclose(file);
        so.end = double(index) / 44100;
        return so;
    }

    // Waits until what was recorded from `from` on, louder than `threshold`,
    // meets `done`; false when it does not within `timeout` (the loaded
    // machine's margin, not a measure).
    template <typename Done>
    bool WaitFor(double from, double threshold, Done done,
                 std::chrono::seconds timeout = std::chrono::seconds(30)) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done(Since(from, threshold))) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // Ends the recording and closes the file.
    void Stop() {
        parec_.Signal(SIGINT);
        if (parec_.Wait(std::chrono::seconds(5)) == -1) {
            parec_.Terminate();
        }
    }

    const std::string& Path() const { return path_; }
    const std::string& Error() const { return error_; }

private:
    static constexpr std::uintmax_t kHeaderBytes = 44;
    static constexpr double kBytesPerSecond = 44100 * 2;

    static int& Count() {
        static int count = 0;
        return count;
    }

    const PulseServer& server_;
    std::string path_;
    std::string error_;
    ChildProcess parec_;
    std::chrono::steady_clock::time_point started_;
};

// The largest absolute sample (0 .. 1) of `path` between the two times in
// seconds (to the end when `to` is negative), as sox's stat effect finds it;
// -1 when sox cannot read the file.
inline double PeakAmplitude(const std::string& path, double from, double to = -1) {
    std::string command = "sox '" + path + "' -n trim " + std::to_string(from);
    if (to >= 0) {
        command += " =" + std::to_string(to);
    }
    command += " stat 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return -1;
    }
    double peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        double value = 0;
        if (std::sscanf(line, "Maximum amplitude: %lf", &value) == 1) {
            peak = value;
        }
    }
    ::pclose(pipe);
    return peak;
}

inline LoudSpan FindLoudSpan(const std::string& path, double threshold) {
    LoudSpan span;
    const std::string command =
        "sox '" + path + "' -t raw -e signed -b 16 -c 1 -r 44100 - 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        return span;
    }
    const auto limit = static_cast<std::int32_t>(threshold * 32768);
    std::int16_t samples[4096];
    std::size_t index = 0;
    std::size_t got;
    while ((got = std::fread(samples, sizeof samples[0], 4096, pipe)) > 0) {
        for (std::size_t i = 0; i < got; ++i, ++index) {
            if (std::abs(static_cast<std::int32_t>(samples[i])) > limit) {
                if (span.first < 0) {
                    span.first = index / 44100.0;
                }
                span.last = index / 44100.0;
            }
        }
    }
    ::pclose(pipe);
    return span;
}

}  // namespace vtest
