/*
 * Converts a frame to the requested depth with Qt's own conversions, except that 8 bits are built
 * by hand as a grey palette image.
 */
#include "FrameDepth.h"

#include <cstring>

namespace platform::videocap {

QImage FrameAtDepth(const QImage& frame, int bitsPerPixel) {
    switch (bitsPerPixel) {
        case 24:
            return frame.convertToFormat(QImage::Format_RGB888);
        case 16:
            return frame.convertToFormat(QImage::Format_RGB16);
        case 8: {
            const QImage grey = frame.convertToFormat(QImage::Format_Grayscale8);
            QImage indexed(grey.size(), QImage::Format_Indexed8);
            // Null when the frame is empty or memory ran out; there are no rows to fill then.
            if (indexed.isNull()) {
                return indexed;
            }
            // Entry i is grey level i, so the grey bytes serve as indexes unchanged: 128 shows as
            // (128, 128, 128).
            QList<QRgb> table(256);
            for (int i = 0; i < 256; ++i) {
                table[i] = qRgb(i, i, i);
            }
            indexed.setColorTable(table);
            // Row by row and only the width, as rows may end in padding.
            for (int y = 0; y < grey.height(); ++y) {
                std::memcpy(indexed.scanLine(y), grey.constScanLine(y), std::size_t(grey.width()));
            }
            return indexed;
        }
        case 1:
            return frame.convertToFormat(QImage::Format_Mono);
        // Takes any other depth as 32 bits. A frame already in RGB32 is returned sharing its
        // pixels.
        default:
            return frame.format() == QImage::Format_RGB32
                       ? frame
                       : frame.convertToFormat(QImage::Format_RGB32);
    }
}

}  // namespace platform::videocap
