/*
 * Draws bitmaps, fills, text and icons through the QPainter bound to a context, and manages the
 * memory contexts that bitmaps are copied from. CreateCompatibleDC turns an empty DC into a memory
 * context, SelectObject lends it a bitmap, and StretchBlt on a context with a painter reads that
 * bitmap; BitBlt is the same with equal sizes. Without a painter the drawing calls do nothing.
 * Fills and fully covering opaque copies are reported through DrewOpaque.
 */
#include "Gdi.h"

#include <QPainter>
#include <cmath>
#include <utility>

#include "Stretch.h"

namespace platform {

DC::~DC() = default;

bool DC::CreateCompatibleDC(DC* other) {
    if (HasContext() || (other != nullptr && !other->HasContext())) {
        return false;
    }
    memory_ = true;
    selected_ = nullptr;
    return true;
}

bool DC::DeleteDC() {
    if (!memory_) {
        return false;
    }
    memory_ = false;
    selected_ = nullptr;
    return true;
}

Bitmap* DC::SelectObject(Bitmap* bitmap) {
    if (!memory_) {
        return nullptr;
    }
    // The caller keeps ownership, so the bitmap must stay alive while selected: StretchBlt reads
    // it through this pointer.
    return std::exchange(selected_, bitmap);
}

bool DC::StretchBlt(int x, int y, int width, int height, DC* source, int sx, int sy,
                    int sourceWidth, int sourceHeight, std::uint32_t rop) {
    if (painter_ == nullptr || source == nullptr || !source->memory_ ||
        source->selected_ == nullptr || rop != SRCCOPY || width <= 0 || height <= 0 ||
        sourceWidth <= 0 || sourceHeight <= 0) {
        return false;
    }
    const HBitmap handle = source->selected_->GetSafeHandle();
    if (!handle) {
        return false;
    }
    // The size alone, until the pixels are drawn: a deferred picture drawn
    // from its smaller copy is never made.
    const QSize full = handle.Size();
    const bool opaque = handle.Opaque();
    const bool whole =
        sx == 0 && sy == 0 && sourceWidth == full.width() && sourceHeight == full.height();
    // Pixels land one to one only on a context that does not scale (nor move
    // by part of a pixel) itself.
    const QTransform& device = painter_->deviceTransform();
    const bool plain = device.type() <= QTransform::TxTranslate &&
                       device.dx() == std::floor(device.dx()) &&
                       device.dy() == std::floor(device.dy());
    const QSize size(width, height);
    if (whole && plain && opaque) {
        // An enlarged or same-size draw is recorded with an empty size, which replaces a smaller
        // one noted earlier for this source. For an 800 x 600 bitmap, 400 x 300 is recorded as it
        // is, 800 x 600 and 900 x 300 as empty.
        const bool smaller = width <= full.width() && height <= full.height() && size != full;
        detail::RecordStretch(full, smaller ? size : QSize());
    }
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The smaller copy serves only when it has exactly the target size; otherwise handle.Image()
    // is stretched from the source rectangle.
    if (const QImage& reduced = handle.Reduced(); whole && plain && reduced.size() == size) {
        painter_->drawImage(QPoint(x, y), reduced);
    } else {
        painter_->drawImage(QRect(x, y, width, height), handle.Image(),
                            QRect(sx, sy, sourceWidth, sourceHeight));
    }
    painter_->restore();
    // A source rectangle reaching beyond the bitmap has no pixels for part of the target, so
    // nothing is reported as covered then.
    if (opaque && sx >= 0 && sy >= 0 && sx + sourceWidth <= full.width() &&
        sy + sourceHeight <= full.height()) {
        DrewOpaque({x, y, x + width, y + height});
    }
    return true;
}

bool DC::BitBlt(int x, int y, int width, int height, DC* source, int sx, int sy,
                std::uint32_t rop) {
    return StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

void DC::FillSolidRect(const Rect& rect, ColorRef color) {
    if (painter_ == nullptr) {
        return;
    }
    painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                       QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    DrewOpaque(rect);
}

int DC::DrawText(std::string_view text, const Rect& rect, std::uint32_t format) {
    if (painter_ == nullptr) {
        return 0;
    }
    int flags = (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    if (!(format & DT_SINGLELINE)) {
        flags |= Qt::TextWordWrap;
    }
    const QRect box(rect.left, rect.top, rect.Width(), rect.Height());
    painter_->save();
    painter_->setClipRect(box, Qt::IntersectClip);
    painter_->setPen(QColor(RedOf(textColor_), GreenOf(textColor_), BlueOf(textColor_)));
    QRect used;
    painter_->drawText(box, flags, QString::fromUtf8(text.data(), qsizetype(text.size())), &used);
    painter_->restore();
    // This is the height of the laid-out text, which can exceed the rectangle it was clipped to.
    return used.height();
}

int DC::LineHeight() const {
    return painter_ ? painter_->fontMetrics().height() : 0;
}

bool DC::DrawIcon(int x, int y, const HIcon& icon) {
    if (painter_ == nullptr || !icon) {
        return false;
    }
    constexpr int kIconSize = 32;
    // QIcon may return a smaller pixmap than asked for; drawing into a rectangle stretches it to
    // 32 x 32.
    painter_->drawPixmap(QRect(x, y, kIconSize, kIconSize),
                         icon.Icon().pixmap(QSize(kIconSize, kIconSize)));
    return true;
}

}  // namespace platform
