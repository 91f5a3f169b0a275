#pragma once

// Launchers that are no states: whoever owns one initializes, begins and stops it.
#include "game/combat/projectiles/ShotCycle.h"
#include "vorlund-core/blackboards/BaseVariableBlackboard.h"

namespace QZ::Game {

/// Shoots for as long as it runs, at the wait that it began with. Its projectiles must have been
/// initialized by their pool.
class TimedLauncher : public Component, public ShotCycle {
public:
    static void Describe(TypeBuilder<TimedLauncher> type);

    void Initialize() { BindShots(_blackboard); }
    void Begin();
    void Stop();
    void Shoot();

protected:
    void HandBlackboardTo(const Ref<IActor>& projectile) const;

    /// Holds the launcher's variables, and is handed to each projectile under `_blackboardCVK`.
    Ref<BaseVariableBlackboard> _blackboard;
    Ref<IVariableBlackboardCVK> _blackboardCVK;

private:
    void WhenDestroyed() override { Stop(); }
    void OnUpdate();

    bool _isRunning = false;
};

/// Makes each projectile its own owner.
class ProjectileLauncherComponent : public TimedLauncher {
public:
    static void Describe(TypeBuilder<ProjectileLauncherComponent> type);

private:
    void Load(const Ref<IActor>& projectile) override;
    Ref<IActor> OwnerFor(const Ref<IActor>& projectile) override { return projectile; }
};

/// Gives each projectile a speed and a load.
class LauncherBehaviour : public TimedLauncher {
public:
    static void Describe(TypeBuilder<LauncherBehaviour> type);

private:
    void Load(const Ref<IActor>& projectile) override;

    Ref<floatCVK> _moveSpeedCVK, _loadedCVK;
    float _moveSpeed = 0;
    float _loadedValue = 0;
};

}  // namespace QZ::Game
