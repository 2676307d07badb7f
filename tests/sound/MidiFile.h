#pragma once

// Writes a small standard MIDI file for tests: format 0, one track, 96 ticks a
// quarter note at the default 120 beats a minute, piano, each note a quarter
// note long (half a second) after the one before, then `restSeconds` of
// silence before the track ends.

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace vtest {

inline bool WriteMidiFile(const std::string& path,
                          std::initializer_list<std::uint8_t> notes = {60, 64, 67, 72},
                          unsigned restSeconds = 0) {
    std::vector<std::uint8_t> track = {0x00, 0xC0, 0x00};  // program change: piano
    for (const std::uint8_t note : notes) {
        // Note on at once, note off 96 ticks (0x60, one byte as a delta) later.
        track.insert(track.end(), {0x00, 0x90, note, 100, 0x60, 0x80, note, 0});
    }
    // End of track after the rest; the delta is a variable-length number.
    std::uint32_t rest = restSeconds * 192;
    std::vector<std::uint8_t> delta = {std::uint8_t(rest & 0x7F)};
    while (rest >>= 7) {
        delta.insert(delta.begin(), std::uint8_t(0x80 | (rest & 0x7F)));
    }
    track.insert(track.end(), delta.begin(), delta.end());
    track.insert(track.end(), {0xFF, 0x2F, 0x00});

    auto be32 = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{std::uint8_t(v >> 24), std::uint8_t(v >> 16),
                                         std::uint8_t(v >> 8), std::uint8_t(v)};
    };
    std::vector<std::uint8_t> bytes = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
    bytes.insert(bytes.end(), {'M', 'T', 'r', 'k'});
    const auto length = be32(static_cast<std::uint32_t>(track.size()));
    bytes.insert(bytes.end(), length.begin(), length.end());
    bytes.insert(bytes.end(), track.begin(), track.end());

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace vtest
