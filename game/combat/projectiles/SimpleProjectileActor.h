#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/FrameEvents.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/states/MonoStateComponent.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

class FloatVariableOperatorComponent;
class FloatVariableOperatorComponentCVK;
class GeneralFloatOperationEffect;

/// Flies straight, applies its effects once to each actor that it touches, and returns to its pool
/// when it reaches one of its four limits. A limit that is left at 0 is reached at once.
/// In flight it shares its launcher's set of colliders to ignore, and adds its own to that.
class SimpleProjectileActor : public Actor, public FrameEvents {
public:
    static void Describe(TypeBuilder<SimpleProjectileActor> type);

    /// Refused, with an error, until its launcher is in its blackboard. Both do nothing the second
    /// time.
    void Begin() override;
    void Stop() override;

    bool UseDefaultStopBehaviour() const { return _useDefaultStopBehaviour; }
    void EvaluateDefaultStop();

private:
    void InitializeAction() override;
    void EnsureInitializeSubState(const Ref<MonoStateComponent>& state);
    void ShareColliders();
    void StartDetecting();
    void BindSpeedModifier();
    void Propel();
    /// A pooled copy where the projectile is.
    Ref<GameObject> Leave(const Ref<GameObject>& prefab);

    void OnFrame();
    void OnPhysicsStep();
    void OnLateFrame() { onLateUpdate().Raise(); }
    void OnTriggerDetectorEnter(const Ref<Collider>& other);
    void OnUniqueEnter(const Ref<GameObject>& enterGO);
    void OnAppliedActorDestroyed(const Ref<IActor>& appliedActor) {
        _alreadyAppliedActorSet.Remove(appliedActor);
    }

    ListTagValidationMode _tagValidationMode = ListTagValidationMode::AnyContain;
    std::vector<std::string> _requiredTags;
    Ref<TriggerDetectorList> _triggerDetectorList;
    Ref<BaseTriggerDetector> _anyTriggerDetector;
    std::vector<Ref<GeneralFloatOperationEffect>> _floatEffects;
    Ref<GameObject> _onStopPrefab, _perActorHitPrefab;
    /// The object whose states run during a flight.
    Ref<Transform> _stateLocation;

    Ref<Rigidbody> _rigidbody;
    bool _useDefaultMovementBehaviour = true;
    bool _applyVelocityOnlyAtLaunch = false;
    float _baseMoveSpeed = 5;
    Ref<floatCVK> _speedModifierCVK;
    bool _resetModifierOnStop = false;

    bool _useDefaultStopBehaviour = true;
    float _maxDistanceTraveled = 0, _currentDistanceTraveled = 0;
    float _maxTimeTraveled = 0, _currentTimeTraveled = 0;
    int _maxActorHitTraveled = 0, _currentActorHitCount = 0;
    int _maxAnyHitTraveled = 0, _currentAnyHitCount = 0;

    /// The global blackboard that holds the operator.
    Ref<BlackboardKey> _operatorBlackboardKey;
    Ref<FloatVariableOperatorComponentCVK> _floatOperatorCVK;
    Ref<ActorCVK> _launcherActorCVK;
    Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    Ref<IGameObjectPoolKeeperCVK> _poolKeeperCVK;
    Ref<HashSetColliderCVK> _ownedCollidersCVK;

    Var<Ref<FloatVariableOperatorComponent>> _operator;
    Var<Ref<Actor>> _launcherActor;
    Var<Ref<IScriptableObjectPool>> _scriptableObjectPool;
    Var<Ref<IGameObjectPoolKeeper>> _poolKeeper;
    Var<SharedSet<Ref<Collider>>> _ownedColliders;
    Var<float> _speedModifier;
    float _defaultSpeedModifier = 0;
    std::vector<Ref<Collider>> _originalColliderSet;
    std::vector<Ref<MonoStateComponent>> _monoStates;
    OrderedSet<Ref<IActor>> _alreadyAppliedActorSet;
    Vector3 _previousPosition;
    Subscriptions _flight;
};

}  // namespace QZ::Game
