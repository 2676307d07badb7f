#pragma once

// Pictures put straight onto a top-level window on an X11 display, past Qt's
// backing store. For a picture that changes many times a second, composing
// the window and flushing it through the backing store each time costs more
// than the picture itself; here it is one request to the X server, from
// shared memory where the server has it.
//
// Only for a window at scale 1 whose X window is 24-bit true colour in the
// layout of QImage::Format_RGB32 (what X servers give by default); Open()
// returns none otherwise, and on any other platform.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <memory>

class QWidget;

namespace platform {

class DirectSurface {
public:
    // A surface for the widget's window; none where it cannot put pictures.
    static std::unique_ptr<DirectSurface> Open(QWidget* window);
    ~DirectSurface();
    DirectSurface(const DirectSurface&) = delete;
    DirectSurface& operator=(const DirectSurface&) = delete;

    // An image of `size` to paint the next picture into, at `dpi` dots per
    // inch across and down, its content left from before; null if no memory
    // could be had. Waits until the server has read the picture put before,
    // which it has long done at a frame's pace.
    QImage* Canvas(QSize size, QPoint dpi);
    // Puts the canvas onto the window with its top left at `at` (window
    // coordinates), over whatever the window shows there.
    void Put(QPoint at);

    struct Impl;
    explicit DirectSurface(std::unique_ptr<Impl> impl);  // made by Open()

private:
    std::unique_ptr<Impl> d_;
};

}  // namespace platform
