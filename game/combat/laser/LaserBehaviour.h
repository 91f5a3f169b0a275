#pragma once

#include "game/combat/laser/IPhysicsDetector.h"
#include "game/combat/laser/KeyMover.h"
#include "game/combat/laser/LaserLine.h"
#include "vorlund-core/actors/variants/RunnableActor.h"
#include "vorlund-core/sensing/RaycastDetector.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// A pooled beam along its forward axis. It only finds its target and draws itself: what it does to
/// the target is up to its listeners. It returns to its pool when its particles have died out.
class LaserBehaviour : public RunnableActor, public LaserLine, public IPhysicsDetector {
public:
    struct Serialized {
        static void Describe(TypeBuilder<Serialized> type) {
            type.Field("TestableTagSet", &Serialized::TestableTagSet);
        }

        /// The tags of the colliders that are targets.
        RaycastDetector::TagSet TestableTagSet;
    };

    static void Describe(TypeBuilder<LaserBehaviour> type);
    LaserBehaviour() : LaserLine(10, 0) {}

    /// A beam that is still beginning stops as soon as it has begun.
    void Stop() override;
    /// A beam raises neither: it tells its listeners instead.
    Event<const RaycastHit&>& onDetectEnter() override { return _onDetectEnter; }
    Event<const RaycastHit&>& onDetectExit() override { return _onDetectExit; }

private:
    void InitializeAction() override;
    void FinishAction() override;
    void OnStartBeginning() override;
    void OnBegun();
    void OnStartStopping() override;
    void StoppingUpdate(bool& isDone) override;
    void OnStopped();
    void EachFrame() override;

    void UpdateLaser();
    void UpdateHitEffects(const RaycastHit& hit);
    void UpdateNoHitEffects();
    void SetLaserPositions(Vector3 endPoint);
    void OnStartHitTarget(const Ref<Transform>& target, const RaycastHit& hit);
    void OnStopHitTarget(const Ref<Transform>& target, const RaycastHit& hit);
    void TellListeners(const Ref<TransformActionKey>& key, const Ref<Transform>& target);

    Ref<GameObjectPoolMemberBehaviour> _memberBehaviour;
    Ref<TransformActionKey> _startHitTargetActionKey, _stopHitTargetActionKey;
    std::vector<Ref<IActionKeyInvokable<Ref<Transform>>>> _transformActionKeyInvokables;
    Serialized _serialized;
    Ref<IVariableBlackboardCVK> _launcherBlackboardCVK;
    Ref<floatCVK> _maxLengthCVK;
    Ref<RaycastHitCVK> _laserRaycastHitCVK;
    Ref<LineRenderer> _lineRenderer;
    Ref<GameObject> _hitEffectParent;
    Ref<ParticleSystem> _emittingParticles, _hitParticles;
    /// The keys of both curves that wander.
    std::vector<int> _controlledIndexes;
    RaycastDetector _raycastDetector;

    Var<Ref<IVariableBlackboard>> _launcherBlackboard;
    Var<float> _maxLength;
    Var<RaycastHit> _laserRaycastHit;
    /// The last target that was hit, even when the ray has left it.
    Ref<Transform> _currentTarget;
    bool _stopsOnceBegun = false;
    std::vector<Vector3> _positions;
    std::vector<Shared<KeyMover>> _keyMovers;
    Subscriptions _subscriptions;
    Event<const RaycastHit&> _onDetectEnter, _onDetectExit;
};

class LaserBehaviourCVK : public CustomVariableKey<Ref<LaserBehaviour>> {};

}  // namespace QZ::Game
