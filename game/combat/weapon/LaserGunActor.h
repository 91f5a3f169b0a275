/*
 * Ties shooting mode keys to states and keeps the selected state entered between Begin and Stop.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/states/generic/InstantStates.h"

namespace QZ::Game {

struct GunModePair {
    static void Describe(TypeBuilder<GunModePair> type) {
        type.Field("ModeKey", &GunModePair::ModeKey).Field("ModeState", &GunModePair::ModeState);
    }

    Ref<GenericKey> ModeKey;
    Ref<MonoStateComponent> ModeState;
};

/// A weapon that, while it runs, is in the one state that its shooting mode selects.
class LaserGunActor : public Actor {
public:
    static void Describe(TypeBuilder<LaserGunActor> type);

    void Begin() override;
    void Stop() override;

private:
    void InitializeAction() override;
    void OnShootingModeChange();
    void EnterMode();

    Ref<IScriptableObjectPoolCVK> _scriptableObjectPoolCVK;
    std::vector<GunModePair> _gunModes;
    Ref<VariableReplacerState> _variableReplacer;
    Ref<GenericKeyCVK> _shootingModeCVK;

    // Filled from _gunModes by InitializeAction, so rows edited afterwards have no effect until
    // that runs again.
    OrderedMap<Ref<GenericKey>, Ref<MonoStateComponent>> _gunModeDictionary;
    // Empty until the first Begin, which is why Stop tests it.
    Var<Ref<GenericKey>> _shootingMode;
    // Kept after Stop, so ask IsRunning whether it is still entered.
    Ref<MonoStateComponent> _current;
};

}  // namespace QZ::Game
