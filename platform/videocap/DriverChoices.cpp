// A driver's choices: what the user chose, kept for the next run and restored
// at the first connection as far as the source still offers it.

#include <algorithm>

#include "Choices.h"
#include "Driver.h"
#include "Log.h"

namespace platform::videocap {

// Uses SetControl() rather than ChooseControl(), so the defaults aren't recorded as choices; the
// kept values are dropped instead, and the next run restores none.
void Driver::ResetControls() {
    for (const Control& c : Controls()) {
        if (c.kind != Control::Kind::Button && !c.readOnly) {
            SetControl(c.id, c.defaultValue);
        }
    }
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().ForgetControls(key);
    }
}

// SetMode() restarts a running stream if the mode differs. A source with an empty key gets the
// mode for this run only.
void Driver::ChooseMode(const VideoMode& mode) {
    SetMode(mode);
    if (const std::string key = Key(); !key.empty()) {
        RememberedChoices().SetMode(key, mode);
    }
}

void Driver::ChooseCopyDepth(int bitsPerPixel) {
    SetCopyDepth(bitsPerPixel);
    // SetCopyDepth() silently ignores depths it doesn't know, so copyDepth_ tells whether this one
    // was taken: 15 leaves it unchanged and isn't kept.
    if (const std::string key = Key(); !key.empty() && copyDepth_ == bitsPerPixel) {
        RememberedChoices().SetCopyDepth(key, bitsPerPixel);
    }
}

bool Driver::ChooseControl(std::uint32_t id, int value) {
    if (!SetControl(id, value)) {
        return false;
    }
    if (const std::string key = Key(); !key.empty()) {
        // What the control reads back is kept, since a source may settle on another value than the
        // one asked for; the requested value stands in when it can't be read.
        RememberedChoices().SetControl(key, id, ControlValue(id).value_or(value));
    }
    return true;
}

// Connect() and MoveConnectionsTo() run this once per driver, guarded by restored_, before they
// start the stream.
void Driver::RestoreChoices() {
    const std::string key = Key();
    if (key.empty()) {
        return;
    }
    const Choices& kept = RememberedChoices();
    if (std::optional<VideoMode> mode = kept.Mode(key)) {
        bool offered = false;
        for (const PixelFormat& f : Formats()) {
            for (const FrameSize& size : f.sizes) {
                offered = offered || (f.fourcc == mode->fourcc && size.width == mode->width &&
                                      size.height == mode->height &&
                                      std::find(size.rates.begin(), size.rates.end(), mode->rate) !=
                                          size.rates.end());
            }
        }
        if (offered) {
            // Set directly, as no restart is needed at this point. If the mode isn't offered,
            // chosen_ stays as it was and Mode() can fall back to the default.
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
        const auto c = std::find_if(controls.begin(), controls.end(),
                                    [id = id](const Control& c) { return c.id == id; });
        // A menu may have gaps in its range: with items 0, 1 and 3, a kept 2 lies between minimum
        // and maximum yet is refused. A value that doesn't fit never reaches SetControl(), and the
        // remaining ones are still tried.
        const bool fits = c != controls.end() && !c->readOnly && c->kind != Control::Kind::Button &&
                          value >= c->minimum && value <= c->maximum &&
                          (c->kind != Control::Kind::Menu ||
                           std::any_of(c->items.begin(), c->items.end(),
                                       [v = value](const auto& item) { return item.first == v; }));
        if (!fits || !SetControl(id, value)) {
            qCDebug(lcVideocap) << Name().c_str() << "did not take the kept setting" << Qt::hex
                                << id << Qt::dec << "=" << value;
        }
    }
}

}  // namespace platform::videocap
