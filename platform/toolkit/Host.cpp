#include "Host.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include "Application.h"
#include "Dialog.h"
#include "Window.h"

// How long each timer tick takes to handle, paint included; off unless asked
// for (QT_LOGGING_RULES="vistrel.timing.debug=true").
Q_LOGGING_CATEGORY(lcTiming, "vistrel.timing", QtWarningMsg)

namespace platform {

namespace {

// The paint request being served, so that a PaintDC can draw on it.
struct CurrentPaint {
    Window* window = nullptr;
    QWidget* target = nullptr;
    QRect rect;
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

// ---- WindowHost ------------------------------------------------------------

WindowHost::WindowHost(Window* owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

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
    g_paint = {owner_, target, event->rect()};
    owner_->SendMessage(WM_PAINT);
    g_paint = saved;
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

void WindowHost::timerEvent(QTimerEvent* event) {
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
        if (child && child != overlay_ && child->focusPolicy() != Qt::NoFocus) {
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
        painter_->setClipRect(g_paint.rect);
        paint_ = {g_paint.rect.left(), g_paint.rect.top(), g_paint.rect.right() + 1,
                  g_paint.rect.bottom() + 1};
    }
    BindWindow(painter_.get());
}

PaintDC::~PaintDC() {
    BindWindow(nullptr);
    painter_.reset();
}

ClientDC::ClientDC(Window*) {
    BindWindow(nullptr);
}

}  // namespace platform
