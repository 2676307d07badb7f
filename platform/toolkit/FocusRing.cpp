#include "FocusRing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegion>
#include <QTextEdit>
#include <QToolButton>

namespace platform {

namespace {

// Pixels between the button's edge and the ring, and the ring's own width.
constexpr int kGap = 2;
constexpr int kWidth = 2;
constexpr int kMargin = kGap + kWidth;

bool ShowsRing(const QWidget* widget) {
    // Text fields show their focus by their caret or selection; the arrows of
    // an up-down control never take the focus themselves; a pop-up (the list
    // of a combo box) has its own highlight.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->window()->windowType() != Qt::Popup &&
           !qobject_cast<const QLineEdit*>(widget) &&
           !qobject_cast<const QAbstractSpinBox*>(widget) &&
           !qobject_cast<const QTextEdit*>(widget) &&
           !qobject_cast<const QPlainTextEdit*>(widget) &&
           !qobject_cast<const QToolButton*>(widget);
}

// The ring is a child of the button's window, so that a button at the edge of
// a container is not cut off, and it lets every click through.
class Ring : public QWidget {
public:
    explicit Ring(QWidget* window) : QWidget(window) {
        setObjectName("focus-ring");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void Surround(QWidget* target) {
        if (target_ != target) {
            if (target_) {
                target_->removeEventFilter(this);
            }
            target_ = target;
            target_->installEventFilter(this);
        }
        Place();
    }

    void Release() {
        if (target_) {
            target_->removeEventFilter(this);
        }
        target_ = nullptr;
        hide();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
                Place();
                break;
            default:
                break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        // The mask leaves only the ring itself to paint.
        QPainter(this).fillRect(rect(), parentWidget()->palette().color(QPalette::WindowText));
    }

private:
    void Place() {
        if (!target_ || !target_->isVisibleTo(parentWidget())) {
            hide();
            return;
        }
        const QPoint at = target_->mapTo(parentWidget(), QPoint(0, 0));
        const QRect area =
            QRect(at, target_->size()).adjusted(-kMargin, -kMargin, kMargin, kMargin);
        setGeometry(area);
        const QRect local = rect();
        setMask(
            QRegion(local).subtracted(QRegion(local.adjusted(kWidth, kWidth, -kWidth, -kWidth))));
        raise();
        show();
        update();
    }

    QPointer<QWidget> target_;
};

Ring* RingOf(QWidget* window, bool make) {
    for (QObject* child : window->children()) {
        if (auto* ring = dynamic_cast<Ring*>(child)) {
            return ring;
        }
    }
    return make ? new Ring(window) : nullptr;
}

void FollowFocus(QWidget* old, QWidget* now) {
    if (old) {
        if (Ring* ring = RingOf(old->window(), false)) {
            ring->Release();
        }
    }
    if (now && ShowsRing(now)) {
        RingOf(now->window(), true)->Surround(now);
    }
}

}  // namespace

void ShowKeyboardFocus() {
    static bool following = false;
    if (following || !qApp) {
        return;
    }
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &FollowFocus);
}

}  // namespace platform
