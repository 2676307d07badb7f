#pragma once

// What the user chose, kept between runs in an INI file: the camera, and for
// each camera its streaming mode, the depth of copied frames and the settings
// the user changed (private to the layer). Whatever the file holds is only a
// wish: a value that does not parse is left out, and the caller checks the
// rest against what the camera offers now.

#include <QtGlobal>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CameraControl.h"
#include "Formats.h"

class QSettings;

namespace platform::videocap {

class Choices {
public:
    // Nothing is kept when `file` is empty.
    explicit Choices(const std::string& file);
    ~Choices();

    std::string Camera() const;
    void SetCamera(const std::string& key);

    std::optional<VideoMode> Mode(const std::string& camera) const;
    void SetMode(const std::string& camera, const VideoMode& mode);
    std::optional<int> CopyDepth(const std::string& camera) const;
    void SetCopyDepth(const std::string& camera, int bitsPerPixel);
    std::map<std::uint32_t, int> Controls(const std::string& camera) const;
    void SetControl(const std::string& camera, std::uint32_t id, int value);
    void ForgetControls(const std::string& camera);

    // A file larger than this is no file of ours: it is not read, and the
    // first choice written replaces it.
    static constexpr qint64 kLargestFile = 1024 * 1024;

private:
    class Writer;

    // Where choices go; null when none can be kept.
    QSettings* Writable();
    void Save();

    std::string file_;
    bool oversized_ = false;  // the file is too large to read, and still there
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<Writer> writer_;  // with settings_
};

// The choices of this process: those in the file named by KeepChoicesIn.
Choices& RememberedChoices();

// Text forms of a mode, as the file keeps it: "YUYV 640x480 30/1".
std::string ModeText(const VideoMode& mode);
std::optional<VideoMode> ParseMode(const std::string& text);

// The INI group a camera's choices are kept in: "camera-" and its key, with
// letters, digits, '-' and '.' as they are and every other byte as '_' and two
// hex digits, so that no two keys share a group. Each group also keeps the key
// itself, as "name".
std::string ChoicesGroup(const std::string& camera);

// Whether a setting kept as `value` can be given back to the camera's control
// `id` now: the camera has it, it takes values, and the value is in its range
// (and one of its items, for a menu).
bool KeptValueFits(const std::vector<Control>& controls, std::uint32_t id, int value);

}  // namespace platform::videocap
