#include "Catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "Loaded.h"
#include "Log.h"
#include "Translate.h"
#include "WholeCatalogue.h"

namespace platform {

namespace {

// Qt turns its windows right to left when the catalogue of the language says
// so under this context; every catalogue carries the entry.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    //: "RTL" for a language written right to left, "LTR" for the others.
    TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

struct Loaded {
    std::vector<std::unique_ptr<QTranslator>> translators;  // Qt's first, then the program's
    QCoreApplication* installedIn = nullptr;
};

Loaded& Catalogues() {
    static Loaded loaded;
    return loaded;
}

bool IsEnglish(const QString& code) {
    return code == u"C" || code == u"POSIX" || code == u"en" || code.startsWith(u"en_");
}

// The file names a language may have a catalogue under, most exact first:
// "pt_BR" for pt-BR, "zh_CN" for zh-Hans-CN, then the language alone.
QStringList Candidates(const QString& code) {
    QStringList names;
    auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name)) {
            names.append(name);
        }
    };
    add(code);
    const QLocale locale(code);
    if (locale.language() != QLocale::C) {
        const QString language = QLocale::languageToCode(locale.language());
        if (locale.territory() != QLocale::AnyTerritory) {
            add(language + u'_' + QLocale::territoryToCode(locale.territory()));
        }
        add(language);
    }
    for (qsizetype cut = code.lastIndexOf(u'_'); cut > 0; cut = code.lastIndexOf(u'_', cut - 1)) {
        add(code.left(cut));
    }
    return names;
}

// A translator that reads a catalogue kept in memory, once it is found whole.
class Catalogue : public QTranslator {
public:
    explicit Catalogue(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool Load() {
        return IsWholeCatalogue(bytes_) &&
               load(reinterpret_cast<const uchar*>(bytes_.constData()), int(bytes_.size())) &&
               !isEmpty();
    }

private:
    QByteArray bytes_;
};

// The catalogue in the file, or none when it cannot be read or is not whole.
std::unique_ptr<QTranslator> Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    auto catalogue = std::make_unique<Catalogue>(file.readAll());
    if (!catalogue->Load()) {
        return nullptr;
    }
    return catalogue;
}

void Install(Loaded& loaded) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || loaded.installedIn == app) {
        return;
    }
    for (const auto& translator : loaded.translators) {
        QCoreApplication::installTranslator(translator.get());
    }
    loaded.installedIn = app;
    // The catalogues go with the application, while Qt is still whole.
    qAddPostRoutine([] {
        Catalogues().translators.clear();
        Catalogues().installedIn = nullptr;
    });
}

}  // namespace

QString LookUp(const char* context, const char* text) {
    if (QCoreApplication::instance()) {
        return QCoreApplication::translate(context, text);
    }
    const auto& translators = Catalogues().translators;
    for (auto it = translators.rbegin(); it != translators.rend(); ++it) {
        QString translated = (*it)->translate(context, text);
        if (!translated.isNull()) {
            return translated;
        }
    }
    return {};
}

std::vector<std::string> DesktopLanguages() {
    std::vector<std::string> languages;
    for (const QString& code : QLocale::system().uiLanguages()) {
        languages.push_back(code.toStdString());
    }
    return languages;
}

std::string LoadCatalogues(const std::string& name, const std::string& folder,
                           const std::vector<std::string>& languages) {
    Loaded& loaded = Catalogues();
    loaded.translators.clear();  // each leaves the application as it goes
    loaded.installedIn = nullptr;
    const std::vector<std::string> asked = languages.empty() ? DesktopLanguages() : languages;
    const QString base = QString::fromStdString(name) + u'_';
    const QString where = QString::fromStdString(folder);
    for (const std::string& language : asked) {
        const QString code = QString::fromStdString(language).replace(u'-', u'_').trimmed();
        if (code.isEmpty()) {
            continue;
        }
        if (IsEnglish(code)) {
            break;  // the texts as written
        }
        for (const QString& candidate : Candidates(code)) {
            const QString file = QDir(where).filePath(base + candidate + QStringLiteral(".qm"));
            if (!QFileInfo::exists(file)) {
                continue;
            }
            std::unique_ptr<QTranslator> own = Load(file);
            if (!own) {
                qCDebug(lcLanguage)
                    << "the catalogue" << file << "is damaged or empty; it is passed over";
                continue;
            }
            // Qt's own texts in the same language, where Qt has them.
            const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
            if (auto qt = Load(QDir(qtFolder).filePath(QStringLiteral("qtbase_") + candidate +
                                                       QStringLiteral(".qm")))) {
                loaded.translators.push_back(std::move(qt));
            } else {
                qCDebug(lcLanguage) << "Qt has no catalogue for" << candidate << "in" << qtFolder;
            }
            loaded.translators.push_back(std::move(own));
            Install(loaded);
            return candidate.toStdString();
        }
    }
    return {};
}

void InstallCatalogues() {
    Install(Catalogues());
}

}  // namespace platform
