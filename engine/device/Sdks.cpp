#include "engine/device/Sdks.h"

#include <filesystem>
#include <fstream>

#include "engine/device/Device.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Without a save folder nothing is kept. A failure is not worth more than a warning.
void Record(std::vector<Json::Member> event) {
    const std::filesystem::path folder = Service<Device>().PersistentDataFolder();
    if (folder.empty()) return;
    const std::filesystem::path path = folder / "analytics.jsonl";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream file(path, std::ios::app);
    file << Json::Object(std::move(event)).Dump() + '\n' << std::flush;
    // One check covers opening, writing and flushing. It also shows when the folder could not be
    // made, whose error is ignored above.
    if (!file) Log::Warning("Could not write " + path.string());
}

/// Answers at the end of the frame, as a real kit would answer some time after the call.
class Replies : public Tracked {
public:
    Replies() { World::Current().On(FramePhase::End, {this, &Replies::Deliver}); }

    void Post(const Listener<>& reply) { _waiting.push_back(reply); }

private:
    void Deliver() {
        // The queue is emptied before the first call, so a reply that posts another one adds it to
        // a fresh list for the next delivery instead of changing the list being walked.
        for (const Listener<>& reply : std::exchange(_waiting, {})) {
            if (reply) Guarded(reply.Target(), reply);
        }
    }

    std::vector<Listener<>> _waiting;
};

class LocalAnalytics final : public IAnalyticsSdk {
public:
    void Initialize() override { Record({{"event", "initialize"}}); }

    void RequestTrackingAuthorization(const Ref<ITrackingPermissionListener>& listener) override {
        // The answer is the same each time: not determined.
        Service<Replies>().Post({listener, &ITrackingPermissionListener::OnTrackingNotDetermined});
    }

    void SendProgressionEvent(ProgressionStatus status, const std::string& name) override {
        // Indexed by `ProgressionStatus`, so the order must match that enum: `Complete` is 2 and
        // gives "complete".
        constexpr const char* Statuses[] = {"undefined", "start", "complete", "fail"};
        Record({{"event", "progression"},
                {"status", Statuses[static_cast<int>(status)]},
                {"name", name}});
    }

    void SendDesignEvent(const std::string& id) override {
        Record({{"event", "design"}, {"id", id}});
    }
};

class LocalSocial final : public Tracked, public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }

    void Initialize(const Listener<>& done) override {
        // Posted ahead of `done`, and replies go out in order, so `IsInitialized` is already true
        // when `done` is called.
        Service<Replies>().Post({this, [this] { _initialized = true; }});
        Service<Replies>().Post(done);
    }

    void ActivateApp() override { Record({{"event", "activate"}}); }

private:
    bool _initialized = false;
};

}  // namespace

Sdks::Sdks() : analytics(MakeShared<LocalAnalytics>()), social(MakeShared<LocalSocial>()) {}

}  // namespace QZ::Vorlund::Engine
