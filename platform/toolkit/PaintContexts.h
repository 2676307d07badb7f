#pragma once

// The contexts that paint a window.

#include <memory>

#include "platform/graphics/Gdi.h"
#include "platform/graphics/Geometry.h"

class QPainter;

namespace platform {

class Window;

// A context that paints a window during WM_PAINT (BeginPaint .. EndPaint).
// Outside a paint request it draws nothing.
class PaintDC : public DC {
public:
    explicit PaintDC(Window* window);
    ~PaintDC() override;
    const Rect& PaintRect() const { return paint_; }

protected:
    void DrewOpaque(const Rect& rect) override;

private:
    std::unique_ptr<QPainter> painter_;
    Rect paint_;
};

// A temporary context of a window, to make memory contexts compatible with it.
class ClientDC : public DC {
public:
    explicit ClientDC(Window* window);
};

}  // namespace platform
