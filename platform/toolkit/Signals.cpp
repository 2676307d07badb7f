#include "Signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

namespace platform {

namespace {

// The self-pipe: the signal handler may do next to nothing, so it writes the
// signal's number where the event loop watches.
int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    static_cast<void>(::write(g_pipe[1], &number, 1));
    errno = saved;
}

struct Watched {
    int signal;
    struct sigaction before;
};

struct State {
    std::vector<Watched> watched;
    std::function<void(int)> handler;
    std::unique_ptr<QSocketNotifier> notifier;
};
State* g_state = nullptr;

}  // namespace

SignalWatch::SignalWatch(std::initializer_list<int> numbers, std::function<void(int)> handler) {
    if (g_state || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    active_ = true;
    g_state = new State;
    g_state->handler = std::move(handler);
    g_state->notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(g_state->notifier.get(), &QSocketNotifier::activated, [] {
        unsigned char number;
        while (::read(g_pipe[0], &number, 1) == 1) {
            if (g_state && g_state->handler) {
                g_state->handler(number);
            }
        }
    });
    for (int signal : numbers) {
        struct sigaction action = {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        // The first one comes here; the next takes its old course.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        Watched watched{signal, {}};
        if (::sigaction(signal, &action, &watched.before) == 0) {
            g_state->watched.push_back(watched);
        }
    }
}

SignalWatch::~SignalWatch() {
    if (!active_) {
        return;
    }
    for (const Watched& watched : g_state->watched) {
        ::sigaction(watched.signal, &watched.before, nullptr);
    }
    delete g_state;
    g_state = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

}  // namespace platform
