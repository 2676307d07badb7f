/*
 * Keeps camera choices in an INI file, one group per camera plus a single key for the chosen
 * camera. Reads look a group up with Find and change nothing, while writes go through Writable,
 * then Claim, which moves what an older group holds, and end in Save. Save only wakes the Writer's
 * thread, which syncs the file through a second QSettings on the same path, so callers do not wait
 * for the disk. RememberedChoices hands out one shared object and builds it anew after
 * KeepChoicesIn has named a file.
 */
#include "Choices.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/videocap/Cameras.h"
#include "platform/videocap/Log.h"

namespace platform::videocap {

namespace {

std::string g_file;
bool g_read = false;  // the file named last has been read

// Where earlier versions kept a camera's choices: every byte but letters,
// digits, '-' and '.' made '_', so that two keys could share a group; its
// "name" says whose it is.
QString LegacyGroup(const std::string& camera) {
    // Both "a:b" and "a_b" give "camera-a_b" here, so a group found under this name counts only
    // after Holds has compared its "name".
    QString name = "camera-";
    for (char c : camera) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        name += plain ? QChar(c) : QChar('_');
    }
    return name;
}

bool Holds(const QSettings& settings, const QString& group, const std::string& camera) {
    return settings.value(group + "/name").toString() == QString::fromStdString(camera);
}

// The group that holds what is kept for `camera`, if any: its own, else the
// one an older version kept it in, while nobody else has taken that since.
std::optional<QString> Find(const QSettings& settings, const std::string& camera) {
    // The camera's own group comes first, so an older one is read only until Claim has moved it.
    for (const QString& group :
         {QString::fromStdString(ChoicesGroup(camera)), LegacyGroup(camera)}) {
        if (Holds(settings, group, camera)) {
            return group;
        }
    }
    return std::nullopt;
}

// The camera's own group, ready to keep its choices in, with what an older
// version kept for it moved there.
QString Claim(QSettings& settings, const std::string& camera) {
    const QString group = QString::fromStdString(ChoicesGroup(camera));
    if (Holds(settings, group, camera)) {
        return group;
    }
    // An older group can bear this very name: "a:b" now gives "camera-a_3ab", which is also what
    // LegacyGroup makes of "a_3ab". Without the removal, that camera's mode and controls would
    // pass to this one.
    settings.remove(group);  // whatever is there is not this camera's
    const QString legacy = LegacyGroup(camera);
    if (legacy != group && Holds(settings, legacy, camera)) {
        // allKeys also returns nested keys such as "controls/10", relative to the open group. The
        // values are gathered first and written after endGroup, since setValue inside the group
        // would put its prefix before the new path.
        settings.beginGroup(legacy);
        const QStringList keys = settings.allKeys();
        std::vector<std::pair<QString, QVariant>> values;
        for (const QString& key : keys) {
            values.emplace_back(key, settings.value(key));
        }
        settings.endGroup();
        for (const auto& [key, value] : values) {
            settings.setValue(group + "/" + key, value);
        }
        settings.remove(legacy);
    }
    // Needed for a camera with nothing kept so far: without its "name", Holds would not recognise
    // the group, and the next Claim would remove it.
    settings.setValue(group + "/name", QString::fromStdString(camera));
    return group;
}

std::optional<int> ToInt(const QVariant& v) {
    bool ok = false;
    // Base 0 takes the base from the prefix, so "16" and "0x10" both give 16. Text that is empty,
    // malformed or too large for an int gives nullopt.
    const int n = v.toString().trimmed().toInt(&ok, 0);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::string ModeText(const VideoMode& mode) {
    // ParseMode reads this exact layout, so the two must change together.
    return FourccText(mode.fourcc) + " " + std::to_string(mode.width) + "x" +
           std::to_string(mode.height) + " " + std::to_string(mode.rate.num) + "/" +
           std::to_string(mode.rate.den);
}

std::string ChoicesGroup(const std::string& camera) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name = "camera-";
    for (const char c : camera) {
        // Where char is signed, a byte above 0x7f would be negative and its shifted value no valid
        // index into kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (plain) {
            name += c;
        } else {
            // The underscore is escaped too, as "_5f", so a "_" in the result always starts an
            // escape. A colon, 0x3a, becomes "_3a".
            name += '_';
            name += kHex[byte >> 4];
            name += kHex[byte & 0xf];
        }
    }
    return name;
}

bool KeptValueFits(const std::vector<Control>& controls, std::uint32_t id, int value) {
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [id](const Control& c) { return c.id == id; });
    // The step is not checked, so a value between two steps still fits. A menu value must be
    // listed as well, because a menu's range may have gaps.
    return c != controls.end() && !c->readOnly && c->kind != Control::Kind::Button &&
           value >= c->minimum && value <= c->maximum &&
           (c->kind != Control::Kind::Menu ||
            std::any_of(c->items.begin(), c->items.end(),
                        [value](const auto& item) { return item.first == value; }));
}

std::optional<VideoMode> ParseMode(const std::string& text) {
    char code[5] = {};
    int w = 0, h = 0, num = 0, den = 0;
    char tail = 0;
    // "%4c" takes exactly four characters, spaces included, so a code padded with a space still
    // reads. The last "%c" catches trailing text: "30/1" yields 5 fields and "30/1x" yields 6,
    // which is refused. A rate of 0/1 passes, a denominator of 0 does not.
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
    ~Writer() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_one();
        // Waits for the thread to finish, including a last sync if one was asked for.
        thread_.join();
    }
    void Ask() {
        {
            const std::lock_guard lock(mutex_);
            // A flag, not a count: several requests made before the thread wakes are met by one
            // sync.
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
            // Tests asked_ and not ending_, so a request still pending at the end is written
            // before the thread returns.
            if (!asked_) {
                return;
            }
            // Cleared before the sync, which runs unlocked: a change made meanwhile sets it again
            // and gets another pass, and Ask never waits for the disk.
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

Choices::Choices(const std::string& file) : file_(file) {
    // With no file, settings_ and writer_ stay null: getters return empty results and setters do
    // nothing.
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

// Defined here because unique_ptr needs the complete Writer and QSettings to delete them. Members
// go in reverse order, so writer_ finishes its last write before settings_ is destroyed.
Choices::~Choices() = default;

QSettings* Choices::Writable() {
    // The flag is cleared whether or not the removal succeeds, so replacing the file is tried
    // once; after a failure settings_ stays null and later calls return null.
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

void Choices::Save() {
    // Call only after Writable has returned non-null, since writer_ exists only together with
    // settings_.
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
    const std::optional<QString> group = settings_ ? Find(*settings_, camera) : std::nullopt;
    if (!group) {
        return std::nullopt;
    }
    const QVariant v = settings_->value(*group + "/mode");
    // A mode never kept is passed over quietly; only one that is there but does not parse is
    // logged.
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
        settings_->setValue(Claim(*settings_, camera) + "/mode",
                            QString::fromStdString(ModeText(mode)));
        Save();
    }
}

std::optional<int> Choices::CopyDepth(const std::string& camera) const {
    const std::optional<QString> group = settings_ ? Find(*settings_, camera) : std::nullopt;
    // A missing depth reads as empty text, which ToInt turns into nullopt. The number's range is
    // not checked here.
    return group ? ToInt(settings_->value(*group + "/depth")) : std::nullopt;
}

void Choices::SetCopyDepth(const std::string& camera, int bitsPerPixel) {
    if (Writable()) {
        settings_->setValue(Claim(*settings_, camera) + "/depth", bitsPerPixel);
        Save();
    }
}

std::map<std::uint32_t, int> Choices::Controls(const std::string& camera) const {
    std::map<std::uint32_t, int> values;
    const std::optional<QString> group = settings_ ? Find(*settings_, camera) : std::nullopt;
    if (!group) {
        return values;
    }
    settings_->beginGroup(*group + "/controls");
    for (const QString& key : settings_->childKeys()) {
        bool ok = false;
        // Ids are kept in hex without a prefix, as SetControl writes them: key "1f" is id 31. An
        // entry that does not read is skipped and the others still count.
        const std::uint32_t id = key.toUInt(&ok, 16);
        const std::optional<int> value = ToInt(settings_->value(key));
        if (ok && value) {
            values[id] = *value;
        } else {
            qCDebug(lcVideocap) << "a kept setting does not read:" << key;
        }
    }
    // The other methods use full paths, which would land inside "controls" if the group stayed
    // open.
    settings_->endGroup();
    return values;
}

void Choices::SetControl(const std::string& camera, std::uint32_t id, int value) {
    if (Writable()) {
        settings_->setValue(Claim(*settings_, camera) + "/controls/" + QString::number(id, 16),
                            value);
        Save();
    }
}

void Choices::ForgetControls(const std::string& camera) {
    // Find comes before Claim because Claim would create a group for a camera that has none.
    if (Writable() && Find(*settings_, camera)) {
        settings_->remove(Claim(*settings_, camera) + "/controls");
        Save();
    }
}

void KeepChoicesIn(const std::string& file) {
    g_file = file;
    // The file is not opened here but at the next RememberedChoices call.
    g_read = false;
}

Choices& RememberedChoices() {
    static std::unique_ptr<Choices> choices;
    if (!choices || !g_read) {
        g_read = true;
        // Replaces the former object, so a reference obtained before KeepChoicesIn must not be
        // used after this. The new one is built before the old one is destroyed.
        choices = std::make_unique<Choices>(g_file);
    }
    return *choices;
}

}  // namespace platform::videocap
