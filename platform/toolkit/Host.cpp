// The events of a window host, turned into messages for its window object;
// how it paints is in HostRepaint.cpp.

#include "Host.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include "Application.h"
#include "DirectSurface.h"
#include "Log.h"
#include "Window.h"

namespace platform {

// ---- WindowHost ------------------------------------------------------------

WindowHost::WindowHost(Window* owner, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), owner_(owner) {
    // Qt fills nothing in before paintEvent, which lays down the class's background itself; a
    // class without one keeps the old pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defaulted here rather than in the header, because destroying direct_ needs the complete
// DirectSurface type.
WindowHost::~WindowHost() = default;

void WindowHost::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isWindow()) {
        QTimer::singleShot(0, this, [this] { KeepOwnedInFront(); });  // once it is on the screen
    }
}

void WindowHost::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The same event also comes when the window loses activation, hence the check that it is now
    // the active one.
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
                // Clearing the owner first makes the next call a real change even where the same
                // owner was already set.
                handle->setTransientParent(nullptr);
                handle->setTransientParent(windowHandle());
            }
            owned->raise();
        }
    }
}

void WindowHost::timerEvent(QTimerEvent* event) {
    // The paint timer belongs to the host itself, so it is sorted out before the window's own
    // timers are searched.
    if (event->timerId() == paintSoon_.timerId()) {
        PaintSoonDue();
        return;
    }
    if (!owner_) {
        return;
    }
    // The table maps the window's timer ids to Qt's: with an entry {5, 12}, a Qt event for timer
    // 12 becomes WM_TIMER with wParam 5.
    for (const auto& [id, qtId] : owner_->timers_) {
        if (qtId == event->timerId()) {
            Msg msg{owner_->GetSafeHwnd(), WM_TIMER, id, 0};
            const bool timed = lcTiming().isDebugEnabled();
            QElapsedTimer clock;
            if (timed) {
                clock.start();
            }
            // Read before the dispatch, as the handler may change the title.
            const QString title = timed ? windowTitle() : QString();
            if (!PreDispatchMessage(&msg)) {
                SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            }
            if (timed) {
                qCDebug(lcTiming).noquote() << "timer" << msg.wParam << "of" << title << "took"
                                            << clock.nsecsElapsed() / 1000 << "us";
            }
            // Leaves the loop right after the dispatch: the handler may have set or killed timers,
            // so the iteration over the table must not go on.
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
    // Other modifier bits, such as the one for the keypad, are masked off so that a keypad key
    // still counts as plain.
    const auto mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    if ((event->key() == Qt::Key_Space && mods == Qt::AltModifier) ||
        (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        owner_->OpenSystemMenu();
        return;
    }
    if (mods == Qt::NoModifier && owner_->OnPlainKey(event->key())) {
        return;
    }
    // An ignored key event is passed on by Qt to the parent widget.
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
        // Children that take no focus count as background, as do the two painting layers. A menu
        // asked for by keyboard skips this test.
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
// The top-level widget whose input event is being filtered at the moment; null outside of input.
QWidget* g_inputWindow = nullptr;
}  // namespace

// Deliveries nest when a handler runs its own event loop: with A being served, an event for B sets
// B, and its destructor brings A back. They must therefore end in reverse order, as scoped objects
// do.
InputDelivery::InputDelivery(QWidget* topLevel) : previous_(g_inputWindow) {
    g_inputWindow = topLevel;
}

InputDelivery::~InputDelivery() {
    g_inputWindow = previous_;
}

bool InputDelivery::IsReceiving(const QWidget* topLevel) {
    // Without the null test, a null widget would match the null that stands for no input.
    return topLevel && topLevel == g_inputWindow;
}

}  // namespace platform
