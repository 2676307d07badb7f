/*
 * An application-wide event filter that turns key and mouse events into message records and offers
 * each to PreDispatchMessage before the widget gets it. Translate builds the record and refuses
 * other events, which then go their normal way. When the hook claims a message, the filter returns
 * true and Qt delivers the event no further. Between events the filter remembers the last input
 * event, to offer it only once, and the fate of the last right-button press, which also decides
 * the context menu that follows.
 */
#include "InputHook.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstdint>

#include "Application.h"
#include "Host.h"
#include "Window.h"

namespace platform {

namespace {

// Virtual-key codes of the keys the message records carry.
WPARAM VirtualKey(const QKeyEvent* e) {
    // Letters, digits and function keys are runs in both numberings, so an offset is enough: Key_C
    // gives 'A' + 2 = 0x43 and Key_F5 gives 0x70 + 4 = 0x74.
    int key = e->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return WPARAM('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return WPARAM('0' + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return WPARAM(0x70 + (key - Qt::Key_F1));
    }
    switch (key) {
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Tab:
            return 0x09;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 0x0D;
        case Qt::Key_Shift:
            return 0x10;
        case Qt::Key_Control:
            return 0x11;
        case Qt::Key_Alt:
            return 0x12;
        case Qt::Key_Escape:
            return 0x1B;
        case Qt::Key_Space:
            return 0x20;
        case Qt::Key_Left:
            return 0x25;
        case Qt::Key_Up:
            return 0x26;
        case Qt::Key_Right:
            return 0x27;
        case Qt::Key_Down:
            return 0x28;
        case Qt::Key_Delete:
            return 0x2E;
        case Qt::Key_Menu:
            return 0x5D;
        default:
            return WPARAM(key & 0xFF);
    }
}

// Packs x into the low 16 bits and y into the high 16. The step through unsigned 16-bit values
// keeps the sign bits of a negative x out of y's half: (-1, 2) becomes 0x0002FFFF. Fractions are
// cut off towards zero.
LPARAM PackPoint(QPointF p) {
    auto x = std::uint16_t(std::int16_t(p.x()));
    auto y = std::uint16_t(std::int16_t(p.y()));
    return LPARAM(x | (std::uint32_t(y) << 16));
}

UINT ButtonMessage(Qt::MouseButton button, bool down, bool nonClient) {
    switch (button) {
        case Qt::LeftButton:
            return nonClient ? (down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP)
                             : (down ? WM_LBUTTONDOWN : WM_LBUTTONUP);
        case Qt::RightButton:
            return nonClient ? (down ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP)
                             : (down ? WM_RBUTTONDOWN : WM_RBUTTONUP);
        case Qt::MiddleButton:
            return nonClient ? (down ? WM_NCMBUTTONDOWN : WM_NCMBUTTONUP)
                             : (down ? WM_MBUTTONDOWN : WM_MBUTTONUP);
        default:
            // Other buttons have no message here; Translate takes WM_NULL as a sign to leave the
            // event alone.
            return WM_NULL;
    }
}

// Turns the input events of every widget into message records for the
// pre-dispatch hook, which may drop them before any widget sees them.
class MessageHook : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Installed on the application, the filter also sees events for objects that are not
        // widgets; the casts to QWidget below rely on this test.
        if (!receiver->isWidgetType()) {
            return false;
        }
        // The context menu that Qt makes of a right-button press goes with the press.
        if (event->type() == QEvent::ContextMenu) {
            auto* menu = static_cast<QContextMenuEvent*>(event);
            const bool drop = dropContextMenu_ && menu->reason() == QContextMenuEvent::Mouse;
            // The mark serves for one context menu event only. A menu asked for by keyboard clears
            // it too, but is itself let through.
            dropContextMenu_ = false;
            return drop;
        }
        Msg msg;
        if (!Translate(static_cast<QWidget*>(receiver), event, &msg)) {
            return false;
        }
        // An event that Qt passes on to a parent widget is still one message.
        auto* input = static_cast<QInputEvent*>(event);
        // The address alone would not do, since a later event may be created at the same place;
        // time and type must match as well. A repeat returns false because the first pass did not
        // drop the event, or it would not have travelled on.
        if (input == last_ && input->timestamp() == lastTime_ && event->type() == lastType_) {
            return false;
        }
        last_ = input;
        lastTime_ = input->timestamp();
        lastType_ = event->type();
        // Kept aside because the hook receives a pointer to the record and may change it.
        const UINT message = msg.message;
        InputDelivery delivery(static_cast<QWidget*>(receiver)->window());
        const bool dropped = PreDispatchMessage(&msg);
        // Other messages leave the mark as it is, so a move or a release between the press and its
        // context menu does not lose it.
        if (message == WM_RBUTTONDOWN) {
            dropContextMenu_ = dropped;
        }
        return dropped;
    }

private:
    static bool Translate(QWidget* widget, QEvent* event, Msg* msg) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                auto* e = static_cast<QKeyEvent*>(event);
                bool down = event->type() == QEvent::KeyPress;
                // The Alt key is tested by itself as well, since its own press or release may not
                // carry the Alt modifier.
                bool system = (e->modifiers() & Qt::AltModifier) || e->key() == Qt::Key_F10 ||
                              e->key() == Qt::Key_Alt;
                msg->message =
                    system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
                msg->wParam = VirtualKey(e);
                // Bit 30 tells a repeat from a first press: 0x40000000 while the key is held down,
                // otherwise 0.
                msg->lParam = e->isAutoRepeat() ? (LPARAM(1) << 30) : 0;
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::NonClientAreaMouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonRelease: {
                auto* e = static_cast<QMouseEvent*>(event);
                bool nonClient = event->type() == QEvent::NonClientAreaMouseButtonPress ||
                                 event->type() == QEvent::NonClientAreaMouseButtonDblClick ||
                                 event->type() == QEvent::NonClientAreaMouseButtonRelease;
                // Whatever is not a release counts as a press, so the second press of a double
                // click goes out as an ordinary button-down message.
                bool down = event->type() != QEvent::MouseButtonRelease &&
                            event->type() != QEvent::NonClientAreaMouseButtonRelease;
                msg->message = ButtonMessage(e->button(), down, nonClient);
                msg->lParam = PackPoint(e->position());
                if (msg->message == WM_NULL) {
                    return false;
                }
                break;
            }
            case QEvent::MouseMove:
            case QEvent::NonClientAreaMouseMove: {
                auto* e = static_cast<QMouseEvent*>(event);
                msg->message = event->type() == QEvent::MouseMove ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
                msg->lParam = PackPoint(e->position());
                break;
            }
            default:
                return false;
        }
        // Only for input: every event comes by here.
        Window* window = WindowOfWidget(widget);
        // A widget outside the layer's windows still yields a message, with an empty handle, so
        // the hook sees its input too.
        msg->hwnd = window ? window->GetSafeHwnd() : Hwnd();
        return true;
    }

    // Only compared, never followed: the event it points to may be long gone.
    const QInputEvent* last_ = nullptr;
    quint64 lastTime_ = 0;
    QEvent::Type lastType_ = QEvent::None;
    bool dropContextMenu_ = false;
};

}  // namespace

void InstallMessageHook() {
    static MessageHook hook;
    static bool installed = false;
    // A call made before the application object exists changes nothing, and a later one can still
    // install the hook. The flag keeps repeated calls from installing it again.
    if (!installed && qApp) {
        qApp->installEventFilter(&hook);
        installed = true;
    }
}

}  // namespace platform
