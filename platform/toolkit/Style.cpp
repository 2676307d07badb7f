#include "Style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

// Qt draws a button's text beside its icon aligned to the icon, but in a
// right-to-left window that alignment is turned once more, so the text runs
// to the far edge of the button, where a short button cuts its first letters.
// This label is the left-to-right one mirrored: icon and text centred as one,
// the icon on the right, the text against it.
class ButtonLabels : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonLabel || !button || button->direction != Qt::RightToLeft ||
            button->icon.isNull() || button->text.isEmpty() ||
            (button->features & QStyleOptionButton::HasMenu)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, button, widget)) {
            flags |= Qt::TextHideMnemonic;
        }
        const bool enabled = button->state & State_Enabled;
        const QIcon::Mode mode = !enabled                           ? QIcon::Disabled
                                 : (button->state & State_HasFocus) ? QIcon::Active
                                                                    : QIcon::Normal;
        const QIcon::State state = (button->state & State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = button->icon.pixmap(
            button->iconSize, painter->device()->devicePixelRatio(), mode, state);
        const QSize icon = pixmap.deviceIndependentSize().toSize();
        constexpr int kIconSpacing = 4;  // as Qt's own label
        const QRect& r = button->rect;
        const int textWidth = button->fontMetrics.boundingRect(r, flags, button->text).width();
        // Where the left-to-right label has the icon's left edge, this one has
        // its right edge; the text ends as far from it as that one starts.
        const int margin = (r.width() - (icon.width() + kIconSpacing + textWidth)) / 2;
        const QRect iconRect(r.x() + r.width() - margin - icon.width(),
                             r.y() + (r.height() - icon.height()) / 2, icon.width(), icon.height());
        painter->drawPixmap(iconRect, pixmap);
        QRect text = r;
        text.setRight(iconRect.left() - 1 - kIconSpacing / 2);
        proxy()->drawItemText(painter, text, flags | Qt::AlignRight | Qt::AlignAbsolute,
                              button->palette, enabled, button->text, QPalette::ButtonText);
    }
};

}  // namespace

QStyle* MakeStyle() {
    return new ButtonLabels(QStyleFactory::create("Fusion"));
}

}  // namespace platform
