// A driver's choices: what the user chose, kept for the next run and restored
// at the first connection as far as the source still offers it.

#include <algorithm>

#include "Driver.h"
#include "platform/videocap/Log.h"
#include "platform/videocap/cameras/Choices.h"

namespace platform::videocap {

// Puts back every setting that can hold a value, then drops the kept controls. A kept mode and
// copy depth stay as they are.
void Driver::ResetControls() {
    for (const Control& c : Controls()) {
        // A button is an action with no value to return to, and setting it would press it.
        if (c.kind != Control::Kind::Button && !c.readOnly) {
            SetControl(c.id, c.defaultValue);
        }
    }
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().ForgetControls(key);
    }
}

void Driver::ChooseMode(const VideoMode& mode) {
    SetMode(mode);
    // Kept even when the source may not offer the mode; RestoreChoices checks that before using
    // it.
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().SetMode(key, mode);
    }
}

void Driver::ChooseCopyDepth(int bitsPerPixel) {
    SetCopyDepth(bitsPerPixel);
    // SetCopyDepth leaves copyDepth_ different when it does not take the depth, and then nothing
    // is kept.
    if (const std::string key = Key(); !key.empty() && copyDepth_ == bitsPerPixel) {
        RememberedChoices().SetCopyDepth(key, bitsPerPixel);
    }
}

bool Driver::ChooseControl(std::uint32_t id, int value) {
    if (!SetControl(id, value)) {
        return false;
    }
    if (const std::string key = Key(); !key.empty()) {
        // Keeps what the source reads back, which may differ from what was asked: if 130 was set
        // and 128 reads back, 128 is kept. The asked value stands in when none can be read.
        RememberedChoices().SetControl(key, id, ControlValue(id).value_or(value));
    }
    return true;
}

void Driver::RestoreChoices() {
    const std::string key = Key();
    if (key.empty()) {
        return;
    }
    const Choices& kept = RememberedChoices();
    if (std::optional<VideoMode> mode = kept.Mode(key)) {
        // A mode that is gone leaves chosen_ alone, so the default can still apply.
        if (Offers(Formats(), *mode)) {
            chosen_ = *mode;
        } else {
            qCDebug(lcVideocap) << Name().c_str() << "no longer offers the kept mode"
                                << ModeText(*mode).c_str();
        }
    }
    if (std::optional<int> depth = kept.CopyDepth(key)) {
        SetCopyDepth(*depth);
        if (copyDepth_ != *depth) {
            qCDebug(lcVideocap) << "a kept depth of" << *depth << "bits is not one we copy";
        }
    }
    const std::map<std::uint32_t, int> values = kept.Controls(key);
    if (values.empty()) {
        return;
    }
    const std::vector<Control> controls = Controls();
    // In the order of their ids, which puts a setting's automatic switch
    // before the value it governs.
    for (const auto& [id, value] : values) {
        // A value that does not fit is never sent to the source, and one refusal does not stop the
        // settings after it.
        if (!KeptValueFits(controls, id, value) || !SetControl(id, value)) {
            qCDebug(lcVideocap) << Name().c_str() << "did not take the kept setting" << Qt::hex
                                << id << Qt::dec << "=" << value;
        }
    }
}

}  // namespace platform::videocap
