#pragma once

#include "vorlund-core/blackboards/GenericOverriders.h"
#include "vorlund-core/sensing/Detections.h"
#include "vorlund-core/sensing/TriggerWatcher.h"

namespace QZ::Vorlund::Core {

class ColliderHandler;

/// A further test for a `TriggerDetectorList`; true accepts.
class TriggerDetectorListFilter : public Component {
public:
    virtual bool Evaluate(const Ref<Collider>& collider,
                          const Ref<Transform>& pointedTransform) = 0;
};

/// While it runs, holds the objects in a trigger: for each collider, the one that it points to.
/// Such an object needs a `GameObjectEvents`.
class TriggerDetectorList : public Component, public TriggerWatcher {
public:
    static void Describe(TypeBuilder<TriggerDetectorList> type);

    void InitializeIfNot() { InitializeWatcher(*this); }
    void BeginIfNot(const std::vector<Ref<GameObject>>& ignoredGameObjects = {});
    /// Forgets what it holds, and raises only `onStop`.
    void StopIfNot();
    bool IsRunning() const { return IsWatching(); }

    /// Oldest first.
    const std::vector<Ref<GameObject>>& DetectedObjects() const { return _held.All(); }
    /// The list itself, not a copy.
    const SharedList<Ref<GameObject>>& DetectedObjectList() const { return _held.AllShared(); }
    const auto& DetectionDictionary() const { return _held.Dictionary(); }
    Ref<GameObject> FocusedObject() const { return _held.Focused(); }
    bool HasFocusedObject() const { return !_held.All().empty(); }
    const OrderedSet<Ref<GameObject>>& IgnoredGameObjects() const { return _ignoredGameObjects; }
    /// Without allowed tags, every tag passes.
    bool EvaluateTags(const Ref<Collider>& other) const;

    void OnTriggerDetectorEnter(const Ref<Collider>& other) override;
    void OnTriggerDetectorExit(const Ref<Collider>& other) override;
    void OnEnteredObjectDestroyedOrDisabled(const Ref<GameObject>& destroyed);
    void OnDisableColliders(const Ref<ColliderHandler>& handler);

    /// Raised for every collider of the only object held.
    Event<> onFirstEnter;
    Event<> onLastExit;
    Event<const Ref<GameObject>&> onUniqueEnter;
    Event<const Ref<GameObject>&> onUniqueExit;
    Event<> onStop;
    Event<const Ref<GameObject>&, const Ref<Collider>&> onColliderEnterAccepted;
    Event<const Ref<GameObject>&, const Ref<Collider>&> onColliderExitAccepted;
    /// The flag is true when nothing is left to focus on.
    Event<const Ref<GameObject>&, bool> onFocusedObjectChanged;

private:
    /// A list that goes raises nothing, but lets go of the objects it follows.
    void WhenDestroyed() override { Forget(); }
    /// Stops in silence; false when it was not running.
    bool Forget();
    /// The object that the collider stands for, when it passes every test.
    Ref<GameObject> Accept(const Ref<Collider>& other) const;
    /// One accepted collider's hold on the object's going and on its collider handler.
    void Follow(const Ref<GameObject>& object, const Ref<Collider>& collider);
    void Unfollow(const Ref<GameObject>& object, const Ref<Collider>& collider);

    std::vector<Ref<TriggerDetectorListFilter>> _extraFilters;
    OrderedSet<Ref<GameObject>> _ignoredGameObjects;
    Detections<GameObject> _held{
        {onFirstEnter, onLastExit, onUniqueEnter, onUniqueExit, onFocusedObjectChanged}};
};

class TriggerDetectorListCVK : public CustomVariableKey<Ref<TriggerDetectorList>> {};
class TriggerDetectorListVBO : public GenericSingularVBO<TriggerDetectorListCVK> {};

}  // namespace QZ::Vorlund::Core
