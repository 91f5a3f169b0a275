#pragma once

#include "vorlund-core/foundation/IInit.h"
#include "vorlund-core/pooling/PoolListeners.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-weave/interaction/InteractionVariables.h"

namespace QZ::Vorlund::Weave {

/// A pooled object with named values and tags, which sends an interaction when it touches a
/// collider with an allowed tag. How it flies, and for how long, is up to its mechanics.
class Projectile : public Component, public IInit, public IGameObjectPoolInstantiateListener {
public:
    struct ValuePair {
        static void Describe(TypeBuilder<ValuePair> type) {
            type.Field("key", &ValuePair::key).Field("value", &ValuePair::value);
        }

        std::string key;
        float value = 0;
    };

    static void Describe(TypeBuilder<Projectile> type);

    /// Its pool runs it on each copy that it makes.
    void Init() override;
    void OnInstantiatedByGameObjectPool() override { Init(); }
    /// The key and the signal count only where it has none yet, and then stay for later launches.
    void LaunchProjectile(Vector3 position, Quaternion rotation,
                          const Ref<IVariableBlackboard>& interactionBlackboard,
                          const Var<Ref<GenericKey>>& interactionKeyVar,
                          const Var<Ref<GameObject>>& interacteeVar,
                          const Var<Ref<GameObject>>& interactorVar,
                          const Ref<GenericKey>& interactionKey, const Ref<GameObject>& launcher,
                          const Ref<EventSignalContainer<>>& interactionEvent);
    void FinalizeProjectile() { onFinalizeProjectile.Raise(); }

    /// True from the first launch on.
    bool IsLaunched() const { return _isLaunched; }
    /// The graph blackboard on the launcher's object.
    const Ref<IVariableBlackboard>& LauncherBlackboard() const { return _launcherBlackboard; }
    const Ref<IVariableBlackboard>& InteractionBlackboard() const { return _interactionBlackboard; }

    /// Throws a `KeyNotFoundError` for a value that it lacks.
    float GetValue(const std::string& key) const { return _valueDictionary.At(key); }
    /// These three raise their events also when nothing changes.
    void SetValue(const std::string& key, float value);
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);

    Vector3 LaunchPosition;
    Quaternion LaunchRotation;
    Event<> onLaunchProjectile, onFinalizeProjectile, onInteract;
    Event<const std::string&> onValueChanged, onTagAdded, onTagRemoved;

private:
    void WhenDestroyed() override { _subscriptions.Clear(); }
    void OnTriggerDetectorEnter(const Ref<Collider>& other);

    Ref<BaseTriggerDetector> _triggerDetector;
    Ref<GenericKey> _interactionOverrideKey;
    Ref<EventSignalContainer<>> _interactionOverrideEvent;
    /// Where, in the launcher's graph blackboard, it puts itself before an interaction.
    Ref<GameObjectCVK> _interactorProjectileCVK;
    bool _restoreValuesAtLaunch = false;
    bool _resetTagsAtLaunch = false;
    std::vector<ValuePair> _preconfiguredValues;
    OrderedSet<std::string> _preconfiguredTags, _allowedTagList;

    bool _isLaunched = false;
    Ref<GameObject> _launcher;
    Ref<IVariableBlackboard> _launcherBlackboard, _interactionBlackboard;
    InteractionVariables _variables;
    OrderedSet<std::string> _tagSet;
    OrderedMap<std::string, float> _valueDictionary;
    Subscriptions _subscriptions;
};

}  // namespace QZ::Vorlund::Weave
