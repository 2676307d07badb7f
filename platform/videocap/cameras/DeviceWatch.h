#pragma once

// Notices video device nodes coming and going under /dev, through inotify on
// the event loop: nothing runs while nothing changes (private to the layer).

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "platform/posix/Fd.h"

class QSocketNotifier;

namespace platform::videocap {

class DeviceWatch : public QObject {
public:
    // Watches `folder` for nodes named video<N> (or, given `names`, for the
    // names it accepts); `changed` runs on the event loop shortly after a
    // burst of changes (a node made, then its rights set).
    DeviceWatch(std::string folder, std::function<void()> changed,
                std::function<bool(const char*)> names = {});
    ~DeviceWatch() override;

    bool Watching() const { return bool(fd_); }

private:
    void Read();

    std::string folder_;
    std::function<void()> changed_;
    std::function<bool(const char*)> names_;
    Fd fd_;  // outlives the notifier on it
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer settle_;
};

}  // namespace platform::videocap
