#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {
bool g_open = false;
Hwnd g_owner;

// The last bitmap we put there or read, so that reading back the picture we
// hold hands out the same handle without converting anything.
HBitmap& LastBitmap() {
    static HBitmap bitmap;
    return bitmap;
}
qint64 g_lastKey = 0;
}  // namespace

bool OpenClipboard(Hwnd owner) {
    if (g_open || !qApp) {
        return false;
    }
    g_open = true;
    g_owner = owner;
    return true;
}

bool CloseClipboard() {
    if (!g_open) {
        return false;
    }
    g_open = false;
    g_owner = Hwnd();
    return true;
}

bool EmptyClipboard() {
    if (!g_open) {
        return false;
    }
    QGuiApplication::clipboard()->clear();
    LastBitmap() = HBitmap();
    g_lastKey = 0;
    return true;
}

HBitmap GetClipboardData(UINT format) {
    if (!g_open || format != CF_BITMAP) {
        return {};
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) {
        return {};
    }
    QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
        return {};
    }
    if (LastBitmap() && image.cacheKey() == g_lastKey) {
        return LastBitmap();
    }
    LastBitmap() = HBitmap::FromImage(image);
    g_lastKey = image.cacheKey();
    return LastBitmap();
}

bool SetClipboardData(UINT format, const HBitmap& bitmap) {
    if (!g_open || format != CF_BITMAP || !bitmap) {
        return false;
    }
    QGuiApplication::clipboard()->setImage(bitmap.Image());
    LastBitmap() = bitmap;
    g_lastKey = bitmap.Image().cacheKey();
    return true;
}

}  // namespace platform
