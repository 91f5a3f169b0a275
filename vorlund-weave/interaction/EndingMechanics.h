#pragma once

// Mechanics that bring a flight to its end.
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-weave/interaction/ProjectileMechanic.h"

namespace QZ::Vorlund::Weave {

/// Once the time is up it finalizes in every frame, for as long as the object stays active.
class ProjectileFinalizeAfterDuration : public ProjectileMechanic {
public:
    static void Describe(TypeBuilder<ProjectileFinalizeAfterDuration> type);

private:
    void OnLaunchProjectile() override { _elapsed = _projectileDuration; }
    void EachFrame() override;

    float _projectileDuration = 0;
    /// Counts down.
    float _elapsed = 0;
};

class ProjectileFinalizeAtValueBelow : public ProjectileMechanic {
public:
    static void Describe(TypeBuilder<ProjectileFinalizeAtValueBelow> type);

private:
    void OnLaunchProjectile() override;
    void OnFinalizeProjectile() override { _flight.Clear(); }
    void OnValueChanged(const std::string& name);

    std::string _valueName;
    float _comparisonValue = 0;
    Subscriptions _flight;
};

/// Takes an amount off a value at each interaction, whatever was hit.
class ProjectileOnInteractReduceValue : public ProjectileMechanic {
public:
    static void Describe(TypeBuilder<ProjectileOnInteractReduceValue> type);

private:
    void OnLaunchProjectile() override;
    void OnFinalizeProjectile() override { _flight.Clear(); }
    void Reduce();

    std::string _valueName;
    float _reducedAmount = 0;
    /// Not read.
    std::string _requiredHitTag;
    Subscriptions _flight;
};

class ProjectileReturnPoolAfterFinalize : public ProjectileMechanic {
public:
    static void Describe(TypeBuilder<ProjectileReturnPoolAfterFinalize> type);

private:
    void OnFinalizeProjectile() override { _memberBehaviour->ReturnPool(); }

    Ref<GameObjectPoolMemberBehaviour> _memberBehaviour;
};

}  // namespace QZ::Vorlund::Weave
