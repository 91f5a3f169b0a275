/*
 * Turns the drag into yaw and pitch of the rig, casts the aim ray, and publishes what it met
 * through blackboard variables. `InitializeAction` binds those variables and `BeginningUpdate`
 * sets the clamp flags. `EachFrame` then reads the drag, casts the ray, chooses between the plain
 * drag and the turn to a tracked point, and has the clamp cut that turn before it is applied. The
 * ray step and the tracking step share the current target, and the tracked point is stored in that
 * target's space.
 */
#include "game/characters/aiming/LookRotationInputActorPart.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/sensing/TrackingPointer.h"

namespace QZ::Game {

using Look = LookRotationInputActorPart;

namespace {

/// How far the tracked point slides for one unit of drag.
constexpr float SlidePerUnit = 0.2f;

// A `TrackingPointer` on the hit object redirects the tracking to its final transform; without
// one, the hit transform itself is tracked.
Ref<Transform> TrackedFor(const Ref<Transform>& target) {
    const Ref<TrackingPointer> pointer = target->GetComponent<TrackingPointer>();
    return pointer ? pointer->GetFinal() : target;
}

// Flattening both directions onto the plane across the axis leaves out the part that belongs to
// the other turn: about the up axis, a difference in height adds nothing to the yaw.
float AngleAbout(Vector3 axis, Vector3 from, Vector3 to) {
    return SignedAngle(ProjectOnPlane(from, axis), ProjectOnPlane(to, axis), axis);
}

void PlaceAnchor(const Var<Ref<GameObject>>& anchor, const Ref<Transform>& pose) {
    if (anchor)
        anchor->Value()->GetTransform()->SetPositionAndRotation(pose->Position(), pose->Rotation());
}

}  // namespace

void Look::Describe(TypeBuilder<Look> type) {
    // The aim keeps its own set of tags in place of what a part stores: no sub-parts and no
    // blackboard of its own.
    type.Base<ActorPart>()
        .Without("_attachedVariableBlackboard")
        .Without("_subActorParts")
        .Field("_lookPointCVK", &Look::_lookPointCVK)
        .Field("_raycastHitCVK", &Look::_raycastHitCVK)
        .Field("_isHitCVK", &Look::_isHitCVK)
        .Field("_isLookHitTargetCVK", &Look::_isLookHitTargetCVK)
        .Field("_gameplayCameraFollowTargetCVK", &Look::_gameplayCameraFollowTargetCVK)
        .Field("_gameplayCameraLookTargetCVK", &Look::_gameplayCameraLookTargetCVK)
        .Field("_rotationClamp", &Look::_rotationClamp)
        .Field("_dragInput", &Look::_dragInput)
        .Field("_yawTransform", &Look::_yawTransform)
        .Field("_pitchTransform", &Look::_pitchTransform)
        .Field("_directionMockTransform", &Look::_directionMockTransform)
        .Field("_cameraMockTransform", &Look::_cameraMockTransform)
        .Field("_targetableRayDistance", &Look::_targetableRayDistance)
        .Field("_targetableRayLayerMask", &Look::_targetableRayLayerMask)
        .Field("_raycastDetector", &Look::_raycastDetector)
        .Field("_tagSet", &Look::_tagSet)
        .Field("_leastTrackingDistance", &Look::_leastTrackingDistance)
        .Field("_trackedControlSensitivity", &Look::_trackedControlSensitivity)
        .Field("_hitVisualizationObject", &Look::_hitVisualizationObject)
        .Field("_ignoredColliderSetCVK", &Look::_ignoredColliderSetCVK)
        .Field("_canTrackCVK", &Look::_canTrackCVK);
}

void Look::InitializeAction() {
    // This listener is the one place where a ray hit sets the tracking offset.
    _raycastDetector.onStartHitTarget.Add(this, &Look::OnStartHitTarget);
    const Ref<IVariableBlackboard> blackboard = GetVariableBlackboard();
    _canTrack = _canTrackCVK->Get(blackboard);
    _lookPoint = _lookPointCVK->Get(blackboard);
    _raycastHit = _raycastHitCVK->Get(blackboard);
    _isHit = _isHitCVK->Get(blackboard);
    _isLookHitTarget = _isLookHitTargetCVK->Get(blackboard);
    _ignoredColliderSet = _ignoredColliderSetCVK->Get(blackboard);
    // The two camera keys may be left unset, and their anchors then stay empty and are skipped by
    // `PlaceAnchor`. The keys above are used unchecked and must be set.
    if (_gameplayCameraFollowTargetCVK)
        _gameplayCameraFollowTarget = _gameplayCameraFollowTargetCVK->Get(blackboard);
    if (_gameplayCameraLookTargetCVK)
        _gameplayCameraLookTarget = _gameplayCameraLookTargetCVK->Get(blackboard);
}

void Look::BeginningUpdate(bool& isDone) {
    // No turn made here has a roll and `TurnRig` applies none, so the roll arc is left out and its
    // transforms are not needed for clamping.
    _rotationClamp->ClampRoll = false;
    _rotationClamp->ClampPitch = _rotationClamp->ClampYaw = true;
    isDone = true;
}

void Look::EachFrame() {
    if (!IsReadyForUpdate()) return;
    _dragInput->CheckForTouch();
    _dragInput->UpdateDrag();
    // Read after the drag is updated, and once, because both the plain turn and the slide in
    // `Track` use it.
    _movementVector = CalculateMoveDeltaVector();
    // Must come before `IsTracking`, which reads the hit flag and the target that this step
    // refreshes.
    SendRayAndDefineLookPoint();
    // In the plain turn the vertical drag is negated: a drag of (3, 2) asks for a yaw of 3 and a
    // pitch of -2 degrees.
    TurnRig(IsTracking() ? Track() : Turn{_movementVector.x, -_movementVector.y});
    PlaceAnchor(_gameplayCameraFollowTarget, _cameraMockTransform);
    PlaceAnchor(_gameplayCameraLookTarget, _directionMockTransform);
}

void Look::SendRayAndDefineLookPoint() {
    const Vector3 origin = _directionMockTransform->Position(),
                  direction = _directionMockTransform->Forward();
    RaycastHit hit;
    const bool isHit = _raycastDetector.RaycastNonAllocFirstValid(
        hit, origin, direction, _targetableRayDistance, _tagSet.Items(),
        *_ignoredColliderSet->Value(), _targetableRayLayerMask);
    // A miss still gives a look point, the far end of the ray: 30 units ahead at the default
    // distance.
    _lookPoint->SetValue(isHit ? hit.point : origin + direction * _targetableRayDistance);
    // The target is looked up again only when the ray meets another collider. A miss keeps the
    // last collider and target.
    if (isHit && hit.collider != _currentCollider) {
        _currentCollider = hit.collider;
        _currentTarget = TrackedFor(hit.collider->GetTransform());
    }
    _hitVisualizationObject->GetTransform()->SetPosition(_lookPoint->Value());
    // Written on a miss too, so readers must check the hit flag before they use it.
    _raycastHit->SetValue(hit);
    _isHit->SetValue(isHit);
    _isLookHitTarget->SetValue(_raycastDetector.IsHittingTarget());
}

void Look::OnStartHitTarget(const Ref<Transform>& target, const RaycastHit& hit) {
    _currentTarget = TrackedFor(target);
    // Kept in the target's space, so the point moves with it. For an unturned, unscaled target at
    // (10, 0, 0), a hit at (10, 1, 0) is stored as (0, 1, 0); once the target is at (12, 0, 0),
    // the point is (12, 1, 0).
    _trackingOffset = _currentTarget->InverseTransformPoint(hit.point);
}

bool Look::IsTracking() const {
    // Comes before the distance test, which needs a current target.
    if (!_canTrack->Value() || !_isLookHitTarget->Value()) return false;
    // Closer than the least distance the drag turns the rig directly; at exactly that distance, 3
    // by default, tracking still holds.
    return Distance(_directionMockTransform->Position(),
                    _currentTarget->TransformPoint(_trackingOffset)) >= _leastTrackingDistance;
}

Look::Turn Look::Track() {
    const Transform& eye = *_directionMockTransform;
    // Taken before the slide and used for the turn below, so this frame's drag first shows in the
    // next frame's turn.
    const Vector3 point = _currentTarget->TransformPoint(_trackingOffset);
    // With a sensitivity of 1, a drag of 5 units slides the point by 1.
    const Vector2 slide = _movementVector * (SlidePerUnit * _trackedControlSensitivity);
    _trackingOffset =
        _currentTarget->InverseTransformPoint(point + eye.Right() * slide.x + eye.Up() * slide.y);
    const Vector3 towards = Normalized(point - eye.Position());
    return {AngleAbout(eye.Up(), eye.Forward(), towards),
            AngleAbout(eye.Right(), eye.Forward(), towards)};
}

void Look::TurnRig(Turn turn) {
    // The arcs are measured from the present forwards, so the cut must come before either
    // transform is turned.
    _rotationClamp->Clamp(turn.yaw, turn.pitch, turn.roll);
    const Vector3 up = _yawTransform->Up();
    _yawTransform->SetRotation(
        LookRotation(AngleAxis(turn.yaw, up) * _yawTransform->Forward(), up));
    // Reads the right axis after the yaw has been applied, so the pitch is about the new one.
    // Looking along the result with the rig's `up` keeps roll out.
    _pitchTransform->SetRotation(LookRotation(
        AngleAxis(turn.pitch, _yawTransform->Right()) * _pitchTransform->Forward(), up));
}

}  // namespace QZ::Game
