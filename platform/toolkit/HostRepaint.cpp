// How a window host repaints: through Qt, on an overlay above the children,
// over what the screen shows, or straight onto the screen.

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

#include "DirectSurface.h"
#include "Host.h"
#include "PaintRequest.h"
#include "Window.h"

namespace platform {

namespace {

// A surface above the window's children that the window paints on; it never
// takes the mouse or the focus.
class Layer : public QWidget {
public:
    explicit Layer(WindowHost* host) : QWidget(host), host_(host) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    WindowHost* host_;
};

class Overlay : public Layer {
public:
    using Layer::Layer;

protected:
    void paintEvent(QPaintEvent* event) override { host_->PaintThrough(this, event); }
};

// Has the window answer WM_PAINT on the request; returns what it drew opaque.
QRegion AskToPaint(Window* window, PaintRequest request) {
    PaintRequest saved = CurrentPaint();
    CurrentPaint() = std::move(request);
    window->SendMessage(WM_PAINT);
    QRegion covered = CurrentPaint().covered;
    CurrentPaint() = std::move(saved);
    return covered;
}

}  // namespace

// The surface of a repaint that paints over: opaque while it paints, and
// otherwise transparent and empty, letting the overlay's painting show.
class Cover : public Layer {
public:
    using Layer::Layer;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (host_->coverPaints_) {
            host_->PaintThrough(this, event);
        }
    }
};

QWidget* WindowHost::PaintTarget() const {
    return overlay_ ? overlay_ : const_cast<WindowHost*>(this);
}

void WindowHost::EnableOverlay() {
    if (!overlay_) {
        overlay_ = new Overlay(this);
        overlay_->setGeometry(rect());
        overlay_->show();
    }
    overlay_->raise();
}

void WindowHost::resizeEvent(QResizeEvent*) {
    if (overlay_) {
        overlay_->setGeometry(rect());
    }
    opaque_ = QRegion();
}

void WindowHost::PaintThrough(QWidget* target, QPaintEvent* event) {
    if (!owner_) {
        return;
    }
    const QPoint origin = target == this ? QPoint() : target->mapTo(this, QPoint());
    const QRegion covered =
        AskToPaint(owner_, {owner_, target, target, origin, event->rect().translated(origin), {}});
    const QRegion painted = event->region().translated(origin);
    if (target != this) {
        opaque_ = (opaque_ - painted) | (covered & painted);
    }
    // What Qt paints is in its backing store: up to date again there.
    stale_ -= painted;
}

void WindowHost::RepaintNow(const QRegion& area, bool erase) {
    if (!overlay_) {
        repaint(area);
        return;
    }
    if (!erase && area.rectCount() == 1 && (area - opaque_).isEmpty() &&
        PaintOver(area.boundingRect())) {
        return;
    }
    overlay_->repaint(area);
}

bool WindowHost::PaintOver(const QRect& rect) {
    if (std::optional<bool> covered = PaintDirect(rect)) {
        return *covered;
    }
    if (!cover_) {
        cover_ = new Cover(this);
        cover_->setGeometry(rect);
        cover_->show();
    } else if (cover_->geometry() != rect) {
        cover_->setGeometry(rect);
    }
    cover_->raise();
    // Opaque for this one repaint: what lies beneath is left as it is on the
    // screen, and only the window's own painting is drawn over it.
    coverPaints_ = true;
    cover_->setAttribute(Qt::WA_OpaquePaintEvent, true);
    cover_->repaint();
    cover_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    coverPaints_ = false;
    return (QRegion(rect) - opaque_).isEmpty();
}

std::optional<bool> WindowHost::PaintDirect(const QRect& rect) {
    QWindow* handle = windowHandle();
    if (!isWindow() || !handle || !handle->isExposed() || isMinimized() ||
        !rect.intersects(this->rect())) {
        return std::nullopt;
    }
    // Opened once for each platform window and scale, not at every repaint: a
    // window made anew, or on a screen of another scale, needs a surface anew.
    const std::pair<WId, qreal> platformWindow{internalWinId(), devicePixelRatio()};
    if (directAsked_ != platformWindow) {
        directAsked_ = platformWindow;
        direct_ = DirectSurface::Open(this);
        if (direct_) {
            handle->installEventFilter(this);
        }
    }
    if (!direct_) {
        return std::nullopt;
    }
    // Text comes out on the canvas as it would on the window.
    QImage* canvas = direct_->Canvas(rect.size(), QPoint(logicalDpiX(), logicalDpiY()));
    if (!canvas) {
        return std::nullopt;
    }
    const QRegion drawn = AskToPaint(owner_, {owner_, this, canvas, rect.topLeft(), rect, {}});
    if (!(QRegion(rect) - drawn).isEmpty()) {
        return false;  // the picture alone is not the whole of it: composed anew
    }
    direct_->Put(rect.topLeft());
    opaque_ |= rect;
    // Qt's backing store still holds what was there before; should the
    // window be exposed, that would come back on the screen.
    stale_ |= rect;
    return true;
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() && !stale_.isEmpty()) {
        // Painted before Qt flushes what the exposure uncovers.
        (overlay_ ? overlay_ : static_cast<QWidget*>(this))->update(std::exchange(stale_, {}));
    }
    return QWidget::eventFilter(watched, event);
}

void WindowHost::paintEvent(QPaintEvent* event) {
    if (!owner_) {
        return;
    }
    // Erase first: the window's background under the invalid area, unless its
    // class has none.
    const WindowClass* windowClass = owner_->class_;
    if (!windowClass || windowClass->background) {
        QPainter painter(this);
        ColorRef bg = windowClass ? *windowClass->background : owner_->BackgroundColor();
        painter.fillRect(event->rect(), QColor(RedOf(bg), GreenOf(bg), BlueOf(bg)));
    }
    if (!overlay_) {
        PaintThrough(this, event);
    }
}

void WindowHost::PaintSoon(bool soon) {
    if (!soon) {
        paintSoon_.stop();
    } else if (!paintSoon_.isActive()) {
        paintSoon_.start(0, this);
    }
}

void WindowHost::PaintSoonDue() {
    paintSoon_.stop();
    if (owner_) {
        owner_->PaintLater();
    }
}

}  // namespace platform
