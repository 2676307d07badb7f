/*
 * Computes a picture from its coordinates alone, so equal arguments give equal images: indexed up
 * to 8 bits, direct colour above.
 */
#pragma once

#include <QImage>
#include <QList>

// A bitmap of the given depth whose neighbouring pixels differ: 1, 4 and 8
// bits use all their colours, the others a spread of colours.
inline QImage TestPicture(int bpp, int width, int height) {
    if (bpp <= 8) {
        // 1, 4 and 8 bits give 2, 16 and 256 colours; the image stays Indexed8 and only the
        // table's length differs.
        const int colours = 1 << bpp;
        QImage image(width, height, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i) {
            table.append(qRgb((i * 97 + 13) % 256, (i * 31 + 200) % 256, (i * 53 + 7) % 256));
        }
        image.setColorTable(table);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Both factors are odd, so a step along x or y changes the index even with two
                // colours: (1,0) gives 7 % 2 = 1, (1,1) gives 20 % 2 = 0.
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
