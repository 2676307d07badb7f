#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// The description of a bitmap, as GetObject fills it.
struct BITMAP {
    std::int32_t bmType = 0;
    std::int32_t bmWidth = 0;
    std::int32_t bmHeight = 0;
    std::int32_t bmWidthBytes = 0;
    std::uint16_t bmPlanes = 0;
    std::uint16_t bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// A handle to a device bitmap: an immutable picture of 1, 4, 8, 16, 24 or 32 bits
// per pixel. Handles share the picture; it lives as long as any handle to it, so a
// handle never dangles, whoever else lets go of the picture (the clipboard, say).
class HBitmap {
public:
    HBitmap() = default;

    // A bitmap of the image's depth: Mono -> 1, Indexed8 -> 8, RGB16 and RGB555
    // -> 16, RGB888 and BGR888 -> 24, RGB32 and ARGB32 -> 32; other formats
    // become 32. A nonzero `bitsPerPixel` (1, 4, 8, 16, 24 or 32) asks for that
    // depth instead: the picture is converted once (4 bits is an Indexed8
    // image of at most 16 colours). None for a null image or another depth.
    // `reduced` is the same picture made smaller beforehand (StretchedImage,
    // Stretch.h), which a stretch to its size draws one to one; it is kept only
    // with an RGB32 image taken as it is, and only when it is an RGB32 image
    // no larger than the picture.
    static HBitmap FromImage(QImage image, int bitsPerPixel = 0, QImage reduced = QImage());

    // A 32-bit bitmap of `size` whose pixels are made when something first
    // reads them (Image): `pixels` runs then, once, on the reader's thread,
    // and should give an RGB32 picture of that size (a black one stands in
    // for anything else). What only asks for the bitmap's size, or draws it
    // at the size of `reduced` (kept as FromImage keeps it), reads nothing.
    static HBitmap Deferred(QSize size, std::function<QImage()> pixels, QImage reduced = QImage());

    explicit operator bool() const { return d_ != nullptr; }
    // The picture; a null image for the none handle; never to be changed.
    // A deferred bitmap's pixels are made now, if they were not yet.
    const QImage& Image() const;
    QSize Size() const;             // without reading the pixels; empty for the none handle
    bool Opaque() const;            // no alpha channel, without reading the pixels
    int BitsPerPixel() const;       // 0 for the none handle
    const QImage& Reduced() const;  // the smaller copy kept with it, or a null image

    friend bool operator==(const HBitmap& a, const HBitmap& b) { return a.d_ == b.d_; }

private:
    struct Data;
    std::shared_ptr<const Data> d_;
};

// Fills *out with the bitmap's description. Returns the number of bytes written,
// 0 when the handle is none or size is smaller than the record. bmWidthBytes is
// the device row: width x depth in bits, taken up to whole 16-bit words, as
// device bitmaps count it. bmPlanes is 1; bmBits is null, as for any device bitmap.
int GetObject(const HBitmap& bitmap, int size, BITMAP* out);

// A bitmap object: holds (or borrows) one bitmap handle. Detaching lets go of
// it without deleting anything; a bitmap belongs to whoever made it.
class Bitmap {
public:
    Bitmap() = default;
    bool Attach(HBitmap handle);  // false if it already holds one, or for none
    HBitmap Detach();
    HBitmap GetSafeHandle() const { return handle_; }
    int GetBitmap(BITMAP* out) const { return GetObject(handle_, sizeof(BITMAP), out); }

private:
    HBitmap handle_;
};

}  // namespace platform
