#pragma once

// A GStreamer bus watched on the event loop, as its descriptor becomes
// readable (private to the layer); and the Qt objects that call back into
// code which may let go of them from within the call.

#include <gst/gst.h>

#include <QObject>
#include <functional>
#include <memory>

#include "platform/gst/Gst.h"

class QSocketNotifier;
class QTimer;

namespace platform::videocap {

// Silences a notifier or a timer that is let go of.
void Quiet(QSocketNotifier* notifier);
void Quiet(QTimer* timer);
// Deletes `object` now, or once the event loop has it back when `busy`.
void LetGo(QObject* object, bool busy);

// A Qt object whose `signal` calls `onSignal`, which may destroy the owner:
// the object goes at once, or once the event loop has it back when that
// happens from within its own signal.
template <class T>
class Calling {
public:
    template <class Signal>
    Calling(std::unique_ptr<T> object, Signal signal, std::function<void()> onSignal)
        : object_(object.get()), typed_(object.release()) {
        QObject::connect(typed_, signal, object_, [depth = depth_, f = std::move(onSignal)] {
            ++*depth;
            f();
            --*depth;  // the slot and what it holds live on until the object goes
        });
    }
    Calling(const Calling&) = delete;
    Calling& operator=(const Calling&) = delete;
    ~Calling() {
        Quiet(typed_);
        LetGo(object_, *depth_ > 0);
    }

    T* operator->() const { return typed_; }

private:
    std::shared_ptr<int> depth_ = std::make_shared<int>(0);  // signals being handled
    QObject* object_;                                        // taken over in the constructor
    T* typed_;
};

class BusWatch {
public:
    // `onMessages` runs on this thread's event loop while messages wait; it
    // may let go of the watch.
    BusWatch(gst::Bus bus, std::function<void()> onMessages);

    // The next message waiting of `types`; none when none waits.
    gst::Message Pop(GstMessageType types = GST_MESSAGE_ANY);

private:
    gst::Bus bus_;
    Calling<QSocketNotifier> notifier_;  // on the bus's descriptor; goes before the bus
};

}  // namespace platform::videocap
