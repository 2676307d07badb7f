/*
 * Keeps the user's camera choices in an INI file: the camera last picked and, per camera, its
 * mode, copy depth and control values. Getters read an in-memory QSettings and give an empty
 * result where nothing usable is kept. Setters go through Writable(), change that QSettings, then
 * call Save(), which only wakes the Writer thread, so callers never wait for the disk. Callers
 * reach the one shared object through RememberedChoices(), which opens the file named by
 * KeepChoicesIn() on first use.
 */
#include "Choices.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "Cameras.h"
#include "Log.h"

namespace platform::videocap {

namespace {

std::string g_file;
// Cleared by KeepChoicesIn(), which makes the next RememberedChoices() build a new object.
bool g_read = false;  // the file named last has been read

// One INI group per camera; the key itself is kept inside it.
QString Group(const std::string& camera) {
    // Every character outside letters, digits, '-' and '.' becomes '_', above all '/', which
    // QSettings takes as a group separator: "usb/1:2" gives "camera-usb_1_2". The mapping can't be
    // undone, so the setters also store the key under "name".
    QString name = "camera-";
    for (char c : camera) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        name += plain ? QChar(c) : QChar('_');
    }
    return name;
}

// Base 0 lets a hand-edited file use 0x for hexadecimal; a leading 0 means octal, so "010" reads
// as 8. A missing key is an empty string here and gives nullopt.
std::optional<int> ToInt(const QVariant& v) {
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok, 0);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

// The form ParseMode() reads back, for instance "YUY2 640x480 30/1"; change the two together.
std::string ModeText(const VideoMode& mode) {
    return FourccText(mode.fourcc) + " " + std::to_string(mode.width) + "x" +
           std::to_string(mode.height) + " " + std::to_string(mode.rate.num) + "/" +
           std::to_string(mode.rate.den);
}

// "%4c" takes exactly four characters, spaces included, so a code padded with a blank survives.
// The last "%c" is there to catch trailing text: "YUY2 640x480 30/1" fills five fields and is
// accepted, while "YUY2 640x480 30/1 x" fills six and is refused. A rate numerator of 0 is
// allowed, a denominator of 0 isn't.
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

// Writing the file costs as much as reading it (QSettings merges what is on
// disk): it happens on a thread of its own, which writes what has changed
// whenever asked, and once more as the choices go. A QSettings of its own on
// the same file sees the changes made through the other at once.
class Choices::Writer {
public:
    explicit Writer(QString file) : file_(std::move(file)), thread_([this] { Run(); }) {}
    // Blocks until the thread has finished, including a write still asked for.
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // Requests made before the thread gets round to them merge into one write.
    void Ask() {
        {
            const std::lock_guard lock(mutex_);
            asked_ = true;
        }
        wake_.notify_one();
    }

private:
    void Run() {
        QSettings settings(file_, QSettings::IniFormat);
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return asked_ || ending_; });
            // Checked instead of ending_, so that a request pending at the end is still written
            // before the thread leaves on the next round.
            if (!asked_) {
                return;
            }
            // Cleared before the lock is let go: an Ask() that arrives during sync() sets it again
            // and gets a write of its own. Unlocking keeps Ask() from waiting for the disk.
            asked_ = false;
            lock.unlock();
            settings.sync();
            if (settings.status() == QSettings::AccessError) {
                qCDebug(lcVideocap) << "choices not kept:" << file_ << "cannot be written";
            }
            lock.lock();
        }
    }

    const QString file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool asked_ = false;
    bool ending_ = false;
    std::thread thread_;  // last: it starts once the rest is there
};

// With an empty name settings_ stays null: getters return nothing and setters do nothing. A file
// over kLargestFile isn't parsed either, but oversized_ lets the first change replace it.
Choices::Choices(const std::string& file) : file_(file) {
    if (file.empty()) {
        return;
    }
    const QFileInfo info(QString::fromStdString(file));
    if (info.isFile() && info.size() > kLargestFile) {
        qCDebug(lcVideocap) << "the choices in" << file.c_str() << "are not read: the file has"
                            << info.size() << "bytes; defaults apply";
        oversized_ = true;
        return;
    }
    settings_ = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) {
        qCDebug(lcVideocap) << "the choices in" << file.c_str()
                            << "could not be read whole; what could not is left at defaults";
    }
    writer_ = std::make_unique<Writer>(settings_->fileName());
}

// Defined here because Writer is a complete type only in this file.
Choices::~Choices() = default;

// Returns null when choices can't be kept. An oversized file is deleted at the first change, not
// at reading, and the flag is cleared by the attempt: if removal fails, later calls find settings_
// null and drop their changes too.
QSettings* Choices::Writable() {
    if (std::exchange(oversized_, false)) {
        const QString name = QString::fromStdString(file_);
        if (!QFile::remove(name)) {
            qCDebug(lcVideocap) << "choices not kept:" << name << "cannot be replaced";
            return nullptr;
        }
        settings_ = std::make_unique<QSettings>(name, QSettings::IniFormat);
        writer_ = std::make_unique<Writer>(name);
    }
    return settings_.get();
}

// Call only after Writable() returned non-null; writer_ exists whenever settings_ does.
void Choices::Save() {
    writer_->Ask();
}

std::string Choices::Camera() const {
    return settings_ ? settings_->value("camera").toString().toStdString() : std::string();
}

void Choices::SetCamera(const std::string& key) {
    if (Writable()) {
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
    if (Writable()) {
        settings_->setValue(Group(camera) + "/name", QString::fromStdString(camera));
        settings_->setValue(Group(camera) + "/mode", QString::fromStdString(ModeText(mode)));
        Save();
    }
}

std::optional<int> Choices::CopyDepth(const std::string& camera) const {
    return settings_ ? ToInt(settings_->value(Group(camera) + "/depth")) : std::nullopt;
}

void Choices::SetCopyDepth(const std::string& camera, int bitsPerPixel) {
    if (Writable()) {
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
    // Moves the prefix of the shared settings_, so every path must reach endGroup(), or later
    // lookups would resolve inside this group.
    settings_->beginGroup(Group(camera) + "/controls");
    for (const QString& key : settings_->childKeys()) {
        bool ok = false;
        // Ids are kept as bare hexadecimal, as SetControl() writes them: id 255 is the key "ff".
        // An entry that doesn't parse is skipped and the others still count.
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
    if (Writable()) {
        settings_->setValue(Group(camera) + "/name", QString::fromStdString(camera));
        settings_->setValue(Group(camera) + "/controls/" + QString::number(id, 16), value);
        Save();
    }
}

void Choices::ForgetControls(const std::string& camera) {
    if (Writable()) {
        settings_->remove(Group(camera) + "/controls");
        Save();
    }
}

void KeepChoicesIn(const std::string& file) {
    g_file = file;
    g_read = false;
}

// After KeepChoicesIn() the next call replaces the object and destroys the old one, so don't hold
// the returned reference across that.
Choices& RememberedChoices() {
    static std::unique_ptr<Choices> choices;
    if (!choices || !g_read) {
        g_read = true;
        choices = std::make_unique<Choices>(g_file);
    }
    return *choices;
}

}  // namespace platform::videocap
