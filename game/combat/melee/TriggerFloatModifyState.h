#pragma once

#include "game/characters/effects/Arithmetic.h"
#include "vorlund-core/sensing/TriggerDetector.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// Applies one operation to a float of each actor that enters a trigger, once for each entry of
/// this state.
class TriggerFloatModifyState : public MonoStateComponent {
public:
    using Operation = Arithmetic;

    static void Describe(TypeBuilder<TriggerFloatModifyState> type);

private:
    void OnEnter() override;
    void OnTriggerDetectorEnter(const Ref<Collider>& other);
    bool HasExtraTag(const IActor& actor) const;
    float Modified(float value) const;

    /// Looked up in the entering actor's blackboard.
    Ref<floatCVK> _modifiedValueCVK;
    Ref<floatCVK> _modifierValueCVK;
    float _defaultModifierValue = 0;
    /// The engine tag of the entering collider's object.
    std::string _triggerTag;
    Ref<TriggerDetector> _triggerDetector;
    Operation _operation = Operation::Add;
    bool _requireExtraTagOnActor = false;
    std::string _extraTag;
    std::vector<std::string> _extraTags;
    OrderedSet<Ref<IActor>> _effectedActors;
};

}  // namespace QZ::Game
