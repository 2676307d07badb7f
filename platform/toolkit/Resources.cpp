/*
 * Looks up resources by id in the one installed table. Only its address is kept, so the table must
 * outlive the lookups. With no table or no matching id, a lookup gives null or an empty value.
 */
#include "Resources.h"

#include <QImage>

namespace platform {

namespace {
const ResourceTable* g_resources = nullptr;

template <class T>
const T* FindById(std::span<const T> items, UINT id) {
    // A linear search: of several entries with the same id, the first wins.
    for (const T& item : items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
}  // namespace

void SetResources(const ResourceTable* table) {
    g_resources = table;
}
const ResourceTable* GetResources() {
    return g_resources;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    return g_resources ? FindById(g_resources->dialogs, id) : nullptr;
}

std::string LoadString(UINT id) {
    const StringResource* s = g_resources ? FindById(g_resources->strings, id) : nullptr;
    return s ? std::string(s->text) : std::string();
}

HBitmap LoadBitmap(UINT id) {
    const ImageResource* r = g_resources ? FindById(g_resources->bitmaps, id) : nullptr;
    // A bitmap uses only the first of its files; icons use them all.
    if (!r || r->files.empty()) {
        return {};
    }
    QImage image(ToQString(r->files.front()));
    if (image.isNull()) {
        return {};
    }
    // A picture keeps its depth: palette pictures stay indexed, the rest are 24-bit.
    if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono) {
        image = image.convertToFormat(QImage::Format_RGB888);
    }
    return HBitmap::FromImage(std::move(image));
}

HIcon LoadIcon(UINT id) {
    const ImageResource* r = g_resources ? FindById(g_resources->icons, id) : nullptr;
    if (!r) {
        return {};
    }
    QIcon icon;
    for (std::string_view file : r->files) {
        QImage image(ToQString(file));
        // A file that does not load is skipped, so the icon comes out empty only when none of its
        // files gives a picture.
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon.isNull() ? HIcon() : HIcon(icon);
}

}  // namespace platform
