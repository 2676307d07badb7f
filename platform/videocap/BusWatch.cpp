/*
 * Turns a GStreamer bus's poll descriptor into a Qt read notifier, so messages waiting on the bus
 * run a callback on the event loop, which then takes them with Pop.
 */
#include "BusWatch.h"

#include <QSocketNotifier>
#include <QTimer>

namespace platform::videocap {

void Quiet(QSocketNotifier* notifier) {
    notifier->setEnabled(false);
}

void Quiet(QTimer* timer) {
    timer->stop();
}

void LetGo(QObject* object, bool busy) {
    if (busy) {
        object->deleteLater();
    } else {
        delete object;
    }
}

namespace {

std::unique_ptr<QSocketNotifier> ReadableOf(GstBus* bus) {
    GPollFD poll{};
    gst_bus_get_pollfd(bus, &poll);
    return std::make_unique<QSocketNotifier>(poll.fd, QSocketNotifier::Read);
}

}  // namespace

BusWatch::BusWatch(gst::Bus bus, std::function<void()> onMessages)
    : bus_(std::move(bus)),
      notifier_(ReadableOf(bus_.get()), &QSocketNotifier::activated, std::move(onMessages)) {}

// Returns at once. GStreamer discards messages of other types queued ahead of the match, so a
// narrow mask loses them.
gst::Message BusWatch::Pop(GstMessageType types) {
    return gst::Message::Adopt(gst_bus_pop_filtered(bus_.get(), types));
}

}  // namespace platform::videocap
