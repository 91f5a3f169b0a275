/*
 * Registers the fields that state components share under their stored names; the notes are stored
 * as `_type`, unlike the member's name.
 */
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

void MonoStateComponent::Describe(TypeBuilder<MonoStateComponent> type) {
    type.Base<Component>()
        .Implements<IActorState>()
        .Field("_stateKey", &MonoStateComponent::_stateKey)
        .Field("_showNotes", &MonoStateComponent::_showNotes)
        .Field("_type", &MonoStateComponent::_notes);
}

}  // namespace QZ::Vorlund::Core
