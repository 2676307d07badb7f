#pragma once

// Signals that ask a program to end (SIGTERM at logout or from a service
// manager, SIGINT from Ctrl+C in a terminal, SIGHUP when the terminal goes)
// end a process where it stands, halfway through a file. A SignalWatch turns
// them into calls on the user-interface thread instead, made from whatever
// event loop runs at the time (a modal run, a message box, a recording's
// progress), so that the program can end in its own way.

#include <functional>
#include <initializer_list>
#include <memory>

namespace platform {

class SignalWatch {
public:
    // From now on each of the signals `numbers` calls `handler` with its number, on the
    // user-interface thread, once an event loop turns. The second of a kind
    // does what it did before: a program that does not end when asked can
    // still be ended. One watch at a time; needs the toolkit's application.
    SignalWatch(std::initializer_list<int> numbers, std::function<void(int signal)> handler);
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    // The signals do what they did before the watch.
    ~SignalWatch();

private:
    struct State;
    std::unique_ptr<State> state_;  // none when another watch was there first
};

}  // namespace platform
