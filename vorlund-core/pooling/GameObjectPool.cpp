#include "vorlund-core/pooling/GameObjectPool.h"

namespace QZ::Vorlund::Core {

namespace {

/// Tells the listeners that the object has at this moment. The spare list is borrowed for the walk,
/// so that a listener who takes the same object out or back meanwhile does not disturb it.
template <class Listener>
void Tell(GameObject& object, std::vector<Ref<Listener>>& spare, void (Listener::*hear)()) {
    std::vector<Ref<Listener>> listeners = std::exchange(spare, {});
    object.GetComponents(listeners);
    for (const Ref<Listener>& listener : listeners) {
        if (listener) (*listener.*hear)();
    }
    listeners.clear();
    if (listeners.capacity() > spare.capacity()) spare = std::move(listeners);
}

}  // namespace

void GameObjectPool::Initialize(const Ref<Transform>& parent, const Ref<GameObject>& prefab,
                                const GameObjects& alreadyMade, int initialCount) {
    MembershipOf(prefab);
    for (Membership::List* list : {&_activeObjectList, &_inactiveObjectList}) {
        for (const Ref<Membership>& membership : std::exchange(*list, {})) {
            if (membership) membership->_list = nullptr;
        }
    }
    _parent = parent;
    _prefab = prefab;
    RegisterInstantiatedObjects(alreadyMade);
    for (int i = 0; i < initialCount; ++i) Clone();
    _usageCalculator.SetInitial();
}

// One might expect only the idle copies to be passed over here. A copy in use taken in again would
// be listed twice, and one of another pool would be listed by both, each handing it out and
// destroying it; so a copy listed by this pool is passed over, and one of another pool moves here.
void GameObjectPool::RegisterInstantiatedObjects(const GameObjects& objects) {
    for (const Ref<GameObject>& object : objects) {
        Membership& membership = MembershipOf(object);
        if (membership._registeredPool == this && membership._list) continue;
        if (membership._registeredPool) membership._registeredPool->Unlist(membership);
        membership._list = nullptr;
        MoveTo(membership.StartsActive() ? _activeObjectList : _inactiveObjectList, membership);
        Enrol(membership, false);
    }
}

Ref<GameObject> GameObjectPool::Retrieve() {
    if (!OldestIdle()) Clone();
    Membership* membership = OldestIdle();
    if (!membership) return {};
    MoveTo(_activeObjectList, *membership);
    membership->CheckoutRetrieve();
    Tell(*membership->_memberGameObject, membership->_retrieveListeners,
         &IGameObjectPoolRetrieveListener::OnRetrievedFromGameObjectPool);
    Sample();
    return membership->_memberGameObject;
}

void GameObjectPool::Return(Membership& membership) {
    const Ref<GameObject>& object = membership._memberGameObject;
    if (!IsIn(_activeObjectList, membership)) {
        return Log::Error("Somethings really fishy, " + object->Name() +
                              " wasn't considered as active by this pool",
                          object);
    }
    MoveTo(_inactiveObjectList, membership);
    NotifyReturned(membership);
    // One might expect the copy to be put back under the pool in every case. A listener that hears
    // of the return may have taken it out again, and placed it, or destroyed it; the first would
    // lose its place, the second would be reached through nothing, so neither is moved.
    if (object && !membership.IsActive()) object->GetTransform()->SetParent(_parent);
    Sample();
}

void GameObjectPool::ReturnForDestroy(const Ref<GameObject>& object) {
    Membership& membership = MembershipOf(object);
    if (!IsIn(_activeObjectList, membership)) return;
    Unlist(membership);
    NotifyReturned(membership);
    Sample();
}

void GameObjectPool::DeleteInactive(int count) {
    for (Membership* membership; count-- > 0 && (membership = OldestIdle());) {
        const Ref<GameObject> object = membership->_memberGameObject;
        // An idle copy that was made in use still says so, and unregistering would refuse it as
        // one in use; it is idle, since it is listed so.
        membership->_isActive = false;
        membership->CheckoutUnregister();
        for (const auto& listener : object->GetComponents<IGameObjectPoolUnregisterListener>())
            listener->OnUnregisterFromGameObjectPool();
        Destroy(object);
    }
}

void GameObjectPool::Remove() {
    for (Membership::List* list : {&_activeObjectList, &_inactiveObjectList}) {
        for (const Ref<Membership>& membership : std::exchange(*list, {})) {
            if (!membership) continue;
            membership->_list = nullptr;
            membership->_registeredPool = {};
            Destroy(membership->_memberGameObject);
        }
    }
}

GameObjectPoolMembership& GameObjectPool::MembershipOf(const Ref<GameObject>& object) {
    const auto member = object->GetComponent<IGameObjectPoolMember>();
    if (!member)
        throw std::invalid_argument(object->Name() +
                                    " has no pool member component, so it cannot be pooled");
    auto* membership = dynamic_cast<Membership*>(member->PoolMembership().Get());
    if (!membership)
        throw std::invalid_argument(object->Name() +
                                    "'s pool member gives a membership that this pool cannot keep");
    return *membership;
}

void GameObjectPool::Clone() {
    Membership& membership = MembershipOf(Instantiate(_prefab, _parent));
    Enrol(membership, true);
    MoveTo(_inactiveObjectList, membership);
}

void GameObjectPool::Enrol(Membership& membership, bool cloned) {
    const Ref<GameObject> object = membership._memberGameObject;
    membership.CheckoutRegister(this);
    for (const auto& listener : object->GetComponents<IGameObjectPoolInstantiateListener>()) {
        if (cloned) listener->OnInstantiatedByGameObjectPool();
    }
    for (const auto& listener : object->GetComponents<IGameObjectPoolRegisterListener>()) {
        listener->OnRegisteredToGameObjectPool(membership.IsActive());
    }
}

void GameObjectPool::NotifyReturned(Membership& membership) {
    membership.CheckoutReturn();
    Tell(*membership._memberGameObject, membership._returnedListeners,
         &IGameObjectPoolReturnedListener::OnReturnedToGameObjectPool);
}

/// Drops on the way the copies that have gone without a word, never having been switched on.
GameObjectPoolMembership* GameObjectPool::OldestIdle() {
    for (; !_inactiveObjectList.empty(); _inactiveObjectList.pop_front()) {
        Membership* oldest = _inactiveObjectList.front().Get();
        if (!oldest) continue;
        if (oldest->_memberGameObject && !oldest->_memberGameObject->IsBeingDestroyed())
            return oldest;
        oldest->_list = nullptr;
    }
    return nullptr;
}

void GameObjectPool::MoveTo(Membership::List& list, Membership& membership) {
    if (membership._list) {
        list.splice(list.end(), *membership._list, membership._place);
    } else {
        membership._place = list.emplace(list.end(), &membership);
    }
    membership._list = &list;
}

void GameObjectPool::Unlist(Membership& membership) {
    if (Membership::List* list = std::exchange(membership._list, nullptr))
        list->erase(membership._place);
}

bool GameObjectPool::IsIn(const Membership::List& list, const Membership& membership) const {
    return membership._registeredPool.Get() == this && membership._list == &list;
}

void GameObjectPool::Sample(float idleWeight) {
    _usageCalculator.EvaluateUsage(ActiveCount() - idleWeight * InactiveCount());
}

}  // namespace QZ::Vorlund::Core
