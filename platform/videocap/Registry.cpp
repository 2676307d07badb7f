#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <memory>

#include "Cameras.h"
#include "Log.h"
#include "platform/videocap/cameras/Choices.h"
#include "platform/videocap/cameras/DeviceWatch.h"
#include "platform/videocap/cameras/Labels.h"
#include "platform/videocap/cameras/PipeWireCameras.h"
#include "platform/videocap/stream/Driver.h"
#include "platform/videocap/stream/PipeWireDriver.h"
#include "platform/videocap/stream/TestPattern.h"
#include "platform/videocap/stream/V4l2Driver.h"

namespace platform::videocap {

namespace {

bool g_gone = false;

std::string& FirstSource() {
    static std::string source;
    return source;
}

// The CamerasWatch objects living, by number; kept apart from the registry,
// which tests make afresh under them.
std::map<std::uint64_t, std::function<void()>>& Watchers() {
    static std::map<std::uint64_t, std::function<void()>> watchers;
    return watchers;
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
        if (QCoreApplication::instance()) {
            // The desktop's camera service, when it runs: its cameras too.
            pipewire_ = std::make_unique<PipeWireCameras>([this] { OnDevicesChanged(); });
        }
        const std::string& source = FirstSource();
        if (source == kTestPictureKey) {
            drivers_.push_back(std::make_unique<TestPatternDriver>());
            selected_ = drivers_.front().get();
        } else if (!source.empty() && source.front() != '/') {
            // Any other name is a PipeWire camera's (its node's name or
            // description), driver 0 even while absent.
            drivers_.push_back(std::make_unique<PipeWireDriver>(source, pipewire_.get()));
            selected_ = drivers_.front().get();
        } else if (!source.empty()) {
            // A node named outright is driver 0 even while it is absent or busy.
            drivers_.push_back(std::make_unique<V4l2Driver>(source, pipewire_.get()));
            selected_ = drivers_.front().get();
        }
        Rescan();
        if (!selected_) {
            SelectKept();
        }
        if (QCoreApplication::instance()) {
            watch_ = std::make_unique<DeviceWatch>("/dev", [this] { OnDevicesChanged(); });
        }
    }

    Driver* At(int index) {
        if (!ready_ || index < 0) {
            return nullptr;
        }
        if (index == 0) {
            if (!selected_ && !watch_) {
                OnDevicesChanged();  // nothing tells us of cameras plugged in
            }
            return selected_;
        }
        if (std::size_t(index) >= drivers_.size()) {
            Rescan();  // a camera plugged in since
        }
        return std::size_t(index) < drivers_.size() ? drivers_[std::size_t(index)].get() : nullptr;
    }

    std::vector<Camera> List() {
        std::vector<Camera> cameras;
        if (!ready_) {
            return cameras;
        }
        for (const std::string& node : v4l2::CaptureNodes()) {
            if (std::optional<v4l2::Identity> id = v4l2::Identify(node)) {
                cameras.push_back({V4l2KeyOf(*id), id->card.empty() ? node : id->card, node});
            }
        }
        TellLabelsApart(cameras);
        // A camera that PipeWire alone offers, by its description.
        for (const PipeWireNode& node : PipeWireOnly()) {
            cameras.push_back({PipeWireKeyOf(node), node.description, {}});
        }
        cameras.push_back({kTestPictureKey, "Test picture", {}});
        return cameras;
    }

    std::string Chosen() const { return selected_ ? selected_->Key() : std::string(); }

    bool Choose(const std::string& key) {
        Driver* driver = Find(key);
        if (!driver) {
            return false;
        }
        Select(driver);
        RememberedChoices().SetCamera(key);
        return true;
    }

    std::uint64_t Changes() const { return changes_; }

private:
    // Appends devices not yet known, so that the numbers already given stay.
    void Rescan() {
        for (std::string& path : v4l2::CaptureNodes()) {
            if (!Known(path)) {
                drivers_.push_back(std::make_unique<V4l2Driver>(std::move(path), pipewire_.get()));
            }
        }
        for (const PipeWireNode& node : PipeWireOnly()) {
            if (!KnownNode(node.name)) {
                drivers_.push_back(std::make_unique<PipeWireDriver>(node.name, pipewire_.get()));
            }
        }
    }

    // PipeWire's cameras that no V4L2 device here stands for: a node of a
    // device listed already is that device's way through PipeWire.
    std::vector<PipeWireNode> PipeWireOnly() {
        std::vector<PipeWireNode> nodes =
            pipewire_ ? pipewire_->Nodes() : std::vector<PipeWireNode>();
        const std::vector<std::string> devices = v4l2::CaptureNodes();
        std::erase_if(nodes, [&](const PipeWireNode& node) {
            return !node.v4l2Path.empty() &&
                   std::any_of(devices.begin(), devices.end(), [&](const std::string& d) {
                       return v4l2::SameDevice(d, node.v4l2Path);
                   });
        });
        return nodes;
    }

    PipeWireDriver* KnownNode(const std::string& name) const {
        for (const auto& d : drivers_) {
            auto* p = dynamic_cast<PipeWireDriver*>(d.get());
            if (p && p->NodeName() == name) {
                return p;
            }
        }
        return nullptr;
    }

    V4l2Driver* Known(const std::string& path) const {
        for (const auto& d : drivers_) {
            auto* v = dynamic_cast<V4l2Driver*>(d.get());
            if (v && v4l2::SameDevice(v->Path(), path)) {
                return v;
            }
        }
        return nullptr;
    }

    Driver* TestPicture() {
        for (const auto& d : drivers_) {
            if (dynamic_cast<TestPatternDriver*>(d.get())) {
                return d.get();
            }
        }
        if (!testPicture_) {
            testPicture_ = std::make_unique<TestPatternDriver>();
        }
        return testPicture_.get();
    }

    // The driver of the camera present under `key`.
    Driver* Find(const std::string& key) {
        if (key == kTestPictureKey) {
            return TestPicture();
        }
        for (const PipeWireNode& node : PipeWireOnly()) {
            if (PipeWireKeyOf(node) == key) {
                if (PipeWireDriver* known = KnownNode(node.name)) {
                    return known;
                }
                drivers_.push_back(std::make_unique<PipeWireDriver>(node.name, pipewire_.get()));
                return drivers_.back().get();
            }
        }
        for (const std::string& node : v4l2::CaptureNodes()) {
            std::optional<v4l2::Identity> id = v4l2::Identify(node);
            if (!id || V4l2KeyOf(*id) != key) {
                continue;
            }
            V4l2Driver* driver = Known(node);
            if (!driver || (!driver->Key().empty() && driver->Key() != key)) {
                // Never seen here, or its node now holds another device.
                drivers_.push_back(std::make_unique<V4l2Driver>(node));
                driver = static_cast<V4l2Driver*>(drivers_.back().get());
            }
            return driver;
        }
        return nullptr;
    }

    // The camera kept from the last run, else the first one present.
    void SelectKept() {
        const std::string kept = RememberedChoices().Camera();
        Driver* driver = kept.empty() ? nullptr : Find(kept);
        if (!driver && !kept.empty()) {
            qCDebug(lcVideocap) << "the camera kept from the last run is not here:" << kept.c_str();
        }
        if (!driver) {
            const std::vector<std::string> nodes = v4l2::CaptureNodes();
            driver = nodes.empty() ? nullptr : Known(nodes.front());
        }
        if (!driver) {
            const std::vector<PipeWireNode> offered = PipeWireOnly();
            driver = offered.empty() ? nullptr : KnownNode(offered.front().name);
        }
        if (driver) {
            Select(driver);
        }
    }

    void Select(Driver* driver) {
        if (driver == selected_) {
            return;
        }
        qCDebug(lcVideocap) << "driver 0 is now" << driver->Name().c_str();
        selectedKey_ = driver->Key();
        if (selected_) {
            selected_->MoveConnectionsTo(*driver);
        }
        selected_ = driver;
        ++changes_;
    }

    void OnDevicesChanged() {
        Rescan();
        for (const auto& d : drivers_) {
            // A stream through a PipeWire node that went is over, whether or
            // not pipewiresrc says so.
            d->CheckOffered();
            if (auto* v = dynamic_cast<V4l2Driver*>(d.get())) {
                v->FollowPipeWire();
            }
        }
        if (!selected_) {
            SelectKept();
        } else if (auto* v = dynamic_cast<V4l2Driver*>(selected_); v && !selectedKey_.empty()) {
            // The camera may be back under another node.
            const std::optional<v4l2::Identity> id = v4l2::Identify(v->Path());
            if (!id || V4l2KeyOf(*id) != selectedKey_) {
                if (Driver* moved = Find(selectedKey_)) {
                    Select(moved);
                }
            }
        }
        ++changes_;
        // A copy: a watcher may end another one (or itself) as it runs.
        const auto watchers = Watchers();
        for (const auto& [id, changed] : watchers) {
            if (Watchers().count(id)) {
                changed();
            }
        }
    }

    bool ready_ = false;
    std::unique_ptr<PipeWireCameras> pipewire_;  // outlives the drivers that use it
    std::vector<std::unique_ptr<Driver>> drivers_;
    std::unique_ptr<Driver> testPicture_;
    Driver* selected_ = nullptr;
    std::string selectedKey_;
    std::uint64_t changes_ = 0;
    std::unique_ptr<DeviceWatch> watch_;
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

Registry* TheRegistry() {
    if (g_gone) {
        return nullptr;  // the process is ending
    }
    std::unique_ptr<Registry>& registry = TheHolder().registry;
    if (!registry) {
        registry = std::make_unique<Registry>();
        // The drivers and the device watch live on the application's thread and
        // use its event loop: they go with the application, not after it.
        static bool tornDownWithTheApplication = false;
        if (!tornDownWithTheApplication && QCoreApplication::instance()) {
            tornDownWithTheApplication = true;
            qAddPostRoutine([] {
                g_gone = true;
                TheHolder().registry.reset();
            });
        }
    }
    return registry.get();
}

}  // namespace

Driver* DriverAt(int index) {
    Registry* r = TheRegistry();
    return r ? r->At(index) : nullptr;
}

std::vector<Camera> Cameras() {
    Registry* r = TheRegistry();
    return r ? r->List() : std::vector<Camera>();
}

std::string ChosenCamera() {
    Registry* r = TheRegistry();
    return r ? r->Chosen() : std::string();
}

bool ChooseCamera(const std::string& key) {
    Registry* r = TheRegistry();
    return r && r->Choose(key);
}

void SetFirstDriverSource(std::string source) {
    FirstSource() = std::move(source);
}

void ResetDrivers() {
    std::unique_ptr<Registry> old = std::move(TheHolder().registry);
    g_gone = true;  // as at exit, while the old drivers go
    old.reset();
    g_gone = false;
}

std::uint64_t CamerasChanged() {
    Registry* r = TheRegistry();
    return r ? r->Changes() : 0;
}

CamerasWatch::CamerasWatch(std::function<void()> changed) {
    static std::uint64_t next = 0;
    id_ = ++next;
    Watchers().emplace(id_, std::move(changed));
    TheRegistry();  // what tells of the changes runs from now on
}

CamerasWatch::~CamerasWatch() {
    Watchers().erase(id_);
}

}  // namespace platform::videocap
