#pragma once

#include "engine/render/Renderer.h"
#include "game/Namespace.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/foundation/time/Timer.h"
#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// A lamp that opens (lights up) and closes by a material and, if it has one, a light object.
class ZyrelLamp : public Component, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<ZyrelLamp> type);

    bool IsLampOpened() const { return _isLampOpened; }
    void Open() { Show(true); }
    void Close() { Show(false); }
    void Invoke(const Ref<ActionKey<>>& key) override;

private:
    void WhenStarted() override { Show(_startOpened); }
    void Show(bool opened);

    Ref<Renderer> _lampRenderer;
    int _materialIndex = 0;
    Ref<Material> _openedMaterial, _closedMaterial;
    Ref<GameObject> _lightObject;
    Ref<ActionKey<>> _lampOpenAK, _lampCloseAK;
    bool _startOpened = false;
    bool _isLampOpened = false;
};

/// Opens the lamps under a parent from the first on, or closes them from the last, one for each
/// period. It takes the open ones to be the first of the list.
class ZyrelLampSwitchSequenceState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<ZyrelLampSwitchSequenceState> type);

private:
    void OnEnter() override;
    void Tick();
    void FinishIfDone();

    Ref<GameObjectCVK> _lampParentCVK;
    bool _isSwitchOn = false;
    Timer _perSwitchTimer;
    std::vector<Ref<ZyrelLamp>> _lamps;
    std::size_t _switchOnLampCount = 0;
};

// clang-format off
class LampSwitchActorBlackboard : public RowBlackboard<
    Imported<GameObjectCVK, "LampParentCVK">,
    Preset<TransformCVK, "MoveTransformCVK">,
    Preset<boolCVK, "ShouldBeActiveCVK">,
    Preset<GameObjectPoolMemberBehaviourCVK, "PoolMemberCVK">> {};
// clang-format on

}  // namespace QZ::Game
