#pragma once

#include "game/Namespace.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// A state that keeps track of the actors in a detector list.
class DetectorListState : public MonoStateComponent {
protected:
    /// Hands `take` each object that the list holds already, then hears of each that comes and
    /// goes for as long as the state runs, and starts the list when `start` says so.
    template <class State>
    void WatchDetectorList(const Ref<TriggerDetectorList>& list,
                           void (State::*take)(const Ref<GameObject>&),
                           void (State::*enter)(const Ref<GameObject>&),
                           void (State::*exit)(const Ref<GameObject>&), bool start) {
        State& state = static_cast<State&>(*this);
        for (const Ref<GameObject>& detected : std::vector(list->DetectedObjects()))
            (state.*take)(detected);
        Listen(list, list->onUniqueEnter, enter);
        Listen(list, list->onUniqueExit, exit);
        if (!start) return;
        list->InitializeIfNot();
        list->BeginIfNot();
    }
};

}  // namespace QZ::Game
