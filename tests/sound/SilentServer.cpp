// A sound server that has hung, for whole-program checks: it listens on the
// socket named by its argument, takes every connection and never answers,
// until it is ended.

#include <csignal>
#include <cstdio>

#include "PulseFixture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: silent_sound_server SOCKET\n", stderr);
        return 2;
    }
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    vtest::SilentServer server(argv[1]);
    if (!server.Listening()) {
        std::perror("silent_sound_server");
        return 1;
    }
    int signal = 0;
    sigwait(&ending, &signal);
    return 0;
}
