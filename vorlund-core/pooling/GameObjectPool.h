#pragma once

#include "vorlund-core/pooling/GameObjectPoolMembership.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/UsageCalculator.h"

namespace QZ::Vorlund::Core {

/// The copies of one template. The one that has been idle longest is handed out first.
class GameObjectPool : public Tracked {
public:
    void Initialize(const Ref<Transform>& parent, const Ref<GameObject>& prefab,
                    const GameObjects& alreadyMade, int initialCount);
    void RegisterInstantiatedObjects(const GameObjects& objects);

    Ref<Transform> PoolObjectParent() const { return _parent; }
    Ref<GameObject> ClonedGameObject() const { return _prefab; }
    int ActiveCount() const { return static_cast<int>(_activeObjectList.size()); }
    int InactiveCount() const { return static_cast<int>(_inactiveObjectList.size()); }
    /// Below zero when there have been more idle copies than use for them.
    float AverageInactiveCountPerRetrieve() const { return _usageCalculator.AverageUsageCount(); }
    void EvaluateUsage() { Sample(1); }

    Ref<GameObject> Retrieve();
    void Return(const Ref<GameObject>& object) { Return(MembershipOf(object)); }
    /// For a copy in use that is being destroyed: it leaves the pool for good.
    void ReturnForDestroy(const Ref<GameObject>& object);

    void DeleteInactive(int count);
    void DeleteAllInactive() { DeleteInactive(InactiveCount()); }
    /// Destroys every copy, in use or idle.
    void Remove();

private:
    friend class GameObjectPoolMembership;
    using Membership = GameObjectPoolMembership;

    static Membership& MembershipOf(const Ref<GameObject>& object);
    void Return(Membership& membership);
    void Clone();
    void Enrol(Membership& membership, bool cloned);
    void NotifyReturned(Membership& membership);
    Membership* OldestIdle();
    void MoveTo(Membership::List& list, Membership& membership);
    void Unlist(Membership& membership);
    bool IsIn(const Membership::List& list, const Membership& membership) const;
    void Sample(float idleWeight = 1.5f);

    Ref<Transform> _parent;
    Ref<GameObject> _prefab;
    Membership::List _activeObjectList, _inactiveObjectList;
    UsageCalculator _usageCalculator;
};

using IGameObjectPool = GameObjectPool;

}  // namespace QZ::Vorlund::Core
