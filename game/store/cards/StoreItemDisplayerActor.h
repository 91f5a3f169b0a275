#pragma once

#include "game/interface/InterfaceActor.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/states/nested/SubStateMachineStates.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

class IObtainableActor {
public:
    virtual ~IObtainableActor() = default;

    virtual bool IsObtained() const = 0;
    virtual void SetIsObtained(bool obtained) = 0;
    virtual bool IsObtainable() const = 0;
    virtual void SetIsObtainable(bool obtainable) = 0;
    /// Each forces its view.
    virtual void SetObtainable() = 0;
    virtual void SetObtained() = 0;
    virtual void SetNotObtainable() = 0;
    virtual void SetSelected() = 0;
};

/// A card of the store. It is disabled until its activated flag is set; then it shows one of four
/// views, which follows its other three flags.
class StoreItemDisplayerActor : public InterfaceActor, public IObtainableActor {
public:
    static void Describe(TypeBuilder<StoreItemDisplayerActor> type);

    void Begin() override;
    void Stop() override;

    bool IsObtained() const override { return _isObtained->Value(); }
    void SetIsObtained(bool obtained) override { _isObtained->SetValue(obtained); }
    bool IsObtainable() const override { return _isObtainable->Value(); }
    void SetIsObtainable(bool obtainable) override { _isObtainable->SetValue(obtainable); }
    void SetObtainable() override { Views().SetState(_obtainableState.State()); }
    void SetObtained() override { Views().SetState(_obtainedState.State()); }
    void SetNotObtainable() override { Views().SetState(_notObtainableState.State()); }
    void SetSelected() override { Views().SetState(_selectedState.State()); }

protected:
    virtual void OnPrepareRootStateMachineBindings(std::vector<ActorStateBinding>& bindings);
    virtual bool EvaluateNotObtainableToObtainable() { return IsObtainable() && !IsObtained(); }
    virtual bool EvaluateObtainableToNotObtainable() { return !IsObtainable() && !IsObtained(); }
    /// One might expect this to ask for the obtainable flag too, and no way to lead here from the
    /// not-obtainable view. An owned item would then go on being offered for sale, or shown as too
    /// dear, whenever what is left to spend falls short; so owning it is enough, from either view.
    virtual bool EvaluateObtainableToObtained() { return IsObtained(); }
    virtual bool EvaluateObtainedToObtainable() { return IsObtainable() && !IsObtained(); }
    virtual bool EvaluateObtainedToSelected() { return IsObtained() && _isSelected->Value(); }
    virtual bool EvaluateSelectedToObtained() { return IsObtained() && !_isSelected->Value(); }
    virtual void OnTransition(const Ref<IMainBehaviour>&, const StateRef& /*from*/,
                              const StateRef& /*to*/) {}

private:
    void InitializeAction() override;
    /// A finished card stays as `Stop` left it: disabled, its machines and its side state as they
    /// are.
    void FinishAction() override {}
    std::vector<ActorStateBinding> PrepareBindings(const Ref<IScriptableObjectPool>& pool) override;
    void PrepareViews(const Ref<IScriptableObjectPool>& pool);
    ActorStateMachine& Views() { return _activeSubState.GetStateMachine(); }

    StateField _disabledState, _activateState;
    StateField _obtainedState, _obtainableState, _notObtainableState, _selectedState;
    SimplexSubStateMachineState _activeSubState;
    Ref<boolCVK> _isObtainableCVK, _isObtainedCVK, _isActivatedCVK, _isSelectedCVK;
    Var<bool> _isObtainable, _isObtained, _isActivated, _isSelected;
};

// clang-format off
class StoreItemDisplayerBlackboard : public RowBlackboard<
    Preset<CanvasGroupCVK, "CanvasGroupCVK">,
    Blank<boolCVK, "IsObtainableCVK">,
    Blank<boolCVK, "IsObtainedCVK">,
    Blank<boolCVK, "IsSelectedCVK">,
    Blank<boolCVK, "IsActivatedCVK">,
    Blank<IVariableBlackboardCVK, "ItemBlackboardCVK">,
    Blank<stringCVK, "ItemKeyCVK">,
    Imported<IScriptableObjectPoolCVK, "IScriptableObjectPoolCVK">> {};
// clang-format on

}  // namespace QZ::Game
