#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace platform {

namespace {

bool g_open = false;
Hwnd g_owner;

// What the clipboard holds, as a bitmap (or none), for as long as nobody
// changes it: reading another program's picture can take long, and decoding a
// large one every tick would, so it is read once per change. Reading back the
// picture we put there hands out the same handle without converting anything.
struct Cache {
    HBitmap bitmap;
    qint64 key = 0;
    bool valid = false;
    QPointer<QClipboard> watched;
};
Cache g_cache;

void Watch() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (g_cache.watched == clipboard) {
        return;
    }
    g_cache = Cache{};
    g_cache.watched = clipboard;
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [] { g_cache.valid = false; });
}

HBitmap ReadBitmap() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) {
        return {};
    }
    QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull()) {
        return {};
    }
    if (g_cache.bitmap && image.cacheKey() == g_cache.key) {
        return g_cache.bitmap;
    }
    g_cache.key = image.cacheKey();
    return HBitmap::FromImage(std::move(image));
}

}  // namespace

bool OpenClipboard(Hwnd owner) {
    if (g_open || !qApp) {
        return false;
    }
    Watch();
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
    g_cache.bitmap = HBitmap();
    g_cache.key = 0;
    g_cache.valid = true;
    return true;
}

HBitmap GetClipboardData(UINT format) {
    if (!g_open || format != CF_BITMAP) {
        return {};
    }
    if (!g_cache.valid) {
        g_cache.bitmap = ReadBitmap();
        g_cache.valid = true;
    }
    return g_cache.bitmap;
}

bool SetClipboardData(UINT format, const HBitmap& bitmap) {
    if (!g_open || format != CF_BITMAP || !bitmap) {
        return false;
    }
    QGuiApplication::clipboard()->setImage(bitmap.Image());
    g_cache.bitmap = bitmap;
    g_cache.key = bitmap.Image().cacheKey();
    g_cache.valid = true;
    return true;
}

}  // namespace platform
