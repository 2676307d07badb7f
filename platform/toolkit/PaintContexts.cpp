/*
 * Ties a PaintDC to the paint request being served, one object shared through CurrentPaint, and
 * reports opaque drawing back into it.
 */
#include "PaintContexts.h"

#include <QPainter>
#include <QWidget>

#include "PaintRequest.h"

namespace platform {

PaintRequest& CurrentPaint() {
    static PaintRequest request;
    return request;
}

PaintDC::PaintDC(Window* window) {
    const PaintRequest& paint = CurrentPaint();
    if (window && paint.window == window && paint.target) {
        painter_ = std::make_unique<QPainter>(paint.target);
        if (paint.target != paint.widget) {
            // As a painter on the widget itself would begin.
            painter_->setFont(paint.widget->font());
            painter_->setPen(paint.widget->palette().color(paint.widget->foregroundRole()));
            painter_->setBackground(paint.widget->palette().brush(paint.widget->backgroundRole()));
        }
        // Callers draw in client coordinates: with origin (10, 20), client point (10, 20) lands on
        // the target's (0, 0).
        painter_->translate(-paint.origin);
        // An image of the paint's size clips by itself.
        if (paint.target == paint.widget ||
            QSize(paint.target->width(), paint.target->height()) != paint.rect.size()) {
            painter_->setClipRect(paint.rect);
        }
        // QRect's right edge is inclusive, Rect's is not: left 0 and width 100 give right() 99,
        // stored as 100.
        paint_ = {paint.rect.left(), paint.rect.top(), paint.rect.right() + 1,
                  paint.rect.bottom() + 1};
    }
    BindWindow(painter_.get());
}

PaintDC::~PaintDC() {
    // Unbound first, so that the base never holds a destroyed painter.
    BindWindow(nullptr);
    painter_.reset();
}

void PaintDC::DrewOpaque(const Rect& rect) {
    PaintRequest& paint = CurrentPaint();
    if (painter_ && paint.target == painter_->device()) {
        paint.covered += QRect(rect.left, rect.top, rect.Width(), rect.Height()) & paint.rect;
    }
}

ClientDC::ClientDC(Window*) {
    BindWindow(nullptr);
}

}  // namespace platform
