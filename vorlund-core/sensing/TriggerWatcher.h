#pragma once

#include "vorlund-core/sensing/TriggerDetector.h"

namespace QZ::Vorlund::Core {

/// The side of a detecting component that listens to a trigger detector while it runs, and by
/// default has the detector's collider on only then.
class TriggerWatcher {
public:
    /// Names the fields in the description of the component.
    template <class C>
    static TypeBuilder<C>& DescribeWatcher(TypeBuilder<C>& type) {
        return type.Field("_identifier", &TriggerWatcher::_identifier)
            .Field("_handlesCollider", &TriggerWatcher::_handlesCollider)
            .Field("_triggerDetector", &TriggerWatcher::_triggerDetector)
            .Field("_allowedTagList", &TriggerWatcher::_allowedTagList);
    }

    /// A label for the content's author.
    const std::string& Identifier() const { return _identifier; }
    Ref<BaseTriggerDetector> GetTriggerDetector() const { return _triggerDetector; }
    bool IsInitialized() const { return _isInitialized; }

    virtual void OnTriggerDetectorEnter(const Ref<Collider>& other) = 0;
    virtual void OnTriggerDetectorExit(const Ref<Collider>& other) = 0;

protected:
    static constexpr const char* NoEventsMessage =
        "Tag check passed but object doesn't have gameobject events";

    virtual ~TriggerWatcher() = default;

    /// Without a detector of its own, takes the one beside `self`.
    void InitializeWatcher(const Component& self);
    /// Both are false when they had nothing to do.
    bool BeginWatching(const Component& self);
    bool StopWatching();
    bool IsWatching() const { return _isRunning; }

    OrderedSet<std::string> _allowedTagList;

private:
    void SwitchCollider(bool enabled);

    std::string _identifier;
    bool _handlesCollider = true;
    Ref<BaseTriggerDetector> _triggerDetector;
    bool _isInitialized = false;
    bool _isRunning = false;
    Subscriptions _subscriptions;
};

}  // namespace QZ::Vorlund::Core
