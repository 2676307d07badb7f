#pragma once

// A sound back end that plays nothing and keeps, in order, every request it
// was given: "PlaySoundA(<name>|NULL, 0x<flags>)" or the MCI command text.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/winmm/Backend.h"

namespace vtest {

class RecordingBackend : public platform::winmm::SoundBackend {
public:
    RecordingBackend() { platform::winmm::SetBackendForTesting(this); }
    ~RecordingBackend() override { platform::winmm::SetBackendForTesting(nullptr); }

    platform::BOOL PlaySound(const char* name, platform::HMODULE, platform::DWORD flags) override {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%x", flags);
        log.push_back(std::string("PlaySoundA(") + (name ? name : "NULL") + ", " + hex + ")");
        return 1;
    }

    platform::MCIERROR SendString(const char* command, char*, platform::UINT, void*) override {
        log.emplace_back(command);
        for (const auto& name : failingOpens) {
            if (log.back() == "open \"" + name + "\" type sequencer alias MidiDemo") {
                return platform::MCIERR_CANNOT_OPEN_FILE;
            }
        }
        return 0;
    }

    std::vector<std::string> log;
    // Files whose open command is answered with an error.
    std::set<std::string> failingOpens;
};

}  // namespace vtest
