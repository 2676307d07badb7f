/*
 * Shows how far a recording has got and holds back the application's input and most repainting
 * meanwhile. ProgressWindow draws the text and bar, while InputGate filters the events of the
 * whole application for as long as it exists. Neither ends the recording: the window notes a
 * request to close and the gate notes the abort key, each in a flag. Both translate that key with
 * the same function, so the key named in the window is the one the gate looks for.
 */
#include "Progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace platform::videocap {

// Returns 0 for a key it does not know, which both callers take as no abort key. Function keys map
// by offset: 0x74 is 4 past 0x70 and gives F5.
int QtKeyOfVirtualKey(std::uint32_t vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        return int(vk);  // the same codes in both
    }
    if (vk >= 0x70 && vk <= 0x87) {
        return Qt::Key_F1 + int(vk - 0x70);
    }
    switch (vk) {
        case 0x1B:
            return Qt::Key_Escape;
        case 0x20:
            return Qt::Key_Space;
        case 0x0D:
            return Qt::Key_Return;
        case 0x08:
            return Qt::Key_Backspace;
        case 0x09:
            return Qt::Key_Tab;
        default:
            return 0;
    }
}

ProgressWindow::ProgressWindow(QWidget* owner, std::uint32_t abortKey)
    : QWidget(owner ? owner->window() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Recording"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);  // owned by this window, as are the widgets below
    text_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    if (const int key = QtKeyOfVirtualKey(abortKey)) {
        const QString name =
            key == Qt::Key_Escape ? QStringLiteral("Esc") : QKeySequence(key).toString();
        layout->addWidget(new QLabel(QStringLiteral("Press %1 to stop").arg(name), this));
    }
    // The label needs its text before the layout is measured, because the size is fixed just below
    // and does not follow later texts.
    SetProgress(0, 0);
    const QSize size = layout->sizeHint();
    setFixedSize(std::max(260, size.width()), size.height());
    if (QWidget* top = parentWidget()) {
        move(top->frameGeometry().center() - rect().center());
    }
}

// Whole seconds are rounded down in the text, while the bar moves in thousandths: 2.5 of 10
// seconds reads "2 of 10" with the bar at 250. Time past the total stays at the total, and a total
// of 0 or less shows a busy bar.
void ProgressWindow::SetProgress(double elapsedSeconds, int totalSeconds) {
    const int elapsed = int(std::floor(std::max(0.0, elapsedSeconds)));
    if (totalSeconds > 0) {
        text_->setText(QStringLiteral("Recording\u2026 %1 of %2 seconds")
                           .arg(std::min(elapsed, totalSeconds))
                           .arg(totalSeconds));
        bar_->setRange(0, 1000);
        bar_->setValue(int(std::clamp(elapsedSeconds / totalSeconds, 0.0, 1.0) * 1000));
    } else {
        text_->setText(QStringLiteral("Recording\u2026 %1 seconds").arg(elapsed));
        bar_->setRange(0, 0);  // no end to show
    }
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the close box ends the recording, which then closes this
    closeAsked_ = true;
}

InputGate::InputGate(QWidget* open, std::uint32_t abortKey)
    : open_(open), abortKey_(QtKeyOfVirtualKey(abortKey)) {
    qApp->installEventFilter(this);  // the last one installed sees events first
}

InputGate::~InputGate() {
    qApp->removeEventFilter(this);
    // The paints held back were dropped, not queued, so each widget still alive is asked to draw
    // itself again, with the filter already gone.
    for (const QPointer<QWidget>& w : unpainted_) {
        if (w) {
            w->update();
        }
    }
}

// Open means the given widget and its descendants within the same window; a dialog that is its
// child but a window of its own is not. With no open widget, every widget counts as closed.
bool InputGate::IsOpen(QObject* receiver) const {
    if (!open_) {
        return false;
    }
    if (receiver->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(receiver);
        return w == open_ || open_->isAncestorOf(w);
    }
    return receiver == open_->windowHandle();
}

bool InputGate::eventFilter(QObject* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            // Only the key code is compared, so the abort key counts with modifiers held as well.
            if (abortKey_ && static_cast<QKeyEvent*>(event)->key() == abortKey_) {
                abortPressed_ = true;
            }
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;  // the recording holds every window, its own too
        case QEvent::Timer:
            // Stops timers that widgets run themselves; a QTimer is not a widget, so its timeouts
            // still arrive.
            return receiver->isWidgetType() && !IsOpen(receiver);
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
            if (receiver->isWidgetType() && !IsOpen(receiver)) {
                auto* widget = static_cast<QWidget*>(receiver);
                // A widget may ask to be painted many times during the hold; it is listed once.
                if (std::find(unpainted_.begin(), unpainted_.end(), widget) == unpainted_.end()) {
                    unpainted_.emplace_back(widget);
                }
                return true;
            }
            return false;
        default:
            // Close events pass here, so ProgressWindow::closeEvent still runs while input is
            // held.
            return false;
    }
}

}  // namespace platform::videocap
