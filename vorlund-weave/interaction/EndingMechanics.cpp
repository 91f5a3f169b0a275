/*
 * Ends flights by time or by a falling value, and sends finished projectiles back to their pool.
 * The two value mechanics form a chain: an interaction lowers a named value, the projectile
 * announces the change, and the mechanic that compares it finalizes the flight. They meet only in
 * the value's name, which must be the same in both.
 */
#include "vorlund-weave/interaction/EndingMechanics.h"

namespace QZ::Vorlund::Weave {

void ProjectileFinalizeAfterDuration::Describe(TypeBuilder<ProjectileFinalizeAfterDuration> type) {
    type.Base<ProjectileMechanic>().Field("_projectileDuration",
                                          &ProjectileFinalizeAfterDuration::_projectileDuration);
}

void ProjectileFinalizeAfterDuration::EachFrame() {
    _elapsed -= Time::DeltaTime();
    // Exactly zero is not yet the end: a duration of 0.5 with frames of 0.25 counts 0.25, 0, -0.25
    // and finalizes in the third.
    if (_elapsed < 0) _projectile->FinalizeProjectile();
}

void ProjectileFinalizeAtValueBelow::Describe(TypeBuilder<ProjectileFinalizeAtValueBelow> type) {
    type.Base<ProjectileMechanic>()
        .Field("_valueName", &ProjectileFinalizeAtValueBelow::_valueName)
        .Field("_comparisonValue", &ProjectileFinalizeAtValueBelow::_comparisonValue);
}

void ProjectileFinalizeAtValueBelow::OnLaunchProjectile() {
    // A relaunch without a finalize in between would otherwise leave two subscriptions.
    _flight.Clear();
    _flight.Add(_projectile, _projectile->onValueChanged,
                {this, &ProjectileFinalizeAtValueBelow::OnValueChanged});
}

void ProjectileFinalizeAtValueBelow::OnValueChanged(const std::string& name) {
    // Strictly below: with a comparison value of 1, a change to 1 flies on and a change to 0
    // finalizes.
    if (name == _valueName && _projectile->GetValue(name) < _comparisonValue)
        _projectile->FinalizeProjectile();
}

void ProjectileOnInteractReduceValue::Describe(TypeBuilder<ProjectileOnInteractReduceValue> type) {
    type.Base<ProjectileMechanic>()
        .Field("_valueName", &ProjectileOnInteractReduceValue::_valueName)
        .Field("_reducedAmount", &ProjectileOnInteractReduceValue::_reducedAmount)
        .Field("_requiredHitTag", &ProjectileOnInteractReduceValue::_requiredHitTag);
}

void ProjectileOnInteractReduceValue::OnLaunchProjectile() {
    _flight.Clear();
    _flight.Add(_projectile, _projectile->onInteract,
                {this, &ProjectileOnInteractReduceValue::Reduce});
}

void ProjectileOnInteractReduceValue::Reduce() {
    // The value must already exist, since reading a missing one throws.
    _projectile->SetValue(_valueName, _projectile->GetValue(_valueName) - _reducedAmount);
}

void ProjectileReturnPoolAfterFinalize::Describe(
    TypeBuilder<ProjectileReturnPoolAfterFinalize> type) {
    type.Base<ProjectileMechanic>().Field("_memberBehaviour",
                                          &ProjectileReturnPoolAfterFinalize::_memberBehaviour);
}

}  // namespace QZ::Vorlund::Weave
