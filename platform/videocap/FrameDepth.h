#pragma once

#include <QImage>

namespace platform::videocap {

// The frame as a picture of `bitsPerPixel` bits: 32 as it is, 24 and 16 bits
// colour, 8 bits grey (an indexed grey scale), 1 bit black and white.
QImage FrameAtDepth(const QImage& frame, int bitsPerPixel);

}  // namespace platform::videocap
