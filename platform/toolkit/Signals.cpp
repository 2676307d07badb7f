#include "Signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <vector>

#include "platform/posix/Fd.h"

namespace platform {

namespace {

// The self-pipe's end the signal handler writes to, -1 while no watch is
// there: the handler may do next to nothing, so it writes the signal's number
// where the event loop watches.
volatile sig_atomic_t g_writeEnd = -1;

extern "C" void OnSignal(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (::write(g_writeEnd, &number, 1) < 0) {
        // The pipe is full: signals wait there already, and the loop reads them.
    }
    errno = saved;
}

struct Watched {
    int signal;
    struct sigaction before;
};

}  // namespace

struct SignalWatch::State {
    Fd readEnd;
    Fd writeEnd;
    std::vector<Watched> watched;
    std::function<void(int)> handler;
    std::unique_ptr<QSocketNotifier> notifier;  // on readEnd, which outlives it
};

SignalWatch::SignalWatch(std::initializer_list<int> numbers, std::function<void(int)> handler) {
    int ends[2];
    if (g_writeEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    state_ = std::make_unique<State>();
    State* state = state_.get();
    state->readEnd.Reset(ends[0]);
    state->writeEnd.Reset(ends[1]);
    state->handler = std::move(handler);
    state->notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
    QObject::connect(state->notifier.get(), &QSocketNotifier::activated, [state] {
        unsigned char number;
        while (::read(state->readEnd.get(), &number, 1) == 1) {
            if (state->handler) {
                state->handler(number);
            }
        }
    });
    g_writeEnd = ends[1];
    for (int signal : numbers) {
        struct sigaction action = {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        // The first one comes here; the next takes its old course.
        action.sa_flags = SA_RESTART | SA_RESETHAND;
        Watched watched{signal, {}};
        if (::sigaction(signal, &action, &watched.before) == 0) {
            state->watched.push_back(watched);
        }
    }
}

SignalWatch::~SignalWatch() {
    if (!state_) {
        return;
    }
    for (const Watched& watched : state_->watched) {
        ::sigaction(watched.signal, &watched.before, nullptr);
    }
    g_writeEnd = -1;
}

}  // namespace platform
