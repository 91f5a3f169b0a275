#include "vorlund-core/sensing/TriggerDetectorList.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"
#include "vorlund-core/foundation/extensions/KGameObjectExtension.h"
#include "vorlund-core/sensing/ColliderHandler.h"

namespace QZ::Vorlund::Core {

void TriggerDetectorList::Describe(TypeBuilder<TriggerDetectorList> type) {
    DescribeWatcher(type.Base<Component>())
        .Field("_extraFilters", &TriggerDetectorList::_extraFilters)
        .Method("InitializeIfNot", &TriggerDetectorList::InitializeIfNot)
        .Method("BeginIfNot", &TriggerDetectorList::BeginIfNot)
        .Method("StopIfNot", &TriggerDetectorList::StopIfNot)
        .Method("FocusedObject", &TriggerDetectorList::FocusedObject)
        .Method("HasFocusedObject", &TriggerDetectorList::HasFocusedObject);
}

void TriggerDetectorList::BeginIfNot(const std::vector<Ref<GameObject>>& ignoredGameObjects) {
    if (!BeginWatching(*this)) return;
    _ignoredGameObjects.Clear();
    for (const Ref<GameObject>& ignored : ignoredGameObjects) _ignoredGameObjects.Add(ignored);
}

void TriggerDetectorList::StopIfNot() {
    if (!StopWatching()) return;
    _held.Clear();
    onStop.Raise();
}

bool TriggerDetectorList::EvaluateTags(const Ref<Collider>& other) const {
    return _allowedTagList.empty() || _allowedTagList.Contains(other->Tag());
}

Ref<GameObject> TriggerDetectorList::Accept(const Ref<Collider>& other) const {
    // An event that is under way still reaches a list that one of its listeners has stopped.
    if (!IsRunning() || !EvaluateTags(other)) return {};
    const Ref<Transform> root = KColliderExtension::GetPointedRootTransform(other);
    for (const Ref<TriggerDetectorListFilter>& filter : _extraFilters) {
        if (!filter->Evaluate(other, root)) return {};
    }
    if (_ignoredGameObjects.Contains(root->GetGameObject())) return {};
    if (root->GetComponent<GameObjectEvents>()) return root->GetGameObject();
    Log::Error(NoEventsMessage, root);
    return {};
}

void TriggerDetectorList::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    const Ref<GameObject> object = Accept(other);
    if (!object) return;
    GameObjectEvents& events = *object->GetComponent<GameObjectEvents>();
    ListenOnce(events.onDestroy, this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled);
    ListenOnce(events.onDisable, this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled);
    if (const auto handler = other->GetComponent<ColliderHandler>()) {
        ListenOnce(handler->onDisableColliders, this, &TriggerDetectorList::OnDisableColliders);
    }
    _held.Enter(object, other);
    onColliderEnterAccepted.Raise(object, other);
}

void TriggerDetectorList::OnTriggerDetectorExit(const Ref<Collider>& other) {
    // What is held is let go without new tests. What is not is reported only when it really leaves:
    // a collider that goes off is announced by the engine, by its object and by its handler.
    Ref<GameObject> object = _held.HolderOf(other);
    if (!object && other->IsActiveAndEnabled()) object = Accept(other);
    if (!object) return;
    if (!object->ActiveInHierarchy() || object->IsBeingDestroyed()) {
        return OnEnteredObjectDestroyedOrDisabled(object);
    }
    _held.Exit(object, other);
    onColliderExitAccepted.Raise(object, other);
}

void TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled(const Ref<GameObject>& destroyed) {
    _held.Drop(destroyed, [&](const Ref<Collider>& collider) {
        onColliderExitAccepted.Raise(destroyed, collider);
    });
}

void TriggerDetectorList::OnDisableColliders(const Ref<ColliderHandler>& handler) {
    for (const Ref<Collider>& collider : std::vector(handler->Colliders())) {
        if (collider) OnTriggerDetectorExit(collider);
    }
}

}  // namespace QZ::Vorlund::Core
