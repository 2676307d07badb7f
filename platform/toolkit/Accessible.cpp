#include "Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "DialogTemplate.h"
#include "Host.h"
#include "Window.h"

namespace platform {

namespace {

// What DescribeControl leaves on a widget for the factory, which may be asked
// long after (interfaces are made on the first question and kept).
constexpr char kStaticText[] = "platformStaticText";
constexpr char kSpinBuddy[] = "platformSpinBuddy";

// The mark message boxes put into long words so that they may wrap: not read.
constexpr QChar kMayBreakHere = QChar(0x200B);

// Dashes, underscores, equals signs and box-drawing lines, three or more and
// nothing else: a line drawn with characters.
bool IsDrawnLine(const QString& text) {
    const QString line = text.trimmed();
    if (line.size() < 3) {
        return false;
    }
    return std::all_of(line.begin(), line.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'-' || u == u'_' || u == u'=' || u == u'~' || (u >= 0x2010 && u <= 0x2015) ||
               u == 0x2212 || (u >= 0x2500 && u <= 0x257F);
    });
}

QString Plain(QString text) {
    return text.remove(kMayBreakHere);
}

// The controls and child windows of a window; not the surfaces the layer
// paints on or the focus ring, which are no window objects.
QList<QWidget*> WindowChildren(const QWidget* window) {
    QList<QWidget*> list;
    for (QObject* object : window->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !child->isHidden() && WindowOfWidgetExact(child)) {
            list << child;
        }
    }
    return list;
}

class TopLevelWindow : public QAccessibleWidget {
public:
    explicit TopLevelWindow(WindowHost* host) : QAccessibleWidget(host, QAccessible::Window) {}

    // A window of its own in the task bar, or one that nothing owns, is a
    // frame (what Qt calls a window); an owned one a dialog.
    QAccessible::Role role() const override {
        auto* host = static_cast<WindowHost*>(widget());
        const Window* owner = host->Owner();
        return owner && owner->IsDialogBox() && host->parentWidget() ? QAccessible::Dialog
                                                                     : QAccessible::Window;
    }

    int childCount() const override { return int(WindowChildren(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = WindowChildren(widget());
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) {
            return -1;
        }
        return int(WindowChildren(widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* child : WindowChildren(widget())) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
            if (iface && iface->rect().contains(x, y)) {
                return iface;
            }
        }
        return nullptr;
    }
};

// A static text of a template: a separator when it is a drawn line.
class TemplateText : public QAccessibleWidget {
public:
    explicit TemplateText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return IsDrawnLine(Label()->text()) ? QAccessible::Separator : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return role() == QAccessible::Separator ? QString() : Label()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto list = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy()) {
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(Label()->buddy())) {
                list.append({buddy, QAccessible::Labelled});
            }
        }
        return list;
    }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

// An up-down control as one spin button over its buddy: position and range
// come from the control's own messages.
class SpinButton : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinButton(QWidget* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // The arrows are the spin button itself, not children of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            QAccessibleInterface* buddy = Buddy();
            return buddy ? buddy->text(QAccessible::Name) : QString();
        }
        if (t == QAccessible::Value) {
            return QString::number(Position());
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto list = QAccessibleWidget::relations(match);
        if (QAccessibleInterface* buddy = Buddy()) {
            if (match & QAccessible::Controlled) {
                list.append({buddy, QAccessible::Controlled});  // the spin controls its buddy
            }
            if (match & QAccessible::Label) {
                for (const auto& label : buddy->relations(QAccessible::Label)) {
                    list.append(label);
                }
            }
        }
        return list;
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }
    void doAction(const QString& name) override {
        const auto [lower, upper] = Range();
        const int up = upper >= lower ? 1 : -1;  // up moves toward the upper end
        if (name == increaseAction()) {
            SetPosition(Position() + up);
        } else if (name == decreaseAction()) {
            SetPosition(Position() - up);
        }
    }

    QVariant currentValue() const override { return Position(); }
    void setCurrentValue(const QVariant& value) override { SetPosition(value.toInt()); }
    QVariant maximumValue() const override {
        const auto [lower, upper] = Range();
        return std::max(lower, upper);
    }
    QVariant minimumValue() const override {
        const auto [lower, upper] = Range();
        return std::min(lower, upper);
    }
    QVariant minimumStepSize() const override { return 1; }

private:
    Window* Control() const { return WindowOfWidgetExact(widget()); }
    int Position() const {
        Window* control = Control();
        return control ? int(control->SendMessage(UDM_GETPOS32)) : 0;
    }
    void SetPosition(int value) {
        if (Window* control = Control()) {
            control->SendMessage(UDM_SETPOS32, 0, value);
        }
    }
    std::pair<int, int> Range() const {
        int lower = 0;
        int upper = 0;
        if (Window* control = Control()) {
            control->SendMessage(UDM_GETRANGE32, WPARAM(&lower), LPARAM(&upper));
        }
        return {lower, upper};
    }
    QAccessibleInterface* Buddy() const {
        const auto buddy = widget()->property(kSpinBuddy).value<QPointer<QWidget>>();
        return buddy ? QAccessible::queryAccessibleInterface(buddy.data()) : nullptr;
    }
};

// A message box: an alert, whose description is its text as it was given.
class Alert : public QAccessibleWidget {
public:
    explicit Alert(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return Plain(static_cast<QMessageBox*>(widget())->text());
        }
        return QAccessibleWidget::text(t);
    }
};

// The text of a message box, read without the marks that let it break.
class AlertText : public QAccessibleWidget {
public:
    explicit AlertText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Plain(static_cast<QLabel*>(widget())->text());
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("QMessageBox")) {
        return new Alert(static_cast<QMessageBox*>(widget));
    }
    if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(widget);
        if (label->property(kStaticText).toBool()) {
            return new TemplateText(label);
        }
        if (qobject_cast<QMessageBox*>(label->window()) && !label->text().isEmpty()) {
            return new AlertText(label);
        }
        return nullptr;
    }
    if (className != QLatin1String("QWidget")) {
        return nullptr;
    }
    if (widget->property(kSpinBuddy).isValid()) {
        return new SpinButton(widget);
    }
    if (auto* host = dynamic_cast<WindowHost*>(widget); host && host->isWindow()) {
        return new TopLevelWindow(host);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    QAccessible::installFactory(&Factory);
}

void DescribeControl(const ControlTemplate& t, QWidget* widget, QWidget* previous) {
    switch (t.kind) {
        case ControlKind::Text:
            widget->setProperty(kStaticText, true);
            break;
        case ControlKind::Edit: {
            // Named by the static text just before it, else by its own caption.
            auto* label = qobject_cast<QLabel*>(previous);
            if (label && label->property(kStaticText).toBool() && !IsDrawnLine(label->text()) &&
                !label->text().isEmpty()) {
                label->setBuddy(widget);
            } else if (!t.text.empty()) {
                widget->setAccessibleName(
                    QString::fromUtf8(t.text.data(), qsizetype(t.text.size())));
            }
            break;
        }
        case ControlKind::UpDown:
            widget->setProperty(kSpinBuddy, QVariant::fromValue(QPointer<QWidget>(
                                                (t.style & UDS_AUTOBUDDY) ? previous : nullptr)));
            break;
        default:
            break;
    }
}

void SpinValueChanged(QWidget* spin, int value) {
    if (spin && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(spin, value);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace platform
