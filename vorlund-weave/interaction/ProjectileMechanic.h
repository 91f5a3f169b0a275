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
    /// One made beside a projectile that is already in flight starts at once, and hears of no
    /// later launch.
    void WhenCreated() override {
        if (_projectile->IsLaunched()) {
            OnLaunchProjectile();
        } else {
            _subscriptions.Add(_projectile, _projectile->onLaunchProjectile,
                               {this, &ProjectileMechanic::OnLaunchProjectile});
            _isRegistered = true;
        }
        _subscriptions.Add(_projectile, _projectile->onFinalizeProjectile,
                           {this, &ProjectileMechanic::OnFinalizeProjectile});
    }
    void WhenDestroyed() override { _subscriptions.Clear(); }

    bool _isRegistered = false;
    Subscriptions _subscriptions;
};

}  // namespace QZ::Vorlund::Weave
