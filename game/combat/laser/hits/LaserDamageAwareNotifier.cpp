#include "game/combat/laser/hits/LaserDamageAwareNotifier.h"

#include "vorlund-core/actors/VActorExtension.h"

namespace QZ::Game {

void LaserDamageAwareNotifier::Describe(TypeBuilder<LaserDamageAwareNotifier> type) {
    using Self = LaserDamageAwareNotifier;
    type.Base<LaserTargetListener>()
        .Field("_selfBlackboard", &Self::_selfBlackboard)
        .Field("_restoreTag", &Self::_restoreTag)
        .Field("_leachingTag", &Self::_leachingTag)
        .Field("_restoreMode", &Self::_restoreMode)
        .Field("_leachMode", &Self::_leachMode)
        .Field("_setsHitAwareness", &Self::_setsHitAwareness)
        .Field("_isBeingHitCVK", &Self::_isBeingHitCVK)
        .Field("_worldHitPointCVK", &Self::_worldHitPointCVK)
        .Field("_worldHitSourceCVK", &Self::_worldHitSourceCVK)
        .Field("_sourceActorCVK", &Self::_sourceActorCVK)
        .Field("_raycastHitCVK", &Self::_raycastHitCVK);
}

void LaserDamageAwareNotifier::OnStart(const Ref<Transform>& target) {
    const auto tags = target->GetComponent<TagContainer>();
    // One might expect a start on something without tags only to take up its lack of tags, but the
    // target still held would then be judged by no tags at its stop and stay told of the hit.
    if (!tags) return Release();
    _tagContainer = tags;
    _raycastHit = _raycastHitCVK->Get(_selfBlackboard);
    const Ref<IActor> actor = VActorExtension::GetActor(target->GetGameObject());
    if (!actor || actor == _current) return;
    // A start without a stop since the last one: the last target hears the end first.
    if (_current) Release();
    _current = actor;
    Write(_sourceActorCVK, _sourceActorCVK->Get(_selfBlackboard)->Value());
    TrySetHitAwarenessFlag(true);
}

void LaserDamageAwareNotifier::Release() {
    // When only the part that was hit has been destroyed, its actor must still hear of the end.
    if (!_tagContainer && _setsHitAwareness) Write(_isBeingHitCVK, false);
    TrySetHitAwarenessFlag(false);
    Write(_sourceActorCVK, nullptr);
    LaserTargetListener::Release();
}

void LaserDamageAwareNotifier::EachFrame() {
    if (HasTarget()) TrySetHitAwarenessPoint();
}

void LaserDamageAwareNotifier::TrySetHitAwarenessFlag(bool isHit) {
    if (Tells(_restoreTag, _restoreMode) || Tells(_leachingTag, _leachMode))
        Write(_isBeingHitCVK, isHit);
}

void LaserDamageAwareNotifier::TrySetHitAwarenessPoint() {
    const bool restores = Tells(_restoreTag, _restoreMode);
    if (restores || Tells(_leachingTag, _leachMode))
        Write(_worldHitPointCVK, _raycastHit->Value().point);
    if (restores) Write(_worldHitSourceCVK, GetTransform()->Position());
}

}  // namespace QZ::Game
