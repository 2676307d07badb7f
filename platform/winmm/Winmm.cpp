#include "Winmm.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "AudioThread.h"
#include "Backend.h"
#include "Log.h"
#include "Mci.h"
#include "WaveOut.h"

TRACE_CATEGORY(lcWinmm, "platform.winmm")

namespace platform {

namespace winmm {
namespace {

constexpr BOOL kDone = 1;
constexpr BOOL kNotDone = 0;

class GstBackend final : public SoundBackend {
public:
    GstBackend() : waves_(thread_), sequencers_(thread_) {
        // Made before the back end, so that it outlives the audio thread's traces.
        lcWinmm();
    }
    ~GstBackend() override {
        LetTheWaveEnd();
        // The audio thread goes first: nothing of the streams runs while they go.
        thread_.Stop();
    }

    BOOL PlaySound(const char* name, HMODULE, DWORD flags) override {
        if (!name || (flags & SND_PURGE)) {
            waves_.Purge();
            return kDone;
        }
        if (!(flags & SND_FILENAME) || !(flags & SND_ASYNC)) {
            qCDebug(lcWinmm, "PlaySoundA: flags 0x%x are not supported", flags);
            return kNotDone;
        }
        std::error_code error;
        if (::access(name, R_OK) != 0 || std::filesystem::is_directory(name, error)) {
            return kNotDone;
        }
        // The audio thread opens it later; the current directory may have moved.
        std::string path = std::filesystem::absolute(name, error).string();
        if (error) {
            return kNotDone;
        }
        waves_.Start(std::move(path));
        return kDone;
    }

    MCIERROR SendString(const char* command, char* returnString, UINT returnLength,
                        void* callback) override {
        if (returnString && returnLength > 0) {
            returnString[0] = '\0';
        }
        if (!command) {
            return MCIERR_UNKNOWN_COMMAND;
        }
        if (callback) {
            return MCIERR_UNSUPPORTED_FUNCTION;
        }
        const MCIERROR result = sequencers_.Execute(command);
        if (result != 0) {
            qCDebug(lcWinmm, "mciSendStringA \"%s\": error %u", command, result);
        }
        return result;
    }

private:
    // At the process's end a wave that is being heard, such as a farewell
    // started just before, plays to its end (at most a few seconds) rather
    // than being cut off.
    void LetTheWaveEnd() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        for (;;) {
            auto audible = std::make_shared<std::promise<bool>>();
            auto answer = audible->get_future();
            thread_.Post([this, audible] { audible->set_value(waves_.Audible()); });
            if (answer.wait_until(deadline) != std::future_status::ready || !answer.get()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    AudioThread thread_;
    WaveOut waves_;
    Sequencers sequencers_;
};

SoundBackend* g_testBackend = nullptr;

SoundBackend& Backend() {
    if (g_testBackend) {
        return *g_testBackend;
    }
    static GstBackend real;
    return real;
}

}  // namespace

void SetBackendForTesting(SoundBackend* backend) {
    g_testBackend = backend;
}

}  // namespace winmm

BOOL PlaySoundA(const char* name, HMODULE module, DWORD flags) {
    return winmm::Backend().PlaySound(name, module, flags);
}

MCIERROR mciSendStringA(const char* command, char* returnString, UINT returnLength,
                        void* callback) {
    return winmm::Backend().SendString(command, returnString, returnLength, callback);
}

}  // namespace platform
