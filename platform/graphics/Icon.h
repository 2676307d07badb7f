#pragma once

#include <QIcon>

namespace platform {

// A handle to an icon with one or more images of different sizes.
class HIcon {
public:
    HIcon() = default;
    explicit HIcon(QIcon icon) : icon_(std::move(icon)) {}
    explicit operator bool() const { return !icon_.isNull(); }
    const QIcon& Icon() const { return icon_; }

private:
    QIcon icon_;
};

}  // namespace platform
