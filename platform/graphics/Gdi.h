#pragma once

// Drawing contexts: a context draws on a target (a window being painted, or a
// bitmap selected into a memory context).

#include <cstdint>
#include <string_view>
#include <utility>

#include "Bitmap.h"
#include "Dib.h"
#include "Geometry.h"
#include "Icon.h"

class QPainter;

namespace platform {

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// How DrawText places its line.
inline constexpr std::uint32_t DT_CENTER = 0x0001;
inline constexpr std::uint32_t DT_VCENTER = 0x0004;
inline constexpr std::uint32_t DT_SINGLELINE = 0x0020;

class DC {
public:
    DC() = default;
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;
    virtual ~DC();

    // A memory context compatible with `other` (or the screen when null).
    bool CreateCompatibleDC(DC* other);
    // Releases a memory context; it lets go of its selected bitmap, which it
    // never owned. False for a window context or an object holding none.
    bool DeleteDC();
    // The context's handle, or null when the object holds no context.
    HDC GetSafeHdc() { return HasContext() ? this : nullptr; }

    // Selects a bitmap object (borrowed) into a memory context; returns the one
    // selected before, or null. Does nothing on other contexts.
    Bitmap* SelectObject(Bitmap* bitmap);
    Bitmap* SelectedBitmap() const { return selected_; }

    // Copies from a memory context's selected bitmap onto this context's
    // painter, stretched with nearest-neighbour sampling; the aspect ratio is
    // whatever the two rectangles make it. Only SRCCOPY is supported.
    bool StretchBlt(int x, int y, int width, int height, DC* source, int sx, int sy,
                    int sourceWidth, int sourceHeight, std::uint32_t rop);
    bool BitBlt(int x, int y, int width, int height, DC* source, int sx, int sy, std::uint32_t rop);
    void FillSolidRect(const Rect& rect, ColorRef color);
    // Text in the context's text colour and its target's font, clipped to
    // `rect`; DT_CENTER, DT_VCENTER and DT_SINGLELINE place it. Returns the
    // height of the text, 0 when nothing was drawn.
    ColorRef SetTextColor(ColorRef color) { return std::exchange(textColor_, color); }
    int DrawText(std::string_view text, const Rect& rect, std::uint32_t format);
    // The height of one line of text in the target's font, 0 without a target.
    int LineHeight() const;
    // Draws the icon's 32 x 32 image with its top-left corner at x, y.
    bool DrawIcon(int x, int y, const HIcon& icon);

    // The painter that draws on this context's target, or null.
    QPainter* Painter() const { return painter_; }

protected:
    bool HasContext() const { return window_ || memory_; }
    // The context has just covered this rectangle with opaque pixels.
    virtual void DrewOpaque(const Rect&) {}
    // A window context: draws with `painter`, or nothing when it is null (a
    // context taken outside a paint request). Null and not a window: released.
    void BindWindow(QPainter* painter) {
        painter_ = painter;
        window_ = painter != nullptr || !memory_;
    }

private:
    QPainter* painter_ = nullptr;
    bool window_ = false;
    bool memory_ = false;
    Bitmap* selected_ = nullptr;
    ColorRef textColor_ = 0;
};

}  // namespace platform
