/*
 * Registers with the static updater on entry, and from then on applies its operation to the bound
 * variable at each update.
 */
#include "game/characters/effects/SelfFloatModifyUpdateState.h"

#include "vorlund-core/foundation/time/StaticUpdater.h"

namespace QZ::Game {

void SelfFloatModifyUpdateState::Describe(TypeBuilder<SelfFloatModifyUpdateState> type) {
    using Self = SelfFloatModifyUpdateState;
    type.Base<MonoStateComponent>()
        .Field("_modifiedValueCVK", &Self::_modifiedValueCVK)
        .Field("_defaultModifyRate", &Self::_defaultModifyRate)
        .Field("_modifyRateCVK", &Self::_modifyRateCVK)
        .Field("_operation", &Self::_operation)
        .Field("_isPerSecond", &Self::_isPerSecond);
}

void SelfFloatModifyUpdateState::OnEnter() {
    _modifyRate = BindOptional(_modifyRateCVK);
    // Unlike the rate, which may be absent, this variable is used without a test and has to be
    // there.
    _modifiedValue = Bind(_modifiedValueCVK);
    Listen(StaticUpdater::Instance(), StaticUpdater::onUpdate(),
           &SelfFloatModifyUpdateState::Modify);
}

void SelfFloatModifyUpdateState::Modify() {
    // Read afresh at each update, so a change of the rate variable counts from the next one on.
    float rate = _modifyRate ? _modifyRate->Value() : _defaultModifyRate;
    if (_isPerSecond) rate *= Time::DeltaTime();
    _modifiedValue->SetValue(Calculate(_modifiedValue->Value(), _operation, rate));
}

}  // namespace QZ::Game
