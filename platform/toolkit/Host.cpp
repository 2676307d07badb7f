#include "Host.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <utility>

#include "Application.h"
#include "Dialog.h"
#include "DirectSurface.h"
#include "Log.h"
#include "Window.h"

namespace platform {

namespace {

// The paint request being served, so that a PaintDC can draw on it.
struct CurrentPaint {
    Window* window = nullptr;
    QWidget* widget = nullptr;       // whose font and colours painting starts with
    QPaintDevice* target = nullptr;  // the widget itself, or an image put on the screen
    QPoint origin;                   // where the target lies in the window
    QRect rect;                      // in the window's client coordinates
    QRegion covered;                 // what the window drew opaque, whole
};
CurrentPaint g_paint;

class Overlay : public QWidget {
public:
    explicit Overlay(WindowHost* host) : QWidget(host), host_(host) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override { host_->PaintThrough(this, event); }

private:
    WindowHost* host_;
};

}  // namespace

// The surface of a repaint that paints over: opaque while it paints, and
// otherwise transparent and empty, letting the overlay's painting show.
class Cover : public QWidget {
public:
    explicit Cover(WindowHost* host) : QWidget(host), host_(host) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (host_->coverPaints_) {
            host_->PaintThrough(this, event);
        }
    }

private:
    WindowHost* host_;
};

// ---- WindowHost ------------------------------------------------------------

WindowHost::WindowHost(Window* owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

WindowHost::~WindowHost() = default;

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

void WindowHost::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isWindow()) {
        QTimer::singleShot(0, this, [this] { KeepOwnedInFront(); });  // once it is on the screen
    }
}

void WindowHost::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()) {
        KeepOwnedInFront();
    }
}

void WindowHost::KeepOwnedInFront() {
    // The windows it owns stay in front of it, also those that showed before
    // the window manager knew it: it learns their owner again.
    for (QObject* child : children()) {
        auto* owned = qobject_cast<QWidget*>(child);
        if (owned && owned->isWindow() && owned->isVisible()) {
            if (QWindow* handle = owned->windowHandle()) {
                handle->setTransientParent(nullptr);
                handle->setTransientParent(windowHandle());
            }
            owned->raise();
        }
    }
}

void WindowHost::PaintThrough(QWidget* target, QPaintEvent* event) {
    if (!owner_) {
        return;
    }
    CurrentPaint saved = g_paint;
    const QPoint origin = target == this ? QPoint() : target->mapTo(this, QPoint());
    g_paint = {owner_, target, target, origin, event->rect().translated(origin), {}};
    owner_->SendMessage(WM_PAINT);
    const QRegion painted = event->region().translated(origin);
    if (target != this) {
        opaque_ = (opaque_ - painted) | (g_paint.covered & painted);
    }
    // What Qt paints is in its backing store: up to date again there.
    stale_ -= painted;
    g_paint = saved;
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
    CurrentPaint saved = g_paint;
    g_paint = {owner_, this, canvas, rect.topLeft(), rect, {}};
    owner_->SendMessage(WM_PAINT);
    const bool covered = (QRegion(rect) - g_paint.covered).isEmpty();
    g_paint = saved;
    if (!covered) {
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

void WindowHost::timerEvent(QTimerEvent* event) {
    if (event->timerId() == paintSoon_.timerId()) {
        paintSoon_.stop();
        if (owner_) {
            owner_->PaintLater();
        }
        return;
    }
    if (!owner_) {
        return;
    }
    for (const auto& [id, qtId] : owner_->timers_) {
        if (qtId == event->timerId()) {
            Msg msg{owner_->GetSafeHwnd(), WM_TIMER, id, 0};
            const bool timed = lcTiming().isDebugEnabled();
            QElapsedTimer clock;
            if (timed) {
                clock.start();
            }
            const QString title = timed ? windowTitle() : QString();
            if (!PreDispatchMessage(&msg)) {
                SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            }
            if (timed) {
                qCDebug(lcTiming).noquote() << "timer" << msg.wParam << "of" << title << "took"
                                            << clock.nsecsElapsed() / 1000 << "us";
            }
            return;
        }
    }
}

void WindowHost::closeEvent(QCloseEvent* event) {
    // The close box and Alt+F4 ask; they never close by themselves.
    event->ignore();
    if (owner_) {
        owner_->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void WindowHost::keyPressEvent(QKeyEvent* event) {
    if (!owner_) {
        event->ignore();
        return;
    }
    auto* dialog = dynamic_cast<Dialog*>(owner_);
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    if ((event->key() == Qt::Key_Space && mods == Qt::AltModifier) ||
        (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        owner_->OpenSystemMenu();
        return;
    }
    if (dialog && mods == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Escape:
                dialog->RaiseCancel();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                owner_->SendMessage(WM_COMMAND, dialog->DefaultCommand(), 0);
                return;
            default:
                break;
        }
    }
    event->ignore();
}

void WindowHost::contextMenuEvent(QContextMenuEvent* event) {
    if (!owner_) {
        event->ignore();
        return;
    }
    // Only the window's own background opens the window menu, not its controls.
    if (event->reason() == QContextMenuEvent::Mouse) {
        QWidget* child = childAt(event->pos());
        if (child && child != overlay_ && child != cover_ && child->focusPolicy() != Qt::NoFocus) {
            event->ignore();
            return;
        }
    }
    Point at{event->globalPos().x(), event->globalPos().y()};
    owner_->OpenSystemMenu(&at);
}

// ---- InputDelivery -----------------------------------------------------------

namespace {
QWidget* g_inputWindow = nullptr;
}  // namespace

InputDelivery::InputDelivery(QWidget* topLevel) : previous_(g_inputWindow) {
    g_inputWindow = topLevel;
}

InputDelivery::~InputDelivery() {
    g_inputWindow = previous_;
}

bool InputDelivery::IsReceiving(const QWidget* topLevel) {
    return topLevel && topLevel == g_inputWindow;
}

// ---- painting contexts -----------------------------------------------------

PaintDC::PaintDC(Window* window) {
    if (window && g_paint.window == window && g_paint.target) {
        painter_ = std::make_unique<QPainter>(g_paint.target);
        if (g_paint.target != g_paint.widget) {
            // As a painter on the widget itself would begin.
            painter_->setFont(g_paint.widget->font());
            painter_->setPen(g_paint.widget->palette().color(g_paint.widget->foregroundRole()));
            painter_->setBackground(
                g_paint.widget->palette().brush(g_paint.widget->backgroundRole()));
        }
        painter_->translate(-g_paint.origin);
        // An image of the paint's size clips by itself.
        if (g_paint.target == g_paint.widget ||
            QSize(g_paint.target->width(), g_paint.target->height()) != g_paint.rect.size()) {
            painter_->setClipRect(g_paint.rect);
        }
        paint_ = {g_paint.rect.left(), g_paint.rect.top(), g_paint.rect.right() + 1,
                  g_paint.rect.bottom() + 1};
    }
    BindWindow(painter_.get());
}

PaintDC::~PaintDC() {
    BindWindow(nullptr);
    painter_.reset();
}

void PaintDC::DrewOpaque(const Rect& rect) {
    if (painter_ && g_paint.target == painter_->device()) {
        g_paint.covered += QRect(rect.left, rect.top, rect.Width(), rect.Height()) & g_paint.rect;
    }
}

ClientDC::ClientDC(Window*) {
    BindWindow(nullptr);
}

}  // namespace platform
