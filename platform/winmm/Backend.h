#pragma once

// The seam under PlaySoundA and mciSendStringA: the real back end plays through
// GStreamer; a test installs one that records the requests instead.

#include "Winmm.h"

namespace platform::winmm {

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual BOOL PlaySound(const char* name, HMODULE module, DWORD flags) = 0;
    virtual MCIERROR SendString(const char* command, char* returnString, UINT returnLength,
                                void* callback) = 0;
};

// Sends every later call to `backend` (borrowed; it must outlive its use), or
// back to the real one when null. Not thread-safe: set it before sounds play.
void SetBackendForTesting(SoundBackend* backend);

}  // namespace platform::winmm
