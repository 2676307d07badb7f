/*
 * Builds the Qt widgets of a dialog from control templates and pairs each with a window object
 * that answers Win32 messages. CreateControl has MakeOfKind choose widget and class by kind, then
 * describes, places and shows the widget. From then on messages such as WM_SETTEXT or BM_SETCHECK
 * are carried out on the widget, while button presses go back to the dialog as WM_COMMAND. Text
 * crosses this border as UTF-8. An up-down control may work on the control passed as previous, its
 * buddy, so the order of creation matters. The widgets belong to their Qt parent, the window
 * objects to the caller.
 */
#include "Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cstring>

#include "Accessible.h"
#include "Dialog.h"
#include "Host.h"
#include "Resources.h"

namespace platform {

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const char* TextOf(LPARAM lParam) {
    return reinterpret_cast<const char*>(lParam);
}

// Copies text into a caller's buffer of `size` bytes, NUL-terminated.
LRESULT CopyText(const QString& text, WPARAM size, LPARAM buffer) {
    QByteArray bytes = text.toUtf8();
    // size counts the NUL: "hello" with size 4 stores "hel" and returns 3. A size of 0 has to
    // leave here, as size - 1 would wrap round to a huge count.
    if (size == 0 || buffer == 0) {
        return 0;
    }
    std::size_t n = std::min<std::size_t>(std::size_t(bytes.size()), size - 1);
    std::memcpy(reinterpret_cast<char*>(buffer), bytes.constData(), n);
    reinterpret_cast<char*>(buffer)[n] = '\0';
    return LRESULT(n);
}

class Control : public Window {
public:
    Control(QWidget* widget, Dialog* dialog, UINT id, std::uint32_t style) {
        AttachWidget(widget, dialog, id, style);
    }

protected:
    // Counts on the parent being a Dialog, as the constructor's parameter demands; static_cast
    // does not check it.
    Dialog* Owner() const { return static_cast<Dialog*>(GetParent()); }
    // wParam is the bare id, so for an id below 65536 its high word is 0, which is BN_CLICKED.
    // Without a parent the press goes nowhere.
    void Notify() {
        if (Dialog* d = Owner()) {
            d->SendMessage(WM_COMMAND, GetDlgCtrlID(), LPARAM(GetSafeHwnd().Value()));
        }
    }
};

// A window behind a modal one takes no press: Qt keeps the mouse and the keys
// from it, but a screen reader's press action reaches its buttons all the
// same, and a press there could end what the modal run still uses.
bool BehindModal(const QWidget* control) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != control->window() && !modal->isAncestorOf(control);
}

class ButtonControl : public Control {
public:
    ButtonControl(QAbstractButton* button, Dialog* dialog, UINT id, std::uint32_t style)
        : Control(button, dialog, id, style), button_(button) {
        // The mouse, the space bar, BM_CLICK and a screen reader all end in clicked, so one modal
        // check covers them. The lambda holds this and the connection lasts as long as the button,
        // so the control must stay while clicks can still come.
        QObject::connect(button, &QAbstractButton::clicked, [this] {
            if (!BehindModal(button_)) {
                Notify();
            }
        });
        if (qobject_cast<QPushButton*>(button)) {
            enter_ = std::make_unique<EnterKey>(this);
            button->installEventFilter(enter_.get());
        }
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case BM_CLICK:
                // Runs through clicked like a user's press, so the dialog gets its WM_COMMAND. On
                // a disabled button click() does nothing.
                button_->click();
                return 0;
            case BM_GETCHECK:
                return button_->isChecked() ? BST_CHECKED : BST_UNCHECKED;
            case BM_SETCHECK:
                // setChecked does not emit clicked, so a change made by message sends no
                // WM_COMMAND. Any value but BST_CHECKED unchecks, and a button that is not
                // checkable ignores the call.
                button_->setChecked(wParam == BST_CHECKED);
                return 0;
            case WM_SETTEXT:
                button_->setText(QString::fromUtf8(TextOf(lParam)));
                return 1;
            case WM_GETTEXT:
                return CopyText(button_->text(), wParam, lParam);
            default:
                return Control::WindowProc(message, wParam, lParam);
        }
    }

private:
    // A focused push button takes Enter as a press of its own.
    class EnterKey : public QObject {
    public:
        explicit EnterKey(ButtonControl* owner) : owner_(owner) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                    key->modifiers() == Qt::NoModifier) {
                    // Notifies directly instead of through click(), as soon as the key goes down.
                    // Returning true ends the event here; passed on, the same key could act on the
                    // dialog as well.
                    owner_->Notify();
                    return true;
                }
            }
            return false;
        }

    private:
        ButtonControl* owner_;
    };

    QAbstractButton* button_;
    std::unique_ptr<EnterKey> enter_;
};

// Serves labels, edits and group boxes alike by looking up the widget's type on each call. Icons
// and pictures use it too: a QLabel shows either text or a pixmap, so WM_SETTEXT to one of those
// replaces its image.
class TextControl : public Control {
public:
    TextControl(QWidget* widget, Dialog* dialog, UINT id, std::uint32_t style)
        : Control(widget, dialog, id, style) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_SETTEXT:
                SetText(QString::fromUtf8(TextOf(lParam)));
                return 1;
            case WM_GETTEXT:
                return CopyText(Text(), wParam, lParam);
            case WM_GETTEXTLENGTH:
                // Counts UTF-8 bytes without the NUL, in step with WM_GETTEXT: "é" gives 2, so its
                // buffer needs 3.
                return Text().toUtf8().size();
            default:
                return Control::WindowProc(message, wParam, lParam);
        }
    }

private:
    QString Text() const {
        QWidget* w = Widget();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            return edit->text();
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            return label->text();
        }
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            return box->title();
        }
        return {};
    }
    void SetText(const QString& text) {
        QWidget* w = Widget();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setText(text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            label->setText(text);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            box->setTitle(text);
        }
    }
};

// An up-down control: two arrow buttons that step a position within a range
// and, with UDS_SETBUDDYINT, write it into the buddy as a decimal number.
class UpDownControl : public Control {
public:
    UpDownControl(QWidget* widget, Dialog* dialog, UINT id, std::uint32_t style, Window* buddy)
        : Control(widget, dialog, id, style), buddy_(buddy) {
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto* up = new QToolButton(widget);
        auto* down = new QToolButton(widget);
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        for (auto* b : {up, down}) {
            // Clicking an arrow leaves the focus in the buddy. With auto-repeat, holding the
            // button emits clicked again and again, one step each time.
            b->setFocusPolicy(Qt::NoFocus);
            b->setAutoRepeat(true);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(b);
        }
        QObject::connect(up, &QToolButton::clicked, [this] { Step(+1); });
        QObject::connect(down, &QToolButton::clicked, [this] { Step(-1); });
        // The arrow keys reach the buddy, which has the focus, so the filter sits there. The buddy
        // is not owned and must still exist whenever this control reads or writes its text.
        if ((style & UDS_ARROWKEYS) && buddy_ && buddy_->Widget()) {
            filter_ = std::make_unique<ArrowKeys>(this);
            buddy_->Widget()->installEventFilter(filter_.get());
        }
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case UDM_SETRANGE32:
                // The lower end may exceed the upper; Clamp and Step allow for that. The position
                // is not rewritten here: one now out of range is clamped when next read.
                lower_ = int(wParam);
                upper_ = int(lParam);
                return 0;
            case UDM_GETRANGE32:
                if (wParam) {
                    *reinterpret_cast<int*>(wParam) = lower_;
                }
                if (lParam) {
                    *reinterpret_cast<int*>(lParam) = upper_;
                }
                return 0;
            case UDM_SETPOS32: {
                int old = Position();
                SetPosition(int(lParam));
                return old;
            }
            case UDM_GETPOS32:
                return Position();
            default:
                return Control::WindowProc(message, wParam, lParam);
        }
    }

    void Step(int direction) {
        // Up moves toward the upper end, whichever way the range runs; no wrap.
        int delta = upper_ >= lower_ ? direction : -direction;
        // With a range from 100 down to 0, Up at 50 gives 49; with 0 to 100, Up at 100 tries 101
        // and stays at 100. Position() takes in what was typed, so after 42 is typed into a
        // UDS_SETBUDDYINT buddy, Up gives 43.
        SetPosition(Position() + delta);
    }

private:
    class ArrowKeys : public QObject {
    public:
        explicit ArrowKeys(UpDownControl* owner) : owner_(owner) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress) {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                    owner_->Step(key->key() == Qt::Key_Up ? +1 : -1);
                    return true;
                }
            }
            return false;
        }

    private:
        UpDownControl* owner_;
    };

    int Clamp(int value) const {
        // std::clamp requires lo <= hi, so the ends of a reversed range are sorted first.
        int lo = std::min(lower_, upper_);
        int hi = std::max(lower_, upper_);
        return std::clamp(value, lo, hi);
    }
    int Position() const {
        // With a buddy, the buddy's text is the position.
        if ((Style() & UDS_SETBUDDYINT) && buddy_) {
            bool ok = false;
            // Text that is not a whole number, such as "abc", leaves ok false, and the last
            // position set is used instead.
            int value = QString::fromStdString(BuddyText()).trimmed().toInt(&ok);
            if (ok) {
                return Clamp(value);
            }
        }
        return Clamp(position_);
    }
    void SetPosition(int value) {
        // Read before the buddy is written, because Position() goes by the buddy's text. That text
        // is rewritten even when the value stays: "250" in a range of 0 to 100 already counts as
        // 100, so Up turns it into "100" and SpinValueChanged is not called.
        const int old = Position();
        position_ = Clamp(value);
        if ((Style() & UDS_SETBUDDYINT) && buddy_) {
            std::string text = std::to_string(position_);
            buddy_->SendMessage(WM_SETTEXT, 0, LPARAM(text.c_str()));
        }
        if (position_ != old) {
            SpinValueChanged(Widget(), position_);
        }
    }
    std::string BuddyText() const {
        // Zeroed, so a buddy that writes nothing yields an empty text. At most 63 bytes fit
        // besides the NUL.
        char buffer[64] = {};
        buddy_->SendMessage(WM_GETTEXT, sizeof buffer, LPARAM(buffer));
        return buffer;
    }

    Window* buddy_;
    int lower_ = 0;
    int upper_ = 100;
    int position_ = 0;
    std::unique_ptr<ArrowKeys> filter_;
};

// A control's widget and the window object that answers for it.
struct MadeControl {
    QWidget* widget = nullptr;
    std::unique_ptr<Window> control;
};

template <class ControlType, class WidgetType, class... Extra>
MadeControl Make(WidgetType* widget, Dialog* dialog, const ControlTemplate& t, Extra... extra) {
    return {widget, std::make_unique<ControlType>(widget, dialog, t.id, t.style, extra...)};
}

QPushButton* NewPushButton(const ControlTemplate& t, QWidget* parent) {
    auto* b = new QPushButton(ToQString(t.text), parent);
    b->setAutoDefault(false);  // the dialog routes Enter itself
    b->setDefault(t.kind == ControlKind::DefPushButton);
    return b;
}

QLabel* NewText(QWidget* parent) {
    auto* l = new QLabel(parent);  // its text once it is described
    // Keeps Qt from guessing that a text containing tags is rich text; angle brackets show as
    // typed.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

QLineEdit* NewEdit(const ControlTemplate& t, QWidget* parent) {
    auto* e = new QLineEdit(ToQString(t.text), parent);
    e->setReadOnly((t.style & ES_READONLY) != 0);
    return e;
}

QLabel* NewIcon(const ControlTemplate& t, QWidget* parent) {
    auto* l = new QLabel(parent);
    HIcon icon = LoadIcon(t.resource);
    l->setPixmap(icon.Icon().pixmap(32, 32));
    return l;
}

QLabel* NewPicture(const ControlTemplate& t, QWidget* parent) {
    auto* l = new QLabel(parent);
    HBitmap bitmap = LoadBitmap(t.resource);
    if (bitmap) {
        l->setPixmap(QPixmap::fromImage(bitmap.Image()));
    }
    return l;
}

// CreateControl uses the widget straight away, so a new kind needs its case here. Icons and
// pictures get their pixmap at this stage, before Placement asks for its size.
MadeControl MakeOfKind(const ControlTemplate& t, Dialog* dialog, QWidget* parent,
                       Window* previous) {
    switch (t.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton:
            return Make<ButtonControl>(NewPushButton(t, parent), dialog, t);
        case ControlKind::AutoCheckBox:
            return Make<ButtonControl>(new QCheckBox(ToQString(t.text), parent), dialog, t);
        case ControlKind::GroupBox:
            return Make<TextControl>(new QGroupBox(ToQString(t.text), parent), dialog, t);
        case ControlKind::Text:
            return Make<TextControl>(NewText(parent), dialog, t);
        case ControlKind::Edit:
            return Make<TextControl>(NewEdit(t, parent), dialog, t);
        case ControlKind::UpDown: {
            // An up-down created first has no previous control, hence no buddy, and relies on its
            // own stored position.
            Window* buddy = (t.style & UDS_AUTOBUDDY) ? previous : nullptr;
            return Make<UpDownControl>(new QWidget(parent), dialog, t, buddy);
        }
        case ControlKind::Icon:
            return Make<TextControl>(NewIcon(t, parent), dialog, t);
        case ControlKind::Picture:
            return Make<TextControl>(NewPicture(t, parent), dialog, t);
    }
    return {};
}

// A text one line high stays on its line rather than wrap out of sight; the
// dialog makes room for it (Room.h).
void KeepOnOneLine(QLabel* label, const QRect& geometry) {
    QFontMetrics metrics(label->font());
    // With a font 16 high, a box of 20 is below 32 and stops wrapping; a box of 32 has room for
    // two lines and keeps it.
    if (geometry.height() < 2 * metrics.height()) {
        label->setWordWrap(false);
    }
}

// The position comes from px, but the size may not: a picture takes its pixmap's size, or px when
// no bitmap was loaded. For a text this also decides on wrapping, so the label's font must be set
// beforehand.
QRect Placement(const ControlTemplate& t, QWidget* widget, const Rect& px) {
    QRect geometry(px.left, px.top, px.Width(), px.Height());
    if (t.kind == ControlKind::Icon) {
        geometry.setSize(QSize(32, 32));  // an icon static takes the icon's size
    } else if (t.kind == ControlKind::Picture) {
        if (auto* l = qobject_cast<QLabel*>(widget); l && !l->pixmap().isNull()) {
            geometry.setSize(l->pixmap().size());
        }
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && t.kind == ControlKind::Text) {
        KeepOnOneLine(label, geometry);
    }
    return geometry;
}

// Tab stops take the focus; buttons that are none still take it when clicked.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& t) {
    // StrongFocus takes both Tab and clicks. Without WS_TABSTOP the kinds that are not buttons get
    // no focus from either.
    if (t.style & WS_TABSTOP) {
        return Qt::StrongFocus;
    }
    const bool button = t.kind == ControlKind::PushButton || t.kind == ControlKind::DefPushButton ||
                        t.kind == ControlKind::AutoCheckBox;
    return button ? Qt::ClickFocus : Qt::NoFocus;
}

}  // namespace

std::unique_ptr<Window> CreateControl(const ControlTemplate& t, Dialog* dialog, QWidget* parent,
                                      const Rect& px, Window* previous) {
    MadeControl made = MakeOfKind(t, dialog, parent, previous);
    QWidget* widget = made.widget;
    DescribeControl(t, widget, previous ? previous->Widget() : nullptr);
    if (t.kind == ControlKind::Text) {
        // Comes after DescribeControl, as NewText left the label empty for it; the other kinds
        // with a text got theirs when made. The cast holds because a Text control is a QLabel.
        static_cast<QLabel*>(widget)->setText(ToQString(t.text));
    }
    widget->setGeometry(Placement(t, widget, px));
    widget->setFocusPolicy(FocusPolicyOf(t));
    // A child added to a parent already on screen stays hidden until it is shown itself.
    widget->show();
    return std::move(made.control);
}

}  // namespace platform
