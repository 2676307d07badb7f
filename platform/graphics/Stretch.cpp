/*
 * Stretches pictures without smoothing, finds out which source pixels such a stretch takes, and
 * remembers the latest sizes pictures were shown at. StretchSamplesFor runs StretchedImage on a
 * test picture, so its answer follows the painter's own choice of pixels. RecordStretch and
 * ShownSizeFor share one process-wide record, and each holds its mutex while it uses the entries.
 */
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
    // Source mode replaces the new image's pixels, which start uninitialised, instead of blending
    // with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(QPoint(0, 0), size), image, image.rect());
    return stretched;
}

StretchSamples StretchSamplesFor(QSize source, QSize size) {
    // Each pixel of a picture names its own place; its stretch then tells
    // which places it took, whatever way the painter samples.
    constexpr int kBits = 12;
    // Row and column get 12 bits each of the 24 colour bits, hence at most 4096 either way: x = 5,
    // y = 3 is stored as 0x003005.
    constexpr int kMost = 1 << kBits;
    if (source.isEmpty() || size.isEmpty() || source.width() > kMost || source.height() > kMost) {
        return {};
    }
    QImage places(source, QImage::Format_RGB32);
    if (places.isNull()) {
        return {};
    }
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(places.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            line[x] = 0xff000000u | QRgb(y) << kBits | QRgb(x);
        }
    }
    const QImage taken = StretchedImage(places, size);
    if (taken.isNull()) {
        return {};
    }
    constexpr QRgb kPlace = (1u << 2 * kBits) - 1;
    constexpr QRgb kColumn = kMost - 1;
    StretchSamples samples;
    const auto* first = reinterpret_cast<const QRgb*>(taken.constScanLine(0));
    for (int x = 0; x < size.width(); ++x) {
        samples.columns.push_back(int(first[x] & kColumn));
    }
    for (int y = 0; y < size.height(); ++y) {
        samples.rows.push_back(int((taken.pixel(0, y) & kPlace) >> kBits));
    }
    // One list of columns and one of rows describe the stretch only if every pixel agrees with
    // both. Otherwise the result is empty, and JpegDecoder::DecodeShown stretches the decoded
    // picture instead.
    for (int y = 0; y < size.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(taken.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if ((line[x] & kPlace) != (QRgb(samples.rows[y]) << kBits | QRgb(samples.columns[x]))) {
                return {};
            }
        }
    }
    return samples;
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
        // An empty size matters only for a source already recorded; it must not push out another
        // one.
        if (shown.isEmpty()) {
            return;
        }
        found = entries.end() - 1;  // the oldest goes
    }
    // Brings the found entry to the front and moves those before it back by one: A B C D with C
    // found becomes C A B D.
    std::rotate(entries.begin(), found, found + 1);
    entries.front() = {source, shown};
}

}  // namespace detail

}  // namespace platform
