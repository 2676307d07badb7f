#pragma once

// The platform windows behind window objects (private to the layer).

#include <QBasicTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "Message.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Icon.h"

namespace platform {

class DirectSurface;
class Window;

// A registered window class: what windows made with it look like.
struct WindowClass {
    UINT style;
    Qt::CursorShape cursor;
    std::optional<ColorRef> background;  // none: not erased before painting
    HIcon icon;
};

// The widget of a window made by the layer. It turns paint, timer, close and
// key events into messages for its window object.
class WindowHost : public QWidget {
public:
    WindowHost(Window* owner, QWidget* parent, Qt::WindowFlags flags);
    ~WindowHost() override;
    Window* Owner() const { return owner_; }
    // The window object let go of this widget, which only waits to be freed.
    void Orphan() { owner_ = nullptr; }
    // The widget a window paints on: an overlay above the children, so that,
    // like a window that does not clip its children, the picture may cover them.
    QWidget* PaintTarget() const;
    void EnableOverlay();
    void PaintThrough(QWidget* target, QPaintEvent* event);
    // Paints `area` now. A repaint that does not erase draws over what the
    // window shows: where the window's own painting covered the area opaque
    // the last time, the children beneath are not drawn again. Should it not
    // cover the area this time, the area is composed anew.
    void RepaintNow(const QRegion& area, bool erase);
    // Has the window paint what it left invalid once the queue is empty
    // (its PaintLater), or no longer.
    void PaintSoon(bool soon = true);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Cover;
    void KeepOwnedInFront();
    // Paints the rectangle with an opaque surface above everything beneath;
    // true when the window's painting covered it.
    bool PaintOver(const QRect& rect);
    // The same, put straight on the screen where the platform lets it; none
    // where it does not, and then the repaint goes through Qt.
    std::optional<bool> PaintDirect(const QRect& rect);
    // The queue is empty: the window paints what it left invalid.
    void PaintSoonDue();

    Window* owner_;
    QWidget* overlay_ = nullptr;
    QWidget* cover_ = nullptr;  // made on the first repaint that paints over
    bool coverPaints_ = false;  // while PaintOver runs
    QRegion opaque_;            // what the window's last paints covered opaque
    std::unique_ptr<DirectSurface> direct_;
    std::optional<std::pair<WId, qreal>> directAsked_;  // the window and scale it was opened for
    QRegion stale_;                                     // put on the screen past Qt's backing store
    QBasicTimer paintSoon_;
};

// While the hook filters an input event for a top-level widget, Qt goes on
// using that widget's platform window after the filter returns; a window
// destroyed meanwhile is freed once the event is through.
class InputDelivery {
public:
    explicit InputDelivery(QWidget* topLevel);
    ~InputDelivery();
    InputDelivery(const InputDelivery&) = delete;
    InputDelivery& operator=(const InputDelivery&) = delete;
    static bool IsReceiving(const QWidget* topLevel);

private:
    QWidget* previous_;
};

// The window object of a widget made by the layer (its own or an ancestor's).
Window* WindowOfWidget(const QWidget* widget);
// The window object whose platform window is exactly this widget, or null.
Window* WindowOfWidgetExact(const QWidget* widget);

}  // namespace platform
