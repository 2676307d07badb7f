/*
 * Runs queued tasks in order from a source on a private GLib main context. Post adds a task under
 * mutex_ and schedules Drain only when the queue was empty; Drain then works until nothing is
 * left. Stop raises stopping_, which makes Drain quit the loop, and Run reports the end through
 * ended_ so that the wait can have a deadline.
 */
#include "AudioThread.h"

namespace platform::winmm {

AudioThread::AudioThread()
    : context_(gst::MainContext::Adopt(g_main_context_new())),
      loop_(gst::MainLoop::Adopt(g_main_loop_new(context_.get(), FALSE))),
      thread_([this] { Run(); }) {}

AudioThread::~AudioThread() {
    Stop();
}

bool AudioThread::Stop(std::chrono::steady_clock::time_point deadline) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return !abandoned_;
        }
        stopping_ = true;
    }
    // The quit comes from a source on the loop's own context, because one made before
    // g_main_loop_run began would be lost.
    ScheduleDrain();
    // Declared before the lock, so the dropped tasks are destroyed after mutex_ is released.
    std::deque<std::function<void()>> dropped;
    std::unique_lock lock(mutex_);
    const auto ended = [this] { return ended_; };
    if (deadline == std::chrono::steady_clock::time_point::max()) {
        endedChanged_.wait(lock, ended);
    } else if (!endedChanged_.wait_until(lock, deadline, ended)) {
        thread_.detach();
        abandoned_ = true;
        return false;
    }
    lock.unlock();
    thread_.join();
    lock.lock();
    dropped.swap(tasks_);
    return true;
}

void AudioThread::Post(std::function<void()> task) {
    bool wasEmpty;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        // A queue that holds tasks already has a drain coming: three quick posts schedule one, not
        // three.
        wasEmpty = tasks_.empty();
        tasks_.push_back(std::move(task));
    }
    if (wasEmpty) {
        ScheduleDrain();
    }
}

void AudioThread::Run() {
    g_main_context_push_thread_default(context_.get());
    gst_init(nullptr, nullptr);
    g_main_loop_run(loop_.get());
    g_main_context_pop_thread_default(context_.get());
    std::lock_guard lock(mutex_);
    ended_ = true;
    endedChanged_.notify_all();
}

void AudioThread::ScheduleDrain() {
    const gst::Source source = gst::Source::Adopt(g_idle_source_new());
    g_source_set_priority(source.get(), G_PRIORITY_DEFAULT);
    g_source_set_callback(source.get(), &AudioThread::Drain, this, nullptr);
    g_source_attach(source.get(), context_.get());
}

gboolean AudioThread::Drain(gpointer self) {
    auto* thread = static_cast<AudioThread*>(self);
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(thread->mutex_);
            if (thread->stopping_) {
                g_main_loop_quit(thread->loop_.get());
                return G_SOURCE_REMOVE;
            }
            if (thread->tasks_.empty()) {
                return G_SOURCE_REMOVE;
            }
            task = std::move(thread->tasks_.front());
            thread->tasks_.pop_front();
        }
        // Called with mutex_ released, so a task may itself call Post.
        task();
    }
}

}  // namespace platform::winmm
