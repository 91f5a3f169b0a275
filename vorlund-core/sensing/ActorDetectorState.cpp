#include "vorlund-core/sensing/ActorDetectorState.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/actors/VActorExtension.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"
#include "vorlund-core/sensing/ColliderHandler.h"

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

void ActorDetectorState::Follow(GameObjectEvents& events, const Ref<Collider>& collider) {
    // Its destruction might be expected to be all it follows; but the physics engine tells no
    // trigger of a collider that is switched off, or that goes with its object, and an actor
    // switched off or back in its pool, or whose handler switched its colliders off, would stay.
    events.onDestroy.Add(this, &ActorDetectorState::OnEnteredObjectDestroyed);
    events.onDisable.Add(this, &ActorDetectorState::OnEnteredObjectDestroyed);
    if (const auto handler = collider->GetComponent<ColliderHandler>()) {
        handler->onDisableColliders.Add(this, &ActorDetectorState::OnDisableColliders);
    }
}

void ActorDetectorState::Unfollow(const Ref<Collider>& collider) {
    if (!collider) return;
    const Ref<Transform> root = KColliderExtension::GetPointedRootTransform(collider);
    if (const auto events = root->GetComponent<GameObjectEvents>()) {
        events->onDestroy.Remove(this, &ActorDetectorState::OnEnteredObjectDestroyed);
        events->onDisable.Remove(this, &ActorDetectorState::OnEnteredObjectDestroyed);
    }
    if (const auto handler = collider->GetComponent<ColliderHandler>()) {
        handler->onDisableColliders.Remove(this, &ActorDetectorState::OnDisableColliders);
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
    const Ref<IActor> actor = VActorExtension::GetActor(root);
    // As in the trigger detector list, a collider that is filed already is not filed again.
    if (!actor || _held.Files(actor, other)) return;
    Follow(*events, other);
    if (!_held.Enter(actor, other)) Unfollow(other);
}

void ActorDetectorState::OnTriggerDetectorExit(const Ref<Collider>& other) {
    const Ref<GameObject> root = RootOf(other);
    if (!root) return;
    const auto events = root->GetComponent<GameObjectEvents>();
    const Ref<IActor> actor = VActorExtension::GetActor(root);
    if (!events || !actor) return;
    Unfollow(other);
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

void ActorDetectorState::OnDisableColliders(const Ref<ColliderHandler>& handler) {
    for (const Ref<Collider>& collider : std::vector(handler->Colliders())) {
        if (collider) OnTriggerDetectorExit(collider);
    }
}

}  // namespace QZ::Vorlund::Core
