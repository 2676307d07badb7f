#include <algorithm>

#include "Driver.h"
#include "Log.h"
#include "TestPattern.h"
#include "V4l2Driver.h"

namespace platform::videocap {

namespace {

bool g_gone = false;

std::string& FirstSource() {
    static std::string source;
    return source;
}

class Registry {
public:
    Registry() {
        gst::Error error;
        if (!gst_init_check(nullptr, nullptr, error.Out())) {
            qCDebug(lcVideocap) << "GStreamer did not start:" << gst::MessageOf(error);
            return;
        }
        ready_ = true;
        const std::string& camera = FirstSource();
        if (camera == "test") {
            drivers_.push_back(std::make_unique<TestPatternDriver>());
        } else if (!camera.empty()) {
            // A node named outright is driver 0 even while it is absent or busy.
            drivers_.push_back(std::make_unique<V4l2Driver>(camera));
        }
        Rescan();
    }

    Driver* At(int index) {
        if (!ready_ || index < 0) {
            return nullptr;
        }
        if (std::size_t(index) >= drivers_.size()) {
            Rescan();  // a camera plugged in since
        }
        return std::size_t(index) < drivers_.size() ? drivers_[std::size_t(index)].get() : nullptr;
    }

private:
    // Appends devices not yet known, so that the numbers already given stay.
    void Rescan() {
        for (std::string& path : v4l2::CaptureNodes()) {
            const bool known = std::any_of(drivers_.begin(), drivers_.end(), [&](const auto& d) {
                auto* v = dynamic_cast<V4l2Driver*>(d.get());
                return v && v4l2::SameDevice(v->Path(), path);
            });
            if (!known) {
                drivers_.push_back(std::make_unique<V4l2Driver>(std::move(path)));
            }
        }
    }

    bool ready_ = false;
    std::vector<std::unique_ptr<Driver>> drivers_;
};

// Made on first use; at exit, the drivers go while DriverAt already answers
// null, so that nothing they end looks one up again.
struct Holder {
    ~Holder() {
        g_gone = true;
        registry.reset();
    }
    std::unique_ptr<Registry> registry;
};

Holder& TheHolder() {
    static Holder holder;
    return holder;
}

}  // namespace

void SetFirstDriverSource(std::string source) {
    FirstSource() = std::move(source);
}

Driver* DriverAt(int index) {
    if (g_gone) {
        return nullptr;  // the process is ending
    }
    std::unique_ptr<Registry>& registry = TheHolder().registry;
    if (!registry) {
        registry = std::make_unique<Registry>();
    }
    return registry->At(index);
}

void ResetDrivers() {
    std::unique_ptr<Registry> old = std::move(TheHolder().registry);
    g_gone = true;  // as at exit, while the old drivers go
    old.reset();
    g_gone = false;
}

}  // namespace platform::videocap
