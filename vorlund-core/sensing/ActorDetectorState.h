#pragma once

#include "vorlund-core/sensing/Detections.h"
#include "vorlund-core/sensing/TriggerWatcher.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

class ColliderHandler;
class GameObjectEvents;

class IActorDetector {
public:
    virtual ~IActorDetector() = default;

    /// Oldest first.
    virtual const std::vector<Ref<IActor>>& DetectedActors() const = 0;
    virtual Event<const Ref<IActor>&>& onUniqueEnter() = 0;
    virtual Event<const Ref<IActor>&>& onUniqueExit() = 0;
};

/// While entered, holds the actors that have a collider with an allowed tag in a trigger. Without
/// allowed tags it detects nothing.
class ActorDetectorState : public MonoStateComponent, public IActorDetector, public TriggerWatcher {
public:
    static void Describe(TypeBuilder<ActorDetectorState> type);

    void InitializeIfNot() { InitializeWatcher(*this); }
    void BeginIfNot() { BeginWatching(*this); }
    /// Forgets what it holds, and raises nothing.
    void StopIfNot();

    const std::vector<Ref<IActor>>& DetectedActors() const override { return _held.All(); }
    Ref<IActor> FocusedActor() const { return _held.Focused(); }
    bool HasFocusedActor() const { return !_held.All().empty(); }

    void OnTriggerDetectorEnter(const Ref<Collider>& other) override;
    void OnTriggerDetectorExit(const Ref<Collider>& other) override;
    /// Also when the object is switched off.
    void OnEnteredObjectDestroyed(const Ref<GameObject>& destroyed);
    void OnDisableColliders(const Ref<ColliderHandler>& handler);

    Event<const Ref<IActor>&>& onUniqueEnter() override { return _onUniqueEnter; }
    Event<const Ref<IActor>&>& onUniqueExit() override { return _onUniqueExit; }
    /// Raised for every collider of the only actor held.
    Event<> onFirstEnter;
    Event<> onLastExit;
    /// The flag is true when nothing is left to focus on.
    Event<const Ref<IActor>&, bool> onFocusedActorChanged;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    /// The object that the collider stands for, when its tag is allowed.
    Ref<GameObject> RootOf(const Ref<Collider>& other) const;
    /// One accepted collider's hold on its object's going and on its collider handler.
    void Follow(GameObjectEvents& events, const Ref<Collider>& collider);
    void Unfollow(const Ref<Collider>& collider);

    Event<const Ref<IActor>&> _onUniqueEnter;
    Event<const Ref<IActor>&> _onUniqueExit;
    Detections<IActor> _held{
        {onFirstEnter, onLastExit, _onUniqueEnter, _onUniqueExit, onFocusedActorChanged}};
};

}  // namespace QZ::Vorlund::Core
