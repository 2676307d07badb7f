#pragma once

#include <QImage>
#include <cstring>
#include <string>

#include "TempFolder.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Dib.h"
#include "platform/graphics/Gdi.h"

// A bitmap of the given depth whose neighbouring pixels differ: 1, 4 and 8
// bits use all their colours, the others a spread of colours.
inline QImage TestPicture(int bpp, int width, int height) {
    if (bpp <= 8) {
        const int colours = 1 << bpp;
        QImage image(width, height, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i) {
            table.append(qRgb((i * 97 + 13) % 256, (i * 31 + 200) % 256, (i * 53 + 7) % 256));
        }
        image.setColorTable(table);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, uint((x * 7 + y * 13) % colours));
            }
        }
        return image;
    }
    const QImage::Format format = bpp == 16   ? QImage::Format_RGB555
                                  : bpp == 24 ? QImage::Format_RGB888
                                              : QImage::Format_RGB32;
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x * y * 11 + 5) % 256));
        }
    }
    return image;
}

// The memory context SAVE hands the writer, with the frame selected.
struct FrameContext {
    platform::Bitmap frame;
    platform::DC dc;
    explicit FrameContext(const platform::HBitmap& bitmap) {
        frame.Attach(bitmap);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&frame);
    }
};

// The headers at the front of a .bmp file.
struct BmpHeaders {
    platform::BITMAPFILEHEADER file;
    platform::BITMAPINFOHEADER info;
    explicit BmpHeaders(const std::string& bytes) {
        std::memset(this, 0, sizeof *this);
        if (bytes.size() >= 54) {
            std::memcpy(&file, bytes.data(), 14);
            std::memcpy(&info, bytes.data() + 14, 40);
        }
    }
};
