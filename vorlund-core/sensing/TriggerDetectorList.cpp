/*
 * Keeps the objects whose colliders are inside the watched triggers and raises events as they come
 * and go. Accept turns a collider into the object it stands for, or refuses it, on entering and on
 * leaving alike. An object also goes when it is destroyed or disabled, and colliders go when their
 * ColliderHandler switches them off. Follow subscribes to those events and Unfollow undoes it, so
 * the subscriptions have to keep step with what is filed in _held.
 */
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
    // While the list is running, a second call changes nothing, not even the ignored objects.
    if (IsRunning()) return;
    _ignoredGameObjects.Clear();
    for (const Ref<GameObject>& ignored : ignoredGameObjects) _ignoredGameObjects.Add(ignored);
    BeginWatching(*this);
}

void TriggerDetectorList::StopIfNot() {
    if (Forget()) onStop.Raise();
}

bool TriggerDetectorList::Forget() {
    if (!StopWatching()) return false;
    // Unfollowing has to come before Clear, which empties the dictionary that this loop walks. No
    // exit is announced for what is let go.
    for (const auto& [object, colliders] : _held.Dictionary()) {
        for (const Ref<Collider>& collider : colliders) Unfollow(object, collider);
    }
    _held.Clear();
    return true;
}

bool TriggerDetectorList::EvaluateTags(const Ref<Collider>& other) const {
    return _allowedTagList.empty() || _allowedTagList.Contains(other->Tag());
}

Ref<GameObject> TriggerDetectorList::Accept(const Ref<Collider>& other) const {
    // An event that is under way still reaches a list that one of its listeners has stopped.
    if (!IsRunning() || !EvaluateTags(other)) return {};
    const Ref<Transform> root = KColliderExtension::GetPointedRootTransform(other);
    // Filters are asked again when a collider leaves, so their answer decides about exits as well
    // as entries.
    for (const Ref<TriggerDetectorListFilter>& filter : _extraFilters) {
        if (!filter->Evaluate(other, root)) return {};
    }
    // The root's object is compared, not the collider's own: a hand collider that points to a body
    // is ignored when the body is listed.
    if (_ignoredGameObjects.Contains(root->GetGameObject())) return {};
    // Follow dereferences this component without a check, so an object that lacks it must be
    // refused here.
    if (root->GetComponent<GameObjectEvents>()) return root->GetGameObject();
    Log::Error(NoEventsMessage, root);
    return {};
}

void TriggerDetectorList::Follow(const Ref<GameObject>& object, const Ref<Collider>& collider) {
    GameObjectEvents& events = *object->GetComponent<GameObjectEvents>();
    events.onDestroy.Add(this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled);
    events.onDisable.Add(this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled);
    if (const auto handler = collider->GetComponent<ColliderHandler>()) {
        handler->onDisableColliders.Add(this, &TriggerDetectorList::OnDisableColliders);
    }
}

void TriggerDetectorList::Unfollow(const Ref<GameObject>& object, const Ref<Collider>& collider) {
    // The object or the collider may already be gone, and each half is skipped on its own.
    if (const auto events = object ? object->GetComponent<GameObjectEvents>() : nullptr) {
        events->onDestroy.Remove(this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled);
        events->onDisable.Remove(this, &TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled);
    }
    if (const auto handler = collider ? collider->GetComponent<ColliderHandler>() : nullptr) {
        handler->onDisableColliders.Remove(this, &TriggerDetectorList::OnDisableColliders);
    }
}

void TriggerDetectorList::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    const Ref<GameObject> object = Accept(other);
    // A collider that is filed might be expected to be filed again; but a trigger switched off and
    // on around what it holds hears it enter anew, and it would then have to leave twice.
    if (!object || _held.Files(object, other)) return;
    // Following comes first because Enter raises events, and a listener may destroy the object
    // while it is being announced. If Enter returns false nothing was filed, and the subscription
    // is taken back.
    Follow(object, other);
    if (_held.Enter(object, other)) {
        onColliderEnterAccepted.Raise(object, other);
    } else {
        Unfollow(object, other);
    }
}

void TriggerDetectorList::OnTriggerDetectorExit(const Ref<Collider>& other) {
    const Ref<GameObject> object = Accept(other);
    if (!object) return;
    Unfollow(object, other);
    // With two colliders filed, the first to leave is only erased, and the second also lets go of
    // the object and raises the unique exit. The accepted exit below is raised both times.
    _held.Exit(object, other);
    onColliderExitAccepted.Raise(object, other);
}

void TriggerDetectorList::OnEnteredObjectDestroyedOrDisabled(const Ref<GameObject>& destroyed) {
    // What it lets go of, it stops following, so that an object it forgot never reaches it.
    if (const auto* colliders = _held.Dictionary().Find(destroyed)) {
        // Done before Drop, which removes the entry that holds these colliders.
        for (const Ref<Collider>& collider : *colliders) Unfollow(destroyed, collider);
    }
    // Drop makes these calls before it raises the unique exit, whereas an ordinary exit raises the
    // accepted exit last.
    _held.Drop(destroyed, [&](const Ref<Collider>& collider) {
        onColliderExitAccepted.Raise(destroyed, collider);
    });
}

void TriggerDetectorList::OnDisableColliders(const Ref<ColliderHandler>& handler) {
    // The loop walks a copy, since a listener may make the handler replace its list meanwhile.
    for (const Ref<Collider>& collider : std::vector(handler->Colliders())) {
        if (collider) OnTriggerDetectorExit(collider);
    }
}

}  // namespace QZ::Vorlund::Core
