#include "Stretch.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <mutex>

namespace platform {

namespace {

// A few sizes are plenty: one picture per frame size, most often just one.
struct Record {
    std::mutex mutex;
    struct Entry {
        QSize source, shown;
    };
    std::array<Entry, 4> entries;  // the latest first; empty sources unused
};

Record& Stretches() {
    static Record record;
    return record;
}

}  // namespace

QSize ShownSizeFor(QSize source) {
    Record& record = Stretches();
    std::lock_guard lock(record.mutex);
    for (const Record::Entry& e : record.entries) {
        if (!e.source.isEmpty() && e.source == source) {
            return e.shown;
        }
    }
    return {};
}

QImage StretchedImage(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty()) {
        return {};
    }
    QImage stretched(size, QImage::Format_RGB32);
    if (stretched.isNull()) {
        return {};
    }
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), image, image.rect());
    return stretched;
}

namespace detail {

void RecordStretch(QSize source, QSize shown) {
    if (source.isEmpty()) {
        return;
    }
    Record& record = Stretches();
    std::lock_guard lock(record.mutex);
    auto& entries = record.entries;
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Record::Entry& e) { return e.source == source; });
    if (found == entries.end()) {
        if (shown.isEmpty()) {
            return;
        }
        found = entries.end() - 1;  // the oldest goes
    }
    std::rotate(entries.begin(), found, found + 1);
    entries.front() = {source, shown};
}

}  // namespace detail

}  // namespace platform
