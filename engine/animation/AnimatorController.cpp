/*
 * Describes a controller's states and rules to the type system and checks that the rules fit the
 * states. The `Animator` does the actual switching.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Transitions.h"

namespace QZ::Vorlund::Engine {

void AnimatorController::Rule::Describe(TypeBuilder<Rule> type) {
    type.Field("from", &Rule::from).Field("to", &Rule::to).Field("trigger", &Rule::trigger);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController> type) {
    type.Base<DataAsset>()
        .Field("states", &AnimatorController::_states)
        .Field("rules", &AnimatorController::_rules);
}

void AnimatorController::CheckContent(ValueReader& reader) {
    // The animator starts in the first state, so there must be one.
    if (_states.empty()) reader.Mistake("a controller needs a state");
    std::vector<std::string> known;
    for (const auto& [name, transition] : _states) known.push_back(name);
    for (const Rule& rule : _rules) {
        if (!_states.Contains(rule.to)) reader.Unknown("state", rule.to, known);
        // An empty `from` is allowed and stands for any state; `to` must always name one.
        if (!rule.from.empty() && !_states.Contains(rule.from))
            reader.Unknown("state", rule.from, known);
    }
}

}  // namespace QZ::Vorlund::Engine
