#pragma once

// Room for the texts of a dialog made from a template: where a control's text
// needs more than the template gives it, the control grows, the controls
// beside and below it move as far, and the window grows with them. Where every
// text fits, nothing moves.

#include <QRect>
#include <QSize>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace platform {

// A control as the template placed it, with the size its text needs there
// (at least the size it has) and whether it frames the controls inside it.
struct PlacedControl {
    QRect rect;
    QSize needs;
    bool frame = false;
    int kind = 0;              // controls of one kind, one above the other and alike, form a column
    std::optional<QRect> ink;  // where in a label it draws; none for other controls: all of it
};

struct Room {
    std::vector<QRect> rects;  // in the order given
    QSize client;
};

// The rule itself, on rectangles: each control takes the size it needs; a
// control that starts and ends further right than one it shares a band with
// keeps its distance from that one's right edge once that one moves or grows,
// clearing it where the template had them overlap (and so downwards), while
// a control at most a twentieth too narrow only pushes what it reaches; where
// the template lays a control over the top of the one below, the first's text
// keeps clear of what the second draws, though its own box has room for it; a
// frame keeps its controls inside, with the margins they had; the controls of
// a column move and grow together; the window keeps its margin beyond the
// furthest control.
Room MakeRoom(std::span<const PlacedControl> controls, QSize client);

// The size `control`'s text needs, drawn as the control draws it, where it is
// now: its own size where the text fits.
QSize TextNeeds(const QWidget* control);

// Lays the dialog's controls out for their texts, then, in a right-to-left
// window, mirrors them. Returns the client size the window needs.
QSize LayOutControls(std::span<QWidget* const> controls, QSize client, bool rightToLeft);

}  // namespace platform
