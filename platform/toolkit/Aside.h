#pragma once

// Work that holds the program's thread without freezing its windows (a file
// flushed to a slow disk): it runs on a thread of its own while the program's
// thread waits for it in an event loop that lets the windows paint and
// nothing else of the program run. Input waits in the queue until the work is
// done, as it waits for any handler; windows' timers lose their ticks; a close
// asked of a window meanwhile is asked again afterwards.

#include <functional>

namespace platform {

// Runs `work` aside and returns its result once it has ended. Without an
// application, or off the application's thread, it runs here.
bool RunAside(const std::function<bool()>& work);

}  // namespace platform
