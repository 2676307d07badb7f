#pragma once

// Private to the layer: a picture at one of the device depths.

#include <QImage>

namespace platform::detail {

// The image in the format that stands for `bitsPerPixel` bits: 1, 4 and 8 as
// Indexed8 with at most 2, 16 or 256 colours, 16 as RGB555, 24 as BGR888
// (blue, green, red in memory) and 32 as RGB32. Returns the image itself,
// without a copy, when it already has that form. Colours are kept exactly
// when they fit; otherwise 8 bits use Qt's palette, 4 bits the 16 standard
// colours and 1 bit black and white.
QImage ImageAtDepth(const QImage& image, int bitsPerPixel);

// The device depth of an image format: 1, 8, 16, 24 or 32 (0 for none).
int NaturalDepth(const QImage& image);

}  // namespace platform::detail
