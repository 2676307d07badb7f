/*
 * Looks up dialogs, strings, pictures and icons by id in one table that SetResources points to and
 * that is used in place, not copied. Strings are translated at each load, while a dialog template
 * is translated whole once per language generation and then kept. A watch on the application
 * raises the generation when the language changes, so the next lookup builds a fresh template.
 * Without a table, every lookup comes back empty or null.
 */
#include "Resources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPointer>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/language/Translate.h"

namespace platform {

namespace {
const ResourceTable* g_resources = nullptr;

template <class T>
const T* FindById(std::span<const T> items, UINT id) {
    // A linear search: with duplicate ids the first entry wins. The result points into the table
    // itself.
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

std::string Translated(std::string_view text) {
    return TranslateText(g_resources ? g_resources->translationContext : std::string_view(), text);
}

// A template whose texts are in the language of the catalogues installed when
// it was made; the texts it points at are its own.
struct TranslatedTemplate {
    DialogTemplate dialog;
    std::vector<ControlTemplate> controls;
    // A deque, because growing it at the end leaves earlier strings where they are; in a vector
    // they could move and break the views held by the dialog and its controls.
    std::deque<std::string> texts;

    explicit TranslatedTemplate(const DialogTemplate& source) : dialog(source) {
        dialog.caption = Keep(source.caption);
        controls.assign(source.controls.begin(), source.controls.end());
        for (ControlTemplate& c : controls) {
            c.text = Keep(c.text);
        }
        // The span now refers to this object's own vector, so a copied TranslatedTemplate would
        // still point into the one it was copied from.
        dialog.controls = controls;
    }
    std::string_view Keep(std::string_view text) { return texts.emplace_back(Translated(text)); }
};

// Tells each change of language; a child of the application, it goes with it.
class LanguageWatch : public QObject {
public:
    LanguageWatch(QCoreApplication* app, int* generation) : QObject(app), generation_(generation) {
        app->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        // A filter on the application sees the events of its other objects too; without the
        // comparison, each widget's own LanguageChange would raise the generation again.
        if (event->type() == QEvent::LanguageChange && object == parent()) {
            ++*generation_;
        }
        return false;
    }

private:
    int* generation_;
};

// Each change of language makes the templates anew; the ones made before stay
// for the dialogs already built from them.
struct Translations {
    QPointer<LanguageWatch> watch;
    int generation = 0;
    std::map<std::pair<const DialogTemplate*, int>, std::unique_ptr<TranslatedTemplate>> made;

    const DialogTemplate* Of(const DialogTemplate& source) {
        // The watch dies with its application and the QPointer turns null. A later application
        // gets a new watch and a new generation, since changes in between went unseen. Example:
        // the first call goes from 0 to 1, a language change to 2, and the same source is then
        // translated anew.
        if (QCoreApplication* app = QCoreApplication::instance(); app && !watch) {
            watch = new LanguageWatch(app, &generation);
            ++generation;
        }
        auto& t = made[{&source, generation}];
        if (!t) {
            t = std::make_unique<TranslatedTemplate>(source);
        }
        return &t->dialog;
    }
};

Translations& TemplateTranslations() {
    static Translations translations;
    return translations;
}
}  // namespace

void SetResources(const ResourceTable* table) {
    g_resources = table;
}
const ResourceTable* GetResources() {
    return g_resources;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    const DialogTemplate* t = g_resources ? FindById(g_resources->dialogs, id) : nullptr;
    return t ? TemplateTranslations().Of(*t) : nullptr;
}

std::string LoadString(UINT id) {
    const StringResource* s = g_resources ? FindById(g_resources->strings, id) : nullptr;
    return s ? Translated(s->text) : std::string();
}

HBitmap LoadBitmap(UINT id) {
    const ImageResource* r = g_resources ? FindById(g_resources->bitmaps, id) : nullptr;
    // Only the first file counts for a bitmap.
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
        // A file that fails to load is skipped; the icon is none only if all fail.
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon.isNull() ? HIcon() : HIcon(icon);
}

}  // namespace platform
