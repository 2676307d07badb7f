#pragma once

// The paint request a window host serves while its window answers WM_PAINT,
// so that a PaintDC can draw on it (private to the layer).

#include <QPoint>
#include <QRect>
#include <QRegion>

class QPaintDevice;
class QWidget;

namespace platform {

class Window;

struct PaintRequest {
    Window* window = nullptr;
    QWidget* widget = nullptr;       // whose font and colours painting starts with
    QPaintDevice* target = nullptr;  // the widget itself, or an image put on the screen
    QPoint origin;                   // where the target lies in the window
    QRect rect;                      // in the window's client coordinates
    QRegion covered;                 // what the window drew opaque, whole
};

// The request being served; an empty one outside WM_PAINT.
PaintRequest& CurrentPaint();

}  // namespace platform
