#include "Choices.h"

#include <QSettings>
#include <QStringList>
#include <cstdio>

#include "Cameras.h"
#include "Log.h"

namespace platform::videocap {

namespace {

std::string g_file;
bool g_read = false;  // the file named last has been read

// One INI group per camera; the key itself is kept inside it.
QString Group(const std::string& camera) {
    QString name = "camera-";
    for (char c : camera) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        name += plain ? QChar(c) : QChar('_');
    }
    return name;
}

std::optional<int> ToInt(const QVariant& v) {
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok, 0);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::string ModeText(const VideoMode& mode) {
    return FourccText(mode.fourcc) + " " + std::to_string(mode.width) + "x" +
           std::to_string(mode.height) + " " + std::to_string(mode.rate.num) + "/" +
           std::to_string(mode.rate.den);
}

std::optional<VideoMode> ParseMode(const std::string& text) {
    char code[5] = {};
    int w = 0, h = 0, num = 0, den = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4c %dx%d %d/%d %c", code, &w, &h, &num, &den, &tail) != 5 ||
        w <= 0 || h <= 0 || num < 0 || den <= 0) {
        return std::nullopt;
    }
    return VideoMode{Fourcc(code[0], code[1], code[2], code[3]), w, h, {num, den}};
}

Choices::Choices(const std::string& file) {
    if (file.empty()) {
        return;
    }
    settings_ = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) {
        qCDebug(lcVideocap) << "the choices in" << file.c_str()
                            << "could not be read whole; what could not is left at defaults";
    }
}

Choices::~Choices() = default;

void Choices::Save() {
    settings_->sync();
    if (settings_->status() == QSettings::AccessError) {
        qCDebug(lcVideocap) << "choices not kept:" << settings_->fileName() << "cannot be written";
    }
}

std::string Choices::Camera() const {
    return settings_ ? settings_->value("camera").toString().toStdString() : std::string();
}

void Choices::SetCamera(const std::string& key) {
    if (settings_) {
        settings_->setValue("camera", QString::fromStdString(key));
        Save();
    }
}

std::optional<VideoMode> Choices::Mode(const std::string& camera) const {
    if (!settings_) {
        return std::nullopt;
    }
    const QVariant v = settings_->value(Group(camera) + "/mode");
    if (!v.isValid()) {
        return std::nullopt;
    }
    std::optional<VideoMode> mode = ParseMode(v.toString().toStdString());
    if (!mode) {
        qCDebug(lcVideocap) << "a kept mode does not read:" << v.toString();
    }
    return mode;
}

void Choices::SetMode(const std::string& camera, const VideoMode& mode) {
    if (settings_) {
        settings_->setValue(Group(camera) + "/name", QString::fromStdString(camera));
        settings_->setValue(Group(camera) + "/mode", QString::fromStdString(ModeText(mode)));
        Save();
    }
}

std::optional<int> Choices::CopyDepth(const std::string& camera) const {
    return settings_ ? ToInt(settings_->value(Group(camera) + "/depth")) : std::nullopt;
}

void Choices::SetCopyDepth(const std::string& camera, int bitsPerPixel) {
    if (settings_) {
        settings_->setValue(Group(camera) + "/name", QString::fromStdString(camera));
        settings_->setValue(Group(camera) + "/depth", bitsPerPixel);
        Save();
    }
}

std::map<std::uint32_t, int> Choices::Controls(const std::string& camera) const {
    std::map<std::uint32_t, int> values;
    if (!settings_) {
        return values;
    }
    settings_->beginGroup(Group(camera) + "/controls");
    for (const QString& key : settings_->childKeys()) {
        bool ok = false;
        const std::uint32_t id = key.toUInt(&ok, 16);
        const std::optional<int> value = ToInt(settings_->value(key));
        if (ok && value) {
            values[id] = *value;
        } else {
            qCDebug(lcVideocap) << "a kept setting does not read:" << key;
        }
    }
    settings_->endGroup();
    return values;
}

void Choices::SetControl(const std::string& camera, std::uint32_t id, int value) {
    if (settings_) {
        settings_->setValue(Group(camera) + "/name", QString::fromStdString(camera));
        settings_->setValue(Group(camera) + "/controls/" + QString::number(id, 16), value);
        Save();
    }
}

void Choices::ForgetControls(const std::string& camera) {
    if (settings_) {
        settings_->remove(Group(camera) + "/controls");
        Save();
    }
}

void KeepChoicesIn(const std::string& file) {
    g_file = file;
    g_read = false;
}

Choices& RememberedChoices() {
    static std::unique_ptr<Choices> choices;
    if (!choices || !g_read) {
        g_read = true;
        choices = std::make_unique<Choices>(g_file);
    }
    return *choices;
}

}  // namespace platform::videocap
