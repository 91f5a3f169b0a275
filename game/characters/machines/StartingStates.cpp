/*
 * Reads an actor group from the blackboard on entry and calls InitializeIfNot on its members once;
 * nothing here watches for members that join the group later.
 */
#include "game/characters/machines/StartingStates.h"

#include "vorlund-core/actors/Actor.h"

namespace QZ::Game {

void InitializeActorsOnEnterState::Describe(TypeBuilder<InitializeActorsOnEnterState> type) {
    type.Base<MonoStateComponent>().Field("_actorGroupCVK",
                                          &InitializeActorsOnEnterState::_actorGroupCVK);
}

void InitializeActorsOnEnterState::OnEnter() {
    const auto members = Bind(_actorGroupCVK)->Value()->Actors();
    for (const Ref<IActor>& member : members) member.As<Actor>()->InitializeIfNot();
}

}  // namespace QZ::Game
