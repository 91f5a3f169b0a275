#pragma once

#include "game/characters/aiming/ClockwiseRotationClampComponent.h"
#include "vorlund-core/actors/ActorPart.h"
#include "vorlund-core/foundation/collections/SerializableHashSet.h"
#include "vorlund-core/input/DragInput.h"
#include "vorlund-core/sensing/RaycastDetector.h"
#include "vorlund-core/variables/EngineKeys.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// Turns the hero's rig by the drag, a degree to a unit, and publishes what it looks at. Once its
/// ray is on a target, the rig holds on to a point of that target, and the drag slides the point.
class LookRotationInputActorPart : public ActorPart {
public:
    using StringSet = SerializableHashSet<std::string>;

    static void Describe(TypeBuilder<LookRotationInputActorPart> type);

    /// The origin and direction of the aim ray.
    const Ref<Transform>& DirectionMockTransform() const { return _directionMockTransform; }
    const Ref<Transform>& CameraMockTransform() const { return _cameraMockTransform; }

private:
    /// In degrees.
    struct Turn {
        float yaw = 0, pitch = 0, roll = 0;
    };

    /// Rebuilds the tag set from its stored pair, after a load or a copy.
    void WhenLoaded() override { _tagSet.Deserialize(); }
    /// Writes the tag set into its stored pair, before a copy.
    void WhenStoring() override { _tagSet.Serialize(); }
    void InitializeAction() override;
    void BeginningUpdate(bool& isDone) override;
    void EachFrame() override;

    Vector2 CalculateMoveDeltaVector() const { return _dragInput->DeltaVector(); }
    void SendRayAndDefineLookPoint();
    void OnStartHitTarget(const Ref<Transform>& target, const RaycastHit& hit);
    bool IsTracking() const;
    /// The whole turn to the tracked point, which then slides by this frame's drag.
    Turn Track();
    void TurnRig(Turn turn);

    Ref<Vector3CVK> _lookPointCVK;
    Ref<RaycastHitCVK> _raycastHitCVK;
    Ref<boolCVK> _isHitCVK, _isLookHitTargetCVK, _canTrackCVK;
    /// Optional: where the camera's two anchors are found.
    Ref<GameObjectCVK> _gameplayCameraFollowTargetCVK, _gameplayCameraLookTargetCVK;
    Ref<HashSetColliderCVK> _ignoredColliderSetCVK;
    Ref<ClockwiseRotationClampComponent> _rotationClamp;
    Ref<DragInput> _dragInput;
    Ref<Transform> _yawTransform, _pitchTransform, _directionMockTransform, _cameraMockTransform;
    float _targetableRayDistance = 30;
    LayerMask _targetableRayLayerMask;
    RaycastDetector _raycastDetector;
    StringSet _tagSet;
    float _leastTrackingDistance = 3;
    float _trackedControlSensitivity = 1;
    Ref<GameObject> _hitVisualizationObject;

    Var<Vector3> _lookPoint;
    Var<RaycastHit> _raycastHit;
    Var<bool> _isHit, _isLookHitTarget, _canTrack;
    Var<Ref<GameObject>> _gameplayCameraFollowTarget, _gameplayCameraLookTarget;
    Var<SharedSet<Ref<Collider>>> _ignoredColliderSet;
    Vector2 _movementVector;
    Ref<Transform> _currentTarget;
    Ref<Collider> _currentCollider;
    /// In the space of the current target.
    Vector3 _trackingOffset;
};

class LookRotationInputActorPartCVK : public CustomVariableKey<Ref<LookRotationInputActorPart>> {};

}  // namespace QZ::Game
