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

namespace platform {

namespace winmm {
namespace {

constexpr BOOL kDone = 1;
constexpr BOOL kNotDone = 0;

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// At the process's end: how long after it was asked for a wave may still play
// on, how long the audio thread may take to answer, and to wind up.
constexpr auto kFarewell = 2700ms;
constexpr auto kAnswer = 1000ms;
constexpr auto kWindUp = 200ms;

class GstBackend final : public SoundBackend {
public:
    GstBackend() : waves_(thread_), sequencers_(thread_) {
        // Made before the back end, so that it outlives the audio thread's traces.
        lcWinmm();
    }
    // Only after Shutdown has ended the audio thread.
    ~GstBackend() override = default;

    // Ends the audio thread, after a wave being heard has played on (see
    // LetTheWaveEnd). True when the thread has ended. False when it is stuck
    // in a call that does not return, into a sound server that never answers:
    // the process may then end around it, and this object must not go.
    bool Shutdown() {
        LetTheWaveEnd();
        // The audio thread goes first: nothing of the streams runs while they go.
        return thread_.Stop(Clock::now() + kWindUp);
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
        lastWave_ = Clock::now();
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
    // started just before, plays to its end rather than being cut off, but
    // not past kFarewell after it was asked for. An audio thread that does not
    // answer is busy with a sound server that does not answer either: then
    // nothing can be heard, and nothing is waited for.
    void LetTheWaveEnd() {
        const Clock::time_point deadline = lastWave_ + kFarewell;
        while (Clock::now() < deadline) {
            auto audible = std::make_shared<std::promise<bool>>();
            auto answer = audible->get_future();
            thread_.Post([this, audible] { audible->set_value(waves_.Audible()); });
            if (answer.wait_until(std::min(deadline, Clock::now() + kAnswer)) !=
                    std::future_status::ready ||
                !answer.get()) {
                return;
            }
            std::this_thread::sleep_for(20ms);
        }
    }

    Clock::time_point lastWave_;  // when the last wave was asked for
    AudioThread thread_;
    WaveOut waves_;
    Sequencers sequencers_;
};

SoundBackend* g_testBackend = nullptr;

// The real back end for the process's life. It goes at the process's end,
// unless its audio thread could not be ended: then it stays, as that thread
// still uses it, and the process ends around both.
class RealBackend {
public:
    ~RealBackend() {
        if (!backend_->Shutdown()) {
            // Left to the thread that is still inside it.
            static_cast<void>(backend_.release());
        }
    }
    GstBackend& Get() { return *backend_; }

private:
    std::unique_ptr<GstBackend> backend_ = std::make_unique<GstBackend>();
};

SoundBackend& Backend() {
    if (g_testBackend) {
        return *g_testBackend;
    }
    static RealBackend real;
    return real.Get();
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
