#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/files/FileCalls.h"

// A disk whose flush lasts until `window` has painted since it began: a
// program whose thread is held by the flush never gets there, and the flush
// then gives up after a bound. Counts the flushes that saw no paint.
class FlushWaitsForAPaint : public QObject {
public:
    explicit FlushWaitsForAPaint(QWidget* window) : window_(window) {
        saved_ = platform::SystemFileCalls();
        window->installEventFilter(this);
        active_ = this;
        platform::SystemFileCalls().fsync = &Fsync;
    }
    ~FlushWaitsForAPaint() override {
        platform::SystemFileCalls() = saved_;
        active_ = nullptr;
    }

    int Flushes() const { return flushes_; }
    int FlushesWithoutAPaint() const { return unpainted_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    static int Fsync(int fd) {
        FlushWaitsForAPaint* self = active_;
        const int before = self->paints_;
        QWidget* window = self->window_;
        const auto repaint = [window] { window->update(); };
        QMetaObject::invokeMethod(window, repaint, Qt::QueuedConnection);
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (self->paints_ == before && std::chrono::steady_clock::now() < bound) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++self->flushes_;
        self->unpainted_ += self->paints_ == before;
        return saved_.fsync(fd);
    }

    static inline FlushWaitsForAPaint* active_ = nullptr;
    static inline platform::FileCalls saved_{};
    QWidget* window_;
    std::atomic<int> paints_{0};
    std::atomic<int> flushes_{0};
    std::atomic<int> unpainted_{0};
};
