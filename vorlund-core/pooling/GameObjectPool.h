/*
 * Holds the copies of one template as memberships in two lists, one active and one inactive, next
 * to a calculator that averages usage over time. A return that names an object is first resolved
 * to its membership, and then takes the same path as a return that starts at the membership. The
 * keeper has the pool sampled and then reads its average to decide how many idle copies to delete.
 */
#pragma once

#include "vorlund-core/pooling/GameObjectPoolMembership.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/UsageCalculator.h"

namespace QZ::Vorlund::Core {

/// The copies of one template. The one that has been idle longest is handed out first.
class GameObjectPool : public Tracked, public IGameObjectPool {
public:
    // Stays at 0 until the calculator has gathered enough sampled time, by default more than 15
    // seconds, and then holds that average until the next one is complete.
    float AverageInactiveCountPerRetrieve() const override {
        return _usageCalculator.AverageUsageCount();
    }
    Ref<Transform> PoolObjectParent() const override { return _parent; }
    Ref<GameObject> ClonedGameObject() const override { return _prefab; }
    int ActiveCount() const { return static_cast<int>(_activeObjectList.size()); }
    int InactiveCount() const { return static_cast<int>(_inactiveObjectList.size()); }

    void Initialize(const Ref<Transform>& parent, const Ref<GameObject>& prefab,
                    const GameObjects& alreadyMade, int initialCount) override;
    void RegisterInstantiatedObjects(const GameObjects& objects) override;
    void DeleteInactive(int count) override;
    void DeleteAllInactive() override { DeleteInactive(InactiveCount()); }

    Ref<GameObject> Retrieve() override;
    void Return(const Ref<GameObject>& object) override { Return(MembershipOf(object)); }
    /// The copy leaves the pool for good.
    void ReturnForDestroy(const Ref<GameObject>& object) override;
    void EvaluateUsage() override { Sample(1); }
    void Remove() override;

private:
    // A membership calls the private `Return` and `Unlist` directly on its pool, with itself as
    // the argument, so no lookup from object to membership is needed.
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
    // A call without an argument uses 1.5, whereas `EvaluateUsage` passes 1.
    void Sample(float idleWeight = 1.5f);

    Ref<Transform> _parent;
    Ref<GameObject> _prefab;
    Membership::List _activeObjectList, _inactiveObjectList;
    UsageCalculator _usageCalculator;
};

}  // namespace QZ::Vorlund::Core
