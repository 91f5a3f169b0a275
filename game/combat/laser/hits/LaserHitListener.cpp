/*
 * Turns the beam's keyed calls into OnStart and OnStop, and keeps the running actor being hit,
 * with its tags, for the derived listeners. In their frame work these ask HasTarget before they
 * touch the target.
 */
#include "game/combat/laser/hits/LaserHitListener.h"

#include "vorlund-core/actors/VActorExtension.h"

namespace QZ::Game {

void LaserHitListener::Describe(TypeBuilder<LaserHitListener> type) {
    type.Base<Component>()
        .Field("_startKey", &LaserHitListener::_startKey)
        .Field("_stopKey", &LaserHitListener::_stopKey);
}

void LaserHitListener::Invoke(const Ref<ActionKey<Ref<Transform>>>& key,
                              const Ref<Transform>& target) {
    if (key == _startKey) OnStart(target);
    if (key == _stopKey) OnStop();
}

void LaserTargetListener::OnStart(const Ref<Transform>& target) {
    _tagContainer = target->GetComponent<TagContainer>();
    if (!_tagContainer) {
        Log::Info("No container", target);
        return Release();
    }
    const Ref<IActor> actor = VActorExtension::GetActor(target->GetGameObject());
    if (actor && actor->IsRunning()) _current = actor;
}

bool LaserTargetListener::HasTarget() {
    // Release is virtual, so a derived listener also clears its own state when the target is lost
    // without a stop.
    if (_current && !(_tagContainer && _current->GetVariableBlackboard())) Release();
    return static_cast<bool>(_current);
}

}  // namespace QZ::Game
