#include "SoundPlayer.h"

#include <cstring>

#include "platform/files/DataFolder.h"
#include "platform/winmm/FileAttributes.h"
#include "platform/winmm/Winmm.h"

namespace {

// Case-insensitive for ASCII letters only, whatever the locale.
bool EqualsIgnoreCase(const char* a, const char* b) {
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; };
    for (; *a && *b; ++a, ++b) {
        if (lower(*a) != lower(*b)) {
            return false;
        }
    }
    return *a == *b;
}

bool Exists(const std::string& name) {
    return platform::GetFileAttributesA(name.c_str()) != platform::INVALID_FILE_ATTRIBUTES;
}

// The effects are the program's own files: a bare name that is not in the
// current folder is looked for in the program's data folder.
std::string EffectFile(const char* name) {
    const std::string given = name;
    if (given.empty() || given.find_first_of("/\\") != std::string::npos || Exists(given)) {
        return given;
    }
    const std::string folder = platform::ProgramDataFolder();
    if (folder.empty()) {
        return given;
    }
    const std::string own = folder + "/" + given;
    return Exists(own) ? own : given;
}

}  // namespace

void CSoundPlayer::Play(const char* request) {
    const std::string file = EffectFile(request);
    const char* name = file.c_str();
    const platform::DWORD attributes = platform::GetFileAttributesA(name);
    if (attributes == platform::INVALID_FILE_ATTRIBUTES ||
        (attributes & platform::FILE_ATTRIBUTE_DIRECTORY)) {
        return;
    }
    const char* extension = std::strrchr(name, '.');
    if (!extension) {
        return;
    }
    if (EqualsIgnoreCase(extension, ".wav")) {
        PlayWave(name);
    } else if (EqualsIgnoreCase(extension, ".mid") || EqualsIgnoreCase(extension, ".midi") ||
               EqualsIgnoreCase(extension, ".rmi")) {
        PlayMidi(name);
    }
}

void CSoundPlayer::PlayWave(const char* name) {
    Stop();
    platform::PlaySoundA(name, nullptr, platform::SND_FILENAME | platform::SND_ASYNC);
}

void CSoundPlayer::PlayMidi(const char* name) {
    Stop();
    if (c_szMidiFile != name) {
        // "close all" closes what the remembered name stood for, and the name
        // is remembered again only once its file is open.
        c_szMidiFile.clear();
        platform::mciSendStringA("close all", nullptr, 0, nullptr);
        const std::string open = std::string("open \"") + name + "\" type sequencer alias MidiDemo";
        if (platform::mciSendStringA(open.c_str(), nullptr, 0, nullptr) != 0) {
            return;
        }
        c_szMidiFile = name;
    }
    platform::mciSendStringA("play MidiDemo from 0", nullptr, 0, nullptr);
}

void CSoundPlayer::Stop() {
    platform::PlaySoundA(nullptr, nullptr, platform::SND_PURGE);
    platform::mciSendStringA("stop MidiDemo", nullptr, 0, nullptr);
}
