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
    if (!StopWatching()) return;
    for (const auto& [actor, colliders] : _held.Dictionary()) {
        for (const Ref<Collider>& collider : colliders) Unfollow(collider);
    }
    _held.Clear();
}

void ActorDetectorState::Unfollow(const Ref<Collider>& collider) {
    if (!collider) return;
    const Ref<Transform> root = KColliderExtension::GetPointedRootTransform(collider);
    if (const auto events = root->GetComponent<GameObjectEvents>()) {
        events->onDestroy.Remove(this, &ActorDetectorState::OnEnteredObjectDestroyed);
    }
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
        events->onDestroy.Add(this, &ActorDetectorState::OnEnteredObjectDestroyed);
        if (!_held.Enter(actor, other)) Unfollow(other);
    }
}

void ActorDetectorState::OnTriggerDetectorExit(const Ref<Collider>& other) {
    const Ref<GameObject> root = RootOf(other);
    if (!root) return;
    const auto events = root->GetComponent<GameObjectEvents>();
    const Ref<IActor> actor = VActorExtension::GetActor(root);
    if (!events || !actor) return;
    events->onDestroy.Remove(this, &ActorDetectorState::OnEnteredObjectDestroyed);
    _held.Exit(actor, other);
}

void ActorDetectorState::OnEnteredObjectDestroyed(const Ref<GameObject>& destroyed) {
    // An actor that is not held, because it left or the state stopped, raises no exit here: only
    // what is held can leave. What it lets go of, it stops following.
    const Ref<IActor> actor = VActorExtension::GetActor(destroyed);
    if (const auto* colliders = _held.Dictionary().Find(actor)) {
        for (const Ref<Collider>& collider : *colliders) Unfollow(collider);
    }
    _held.Drop(actor);
}

}  // namespace QZ::Vorlund::Core
