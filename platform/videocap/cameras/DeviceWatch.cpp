/*
 * Turns inotify events on one folder into a single delayed callback. The constructor sets up the
 * descriptor, the watch and a notifier; when the descriptor is readable, Read drains the queue
 * and, if a wanted name or a queue overflow turned up, starts the timer whose timeout runs the
 * callback. If the watch cannot be set up, the object lives on without a descriptor and the
 * callback is never run.
 */
#include "DeviceWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

constexpr int kSettleMs = 100;

// Needs at least one digit after the prefix and nothing else: "video12" passes, "video" and
// "video1a" do not.
bool IsVideoNode(const char* name) {
    if (std::strncmp(name, "video", 5) != 0 || !name[5]) {
        return false;
    }
    for (const char* c = name + 5; *c; ++c) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

DeviceWatch::DeviceWatch(std::string folder, std::function<void()> changed,
                         std::function<bool(const char*)> names)
    : folder_(std::move(folder)), changed_(std::move(changed)), names_(std::move(names)) {
    if (!names_) {
        names_ = IsVideoNode;
    }
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        if (changed_) {
            changed_();
        }
    });
    fd_.Reset(inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    // A node's rights may come a moment after the node (udev), and a camera
    // may come back under another number: creation, removal and rights count.
    if (!fd_ || inotify_add_watch(fd_.get(), folder_.c_str(),
                                  IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM |
                                      IN_ONLYDIR) < 0) {
        qCDebug(lcVideocap) << "cameras plugged in later go unnoticed: cannot watch"
                            << folder_.c_str() << ":" << std::strerror(errno);
        fd_.Reset();
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { Read(); });
}

DeviceWatch::~DeviceWatch() = default;

void DeviceWatch::Read() {
    // Events are read in place through a cast, hence the alignment.
    alignas(inotify_event) char buffer[4096];
    bool video = false;
    for (;;) {
        const ssize_t n = ::read(fd_.get(), buffer, sizeof buffer);
        // The descriptor is non-blocking, so an emptied queue ends the loop with -1 instead of
        // stalling the event loop.
        if (n <= 0) {
            break;
        }
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events about the folder itself carry no name and have len 0.
            if (event->len > 0 && names_(event->name)) {
                video = true;
            }
            if (event->mask & IN_Q_OVERFLOW) {
                video = true;  // events were lost: look again
            }
            // len counts the padding after the name too, so this lands on the next event.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (video) {
        // Starting a running timer restarts it: events at 0 and 60 ms give one call, at about 160
        // ms.
        settle_.start();
    }
}

}  // namespace platform::videocap
