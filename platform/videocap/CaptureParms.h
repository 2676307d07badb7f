#pragma once

// The settings of a capture sequence, as WM_CAP_GET_SEQUENCE_SETUP and
// WM_CAP_SET_SEQUENCE_SETUP carry them.

#include <cstddef>
#include <cstdint>

namespace platform {

// The key that ends a recording by default.
inline constexpr std::uint32_t VK_ESCAPE = 0x1B;

// How a capture sequence runs: 24 four-byte fields. What the capture window
// reports before a change is a sound set of defaults.
struct CAPTUREPARMS {
    std::uint32_t dwRequestMicroSecPerFrame = 66667;  // 15 frames a second
    std::uint32_t dwAbortKey = VK_ESCAPE;             // this key ends a recording (0: none)
    std::uint32_t wMaxDroppedPercent = 10;            // more dropped frames than this is a failure
    std::uint32_t fInBackground = 0;                  // 0: the sequence holds the caller until done
    std::uint32_t dwReserved1 = 0;
    std::uint32_t dwReserved2 = 0;
    std::uint32_t dwReserved3 = 0;
    std::uint32_t dwReserved4 = 0;
    std::uint32_t fCaptureAudio = 0;    // record the microphone too
    std::uint32_t dwAudioRate = 44100;  // samples a second
    std::uint32_t wAudioChannels = 1;
    std::uint32_t dwReserved5 = 0;
    std::uint32_t dwReserved6 = 0;
    std::uint32_t fLimitEnabled = 0;  // wTimeLimit applies
    std::uint32_t wTimeLimit = 0;     // seconds
    std::uint32_t dwReserved7 = 0;
    std::uint32_t dwReserved8 = 0;
    std::uint32_t dwReserved9 = 0;
    std::uint32_t dwReserved10 = 0;
    std::uint32_t dwReserved11 = 0;
    std::uint32_t dwReserved12 = 0;
    std::uint32_t dwReserved13 = 0;
    std::uint32_t dwReserved14 = 0;
    std::uint32_t dwReserved15 = 0;
};
static_assert(sizeof(CAPTUREPARMS) == 96);
static_assert(offsetof(CAPTUREPARMS, fCaptureAudio) == 32);
static_assert(offsetof(CAPTUREPARMS, fLimitEnabled) == 52);
static_assert(offsetof(CAPTUREPARMS, wTimeLimit) == 56);

}  // namespace platform
