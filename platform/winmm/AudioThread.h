#pragma once

// The thread on which every sound pipeline is built, driven and torn down, so
// that callers never wait for an audio server or a sound font. It runs a GLib
// main loop of its own; pipeline bus watches live on it too.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/gst/Gst.h"

namespace platform::winmm {

class AudioThread {
public:
    AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;
    ~AudioThread();

    // Runs `task` on the thread, after every task posted before it.
    void Post(std::function<void()> task);
    // Ends the loop and joins the thread; tasks not yet run are dropped, and
    // later ones are never run. The first call does it. A thread still inside
    // a task at `deadline` (a call into a sound server that never answers) is
    // left to finish on its own and false is returned: this object must then
    // never be destroyed, since that thread still uses it.
    bool Stop(std::chrono::steady_clock::time_point deadline =
                  std::chrono::steady_clock::time_point::max());

private:
    void Run();
    void ScheduleDrain();
    static gboolean Drain(gpointer self);

    gst::MainContext context_;
    gst::MainLoop loop_;
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    bool ended_ = false;      // the thread has left its loop
    bool abandoned_ = false;  // Stop gave up waiting for it
    std::condition_variable endedChanged_;
    std::thread thread_;
};

}  // namespace platform::winmm
