#pragma once

// What a user would find wrong in a window: a text cut off by its control,
// two controls on top of each other, a control past the window's edge.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace layout_checks {

inline std::string Name(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    } else if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        text = box->title();
    }
    return std::string(w->metaObject()->className()) + " \"" + text.toStdString() + "\"";
}

inline std::string Where(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// A line of one sign over and over ("-----") is a rule drawn across its
// control, cut where the control ends.
inline bool IsRuleLine(const QString& text) {
    return text.size() > 1 && !text[0].isLetterOrNumber() && text.count(text[0]) == text.size();
}

inline int LabelFlags(const QLabel* label) {
    return int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())) |
           (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
           (label->buddy() ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

// Where a label's text is drawn, in the label: as QLabel lays it out, in its
// contents, wrapped at their width when it wraps.
inline QRect LabelInk(const QLabel* label) {
    const QRect contents = label->contentsRect();
    if (!label->pixmap().isNull()) {
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                   label->pixmap().deviceIndependentSize().toSize(), contents);
    }
    if (label->text().isEmpty() || IsRuleLine(label->text())) {
        return {};
    }
    QRect ink = label->fontMetrics().boundingRect(contents, LabelFlags(label), label->text());
    // The last line's box reaches a pixel below the font's height, where no
    // letter draws.
    const QRect line = label->fontMetrics().boundingRect(contents, LabelFlags(label), "X");
    ink.setHeight(ink.height() - std::max(0, line.height() - label->fontMetrics().height()));
    return ink;
}

// What part of its parent a widget covers: a label its text or picture, any
// other control the whole of itself.
inline QRect Covered(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect ink = LabelInk(label);
        return ink.isEmpty() ? QRect() : ink.translated(w->pos());
    }
    return w->geometry();
}

// The text of a control that does not fit it, or none.
inline std::vector<std::string> CutTexts(const QWidget* w) {
    std::vector<std::string> cut;
    const auto report = [&](const QSize& needs, const QRect& offered) {
        if (needs.width() > offered.width() || needs.height() > offered.height()) {
            cut.push_back(Name(w) + " needs " + std::to_string(needs.width()) + "x" +
                          std::to_string(needs.height()) + ", has " + Where(offered));
        }
    };
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        // A line by its width and the font's height (a taller line loses its
        // bottom), wrapped lines by how many fit the height.
        const QRect ink = LabelInk(label);
        const QRect contents = label->contentsRect();
        if (!ink.isEmpty() && label->pixmap().isNull()) {
            report(ink.size(), contents);
        }
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w);
               button && !button->text().isEmpty()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents =
            qobject_cast<const QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
            : qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                   : QStyle::SE_PushButtonContents;
        report(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()),
               w->style()->subElementRect(contents, &option, w));
    } else if (auto* box = qobject_cast<const QGroupBox*>(w); box && !box->title().isEmpty()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
        if (!box->rect().contains(title)) {
            report(title.size(), box->rect());
        }
    } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, w);
        report(combo->fontMetrics().size(Qt::TextSingleLine, combo->currentText()), field);
    } else if (auto* menu = qobject_cast<const QMenu*>(w)) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            QString text = action->text();
            if (!action->shortcut().isEmpty()) {
                text += "\t" + action->shortcut().toString(QKeySequence::NativeText);
            }
            const QSize needs =
                menu->fontMetrics().size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text);
            report(needs, menu->actionGeometry(action));
        }
    }
    return cut;
}

// Everything wrong with a window and the controls in it.
inline void Inspect(const QWidget* top, const QWidget* parent, std::vector<std::string>& faults,
                    bool scrolled = false) {
    std::vector<const QWidget*> children;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(top) &&
            !w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            children.push_back(w);
        }
    }
    for (const QWidget* w : children) {
        for (const std::string& cut : CutTexts(w)) {
            faults.push_back("cut: " + cut);
        }
        const QRect covered = Covered(w);
        if (!scrolled && !covered.isEmpty()) {
            const QRect inTop(parent->mapTo(top, covered.topLeft()), covered.size());
            if (!top->rect().contains(inTop)) {
                faults.push_back("past the edge: " + Name(w) + " at " + Where(inTop) + " in " +
                                 Where(top->rect()));
            }
        }
        // What a scroll area holds may reach past it: it scrolls.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
        Inspect(top, w, faults, scrolled || (area && w == area->viewport()));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            const QWidget* a = children[i];
            const QWidget* b = children[j];
            const QRect ca = Covered(a), cb = Covered(b);
            if (ca.isEmpty() || cb.isEmpty() || !ca.intersects(cb)) {
                continue;
            }
            // A group box frames the controls inside it.
            if ((qobject_cast<const QGroupBox*>(a) && ca.contains(cb)) ||
                (qobject_cast<const QGroupBox*>(b) && cb.contains(ca))) {
                continue;
            }
            faults.push_back("overlap: " + Name(a) + " at " + Where(ca) + " and " + Name(b) +
                             " at " + Where(cb));
        }
    }
}

inline std::vector<std::string> Faults(const QWidget* top) {
    std::vector<std::string> faults;
    for (const std::string& cut : CutTexts(top)) {
        faults.push_back("cut: " + cut);
    }
    Inspect(top, top, faults);
    return faults;
}

}  // namespace layout_checks
