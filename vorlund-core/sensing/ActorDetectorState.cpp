#include "vorlund-core/sensing/ActorDetectorState.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"

namespace QZ::Vorlund::Core {

void ActorDetectorState::Describe(TypeBuilder<ActorDetectorState> type) {
    DescribeWatcher(type.Base<MonoStateComponent>()).Implements<IActorDetector>();
}

void ActorDetectorState::OnEnter() {
    BeginIfNot();
}

void ActorDetectorState::OnExit() {
    StopIfNot();
}

void ActorDetectorState::StopIfNot() {
    if (StopWatching()) _held.Clear();
}

Ref<GameObject> ActorDetectorState::RootOf(const Ref<Collider>& other) const {
    if (!IsWatching() || !_allowedTagList.Contains(other->Tag())) return {};
    return KColliderExtension::GetPointedRootTransform(other)->GetGameObject();
}

void ActorDetectorState::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    const Ref<GameObject> root = RootOf(other);
    if (!root) return;
    const auto events = root->GetComponent<GameObjectEvents>();
    if (!events) return Log::Info(NoEventsMessage, root);
    if (const Ref<IActor> actor = VActorExtension::GetActor(root)) {
        ListenOnce(events->onDestroy, this, &ActorDetectorState::OnEnteredObjectDestroyed);
        _held.Enter(actor, other);
    }
}

void ActorDetectorState::OnTriggerDetectorExit(const Ref<Collider>& other) {
    // As in `TriggerDetectorList`: what is not held is reported only when it really leaves.
    Ref<IActor> actor = _held.HolderOf(other);
    if (!actor && other->IsActiveAndEnabled()) {
        const Ref<GameObject> root = RootOf(other);
        if (root && root->GetComponent<GameObjectEvents>()) actor = VActorExtension::GetActor(root);
    }
    if (!actor) return;
    actor->GetGameObject()->IsBeingDestroyed() ? _held.Drop(actor) : _held.Exit(actor, other);
}

void ActorDetectorState::OnEnteredObjectDestroyed(const Ref<GameObject>& destroyed) {
    _held.Drop(VActorExtension::GetActor(destroyed));
}

}  // namespace QZ::Vorlund::Core
