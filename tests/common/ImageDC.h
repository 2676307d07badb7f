#pragma once

#include <QPainter>

#include "platform/graphics/Gdi.h"

// A context drawing with a painter (on an image, say), as a window's context
// draws on its window.
struct ImageDC : platform::DC {
    explicit ImageDC(QPainter* painter) { BindWindow(painter); }
};
