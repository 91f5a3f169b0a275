#pragma once

#include "vorlund-weave/interaction/Projectile.h"

namespace QZ::Vorlund::Weave {

/// An add-on of a projectile, which hears of each launch and of the end of each flight.
class ProjectileMechanic : public Component {
public:
    static void Describe(TypeBuilder<ProjectileMechanic> type) {
        type.Base<Component>().Field("_projectile", &ProjectileMechanic::_projectile);
    }

protected:
    ProjectileMechanic() = default;

    virtual void OnLaunchProjectile() {}
    virtual void OnFinalizeProjectile() {}

    Ref<Projectile> _projectile;

private:
    void WhenCreated() override {
        _subscriptions.Add(_projectile, _projectile->onLaunchProjectile,
                           {this, &ProjectileMechanic::OnLaunchProjectile});
        _subscriptions.Add(_projectile, _projectile->onFinalizeProjectile,
                           {this, &ProjectileMechanic::OnFinalizeProjectile});
        if (_projectile->IsLaunched()) OnLaunchProjectile();
    }
    void WhenDestroyed() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

}  // namespace QZ::Vorlund::Weave
