#include "Room.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// Edges exclusive on the right and at the bottom.
struct Edges {
    int left, top, right, bottom;
    explicit Edges(const QRect& r)
        : left(r.x()), top(r.y()), right(r.x() + r.width()), bottom(r.y() + r.height()) {}
    bool operator==(const Edges&) const = default;
};

bool Overlap(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

bool Holds(const Edges& outer, const Edges& inner) {
    return outer != inner && outer.left <= inner.left && outer.top <= inner.top &&
           inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// The template's rounding puts the controls of one column up to a dialog unit
// or two apart.
constexpr int kColumnSlack = 3;

bool OneColumn(const PlacedControl& a, const PlacedControl& b) {
    const Edges ea(a.rect), eb(b.rect);
    return a.kind != 0 && a.kind == b.kind && std::abs(ea.left - eb.left) <= kColumnSlack &&
           std::abs(a.rect.width() - b.rect.width()) <= kColumnSlack &&
           !Overlap(ea.top, ea.bottom, eb.top, eb.bottom);
}

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

struct Relations {
    Pairs beside;  // (i, j): j to the right of i, in a band they share
    Pairs below;   // (i, j): j below i, in a column they share
    Pairs inside;  // (frame, control within it)
    Pairs column;  // (i, j): one column
};

Relations RelationsOf(std::span<const PlacedControl> controls) {
    Relations r;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = 0; j < controls.size(); ++j) {
            if (i == j) {
                continue;
            }
            const Edges a(controls[i].rect), b(controls[j].rect);
            if (controls[i].frame && Holds(a, b)) {
                r.inside.emplace_back(i, j);
                continue;
            }
            if (controls[j].frame && Holds(b, a)) {
                continue;
            }
            // Starting and ending further along, in a band both take up: also
            // where the template has the two overlap a little.
            if (a.left < b.left && a.right < b.right && Overlap(a.top, a.bottom, b.top, b.bottom)) {
                r.beside.emplace_back(i, j);
            }
            if (a.top < b.top && a.bottom < b.bottom && Overlap(a.left, a.right, b.left, b.right)) {
                r.below.emplace_back(i, j);
            }
            if (OneColumn(controls[i], controls[j])) {
                r.column.emplace_back(i, j);
            }
        }
    }
    return r;
}

// Where a control draws, in the template: its text, or all of it.
QRect InkOf(const PlacedControl& c) {
    return c.ink ? c.ink->translated(c.rect.topLeft()) : c.rect;
}

// How far the text of control i reaches below the top of what control j
// draws, in the template; 0 unless the two boxes overlap there.
int InkReach(std::span<const PlacedControl> controls, std::size_t i, std::size_t j) {
    if (!controls[i].ink) {
        return 0;
    }
    const QRect a = InkOf(controls[i]), b = InkOf(controls[j]);
    if (Edges(controls[i].rect).bottom <= controls[j].rect.y() || a.isEmpty() || b.isEmpty()) {
        return 0;
    }
    return std::max(0, Edges(a).bottom - b.y());
}

// How far control i reaches over control j along one axis, in the template.
int Reach(std::span<const PlacedControl> controls, std::size_t i, std::size_t j,
          int (QRect::*start)() const, int (QRect::*length)() const) {
    const QRect& a = controls[i].rect;
    const QRect& b = controls[j].rect;
    return std::max(0, (a.*start)() + (a.*length)() - (b.*start)());
}

}  // namespace

Room MakeRoom(std::span<const PlacedControl> controls, QSize client) {
    const std::size_t n = controls.size();
    // How far each control moves and grows.
    std::vector<int> dx(n), dy(n), dw(n), dh(n);
    for (std::size_t i = 0; i < n; ++i) {
        dw[i] = std::max(0, controls[i].needs.width() - controls[i].rect.width());
        dh[i] = std::max(0, controls[i].needs.height() - controls[i].rect.height());
    }
    const Relations r = RelationsOf(controls);
    // Every bound only ever rises; the relations run one way, so a pass per
    // control settles them all.
    bool changed = true;
    for (std::size_t pass = 0; changed && pass <= n + 1; ++pass) {
        changed = false;
        const auto raise = [&](int& value, int atLeast) {
            if (atLeast > value) {
                value = atLeast;
                changed = true;
            }
        };
        // Controls that overlapped in the template part once one of them moves
        // or grows: the text that grows may fill what it left empty before.
        // A control at most a twentieth too narrow (a substitute font a little
        // wider than the one the template was drawn for) takes that from the
        // room beside it, and pushes only what it would reach.
        for (auto [i, j] : r.beside) {
            if (dx[i] + dw[i] > 0) {
                const int overlap = Reach(controls, i, j, &QRect::x, &QRect::width);
                const int gap = controls[j].rect.x() - Edges(controls[i].rect).right;
                const bool slight = dw[i] <= controls[i].rect.width() / 20;
                raise(dx[j], dx[i] + (slight ? std::max(0, dw[i] - gap) : dw[i] + overlap));
            }
        }
        for (auto [i, j] : r.below) {
            if (dy[i] + dh[i] > 0) {
                raise(dy[j], dy[i] + dh[i] + Reach(controls, i, j, &QRect::y, &QRect::height));
            }
            // A longer text may fill the part of its box the template laid
            // over the control below.
            if (const int reach = InkReach(controls, i, j); reach > 0) {
                raise(dy[j], dy[i] + reach);
            }
        }
        for (auto [f, c] : r.inside) {
            raise(dx[c], dx[f]);
            raise(dy[c], dy[f]);
            raise(dw[f], dx[c] + dw[c] - dx[f]);
            raise(dh[f], dy[c] + dh[c] - dy[f]);
        }
        for (auto [i, j] : r.column) {
            raise(dx[j], dx[i]);
            raise(dw[j], dw[i]);
        }
    }

    Room room{{}, client};
    int furthestBefore = 0, furthestAfter = 0, lowestBefore = 0, lowestAfter = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const QRect& was = controls[i].rect;
        const QRect now(was.x() + dx[i], was.y() + dy[i], was.width() + dw[i],
                        was.height() + dh[i]);
        room.rects.push_back(now);
        furthestBefore = std::max(furthestBefore, Edges(was).right);
        furthestAfter = std::max(furthestAfter, Edges(now).right);
        lowestBefore = std::max(lowestBefore, Edges(was).bottom);
        lowestAfter = std::max(lowestAfter, Edges(now).bottom);
    }
    room.client +=
        QSize(std::max(0, furthestAfter - furthestBefore), std::max(0, lowestAfter - lowestBefore));
    return room;
}

namespace {

constexpr int kTall = 1 << 20;

// The size a text of `needs` takes in a control of `size` that offers it
// `offered`.
QSize Grown(QSize size, QSize offered, QSize needs) {
    return size + QSize(std::max(0, needs.width() - offered.width()),
                        std::max(0, needs.height() - offered.height()));
}

// A line of one sign over and over ("-----") is a rule across the control,
// drawn to its width whatever its length.
bool IsRuleLine(const QString& text) {
    return text.size() > 1 && !text[0].isLetterOrNumber() && text.count(text[0]) == text.size();
}

int TextFlags(const QLabel* label) {
    return (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine) |
           (label->buddy() ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

// The lines of `text` laid out in `within`, the last one only the font's
// height: its box reaches a pixel below it, where no letter draws.
QRect Lines(const QFontMetrics& metrics, const QRect& within, int flags, const QString& text) {
    QRect lines = metrics.boundingRect(within, flags, text);
    const int lastLineOver =
        std::max(0, metrics.boundingRect(within, flags, "X").height() - metrics.height());
    lines.setHeight(lines.height() - lastLineOver);
    return lines;
}

// A line needs its width and the font's height; wrapped lines the height they
// take at the label's width.
QSize LabelNeeds(const QLabel* label) {
    const QString& text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull() || IsRuleLine(text)) {
        return label->size();
    }
    const QRect offered = label->contentsRect();
    const QRect lines =
        Lines(label->fontMetrics(), QRect(0, 0, offered.width(), kTall), TextFlags(label), text);
    return Grown(label->size(), offered.size(), lines.size());
}

// Where a label draws now, in the label, as QLabel lays it out: its picture
// or its text, aligned in its contents; nothing for no text or a rule (a line
// across it, which keeps to its own box).
QRect LabelInk(const QLabel* label) {
    const QString& text = label->text();
    if (!label->pixmap().isNull()) {
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                   label->pixmap().deviceIndependentSize().toSize(),
                                   label->contentsRect());
    }
    if (text.isEmpty() || IsRuleLine(text)) {
        return {};
    }
    const int aligned = int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
    return Lines(label->fontMetrics(), label->contentsRect(), TextFlags(label) | aligned, text);
}

QSize ButtonNeeds(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect offered = button->style()->subElementRect(contents, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return Grown(button->size(), offered.size(), text);
}

QSize GroupBoxNeeds(const QGroupBox* box) {
    if (box->title().isEmpty()) {
        return box->size();
    }
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.direction = Qt::LeftToRight;  // the margin before the title is then its left
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The same margin after the title as before it.
    const int width = title.x() + title.width() + std::max(0, title.x());
    return QSize(std::max(box->width(), width), box->height());
}

int KindOf(const QWidget* control) {
    if (qobject_cast<const QPushButton*>(control)) {
        return 1;
    }
    if (qobject_cast<const QCheckBox*>(control)) {
        return 2;
    }
    return 0;
}

// A text that starts at the left starts at the right in a mirrored window,
// whatever script its first word is in (a name in Latin letters begins many a
// sentence in Arabic or Hebrew).
void AlignToTheRight(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    if (label && label->pixmap().isNull() && (label->alignment() & Qt::AlignLeft)) {
        label->setAlignment((label->alignment() & Qt::AlignVertical_Mask) | Qt::AlignRight |
                            Qt::AlignAbsolute);
    }
}

}  // namespace

QSize TextNeeds(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return LabelNeeds(label);
    }
    if (auto* push = qobject_cast<const QPushButton*>(control)) {
        return ButtonNeeds(push, QStyle::SE_PushButtonContents);
    }
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        return ButtonNeeds(check, QStyle::SE_CheckBoxContents);
    }
    if (auto* box = qobject_cast<const QGroupBox*>(control)) {
        return GroupBoxNeeds(box);
    }
    return control->size();
}

QSize LayOutControls(std::span<QWidget* const> controls, QSize client, bool rightToLeft) {
    std::vector<PlacedControl> placed;
    placed.reserve(controls.size());
    for (const QWidget* w : controls) {
        const auto* label = qobject_cast<const QLabel*>(w);
        placed.push_back({w->geometry(), TextNeeds(w), qobject_cast<const QGroupBox*>(w) != nullptr,
                          KindOf(w), label ? std::optional(LabelInk(label)) : std::nullopt});
    }
    const Room room = MakeRoom(placed, client);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QRect r = room.rects[i];
        if (rightToLeft) {
            r.moveLeft(room.client.width() - r.x() - r.width());
            AlignToTheRight(controls[i]);
        }
        if (r != controls[i]->geometry()) {
            controls[i]->setGeometry(r);
        }
    }
    return room.client;
}

}  // namespace platform
