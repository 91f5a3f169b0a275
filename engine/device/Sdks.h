#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// Gets the user's answer to the request for permission to track.
class ITrackingPermissionListener {
public:
    virtual ~ITrackingPermissionListener() = default;
    virtual void OnTrackingNotDetermined() = 0;
    virtual void OnTrackingRestricted() = 0;
    virtual void OnTrackingDenied() = 0;
    virtual void OnTrackingAuthorized() = 0;
};

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void Initialize() = 0;
    /// The answer comes later.
    virtual void RequestTrackingAuthorization(const Ref<ITrackingPermissionListener>& listener) = 0;
    virtual void SendProgressionEvent(ProgressionStatus status, const std::string& name) = 0;
    virtual void SendDesignEvent(const std::string& id) = 0;
};

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// `done` is called later, whether or not that succeeded.
    virtual void Initialize(const Listener<>& done) = 0;
    virtual void ActivateApp() = 0;
};

/// The service that holds the outside services' kits. Those that it starts with talk to nobody:
/// they append each event to `analytics.jsonl` in the save folder.
struct Sdks {
    Sdks();

    Shared<IAnalyticsSdk> analytics;
    Shared<ISocialSdk> social;
};

}  // namespace QZ::Vorlund::Engine
