/*
 * Defines what an explosion broadcasts, a position with a magnitude, and the creatable asset type
 * that carries it. Whoever raises the signal and whoever listens meet at such an asset and need no
 * reference to one another.
 */
#pragma once

#include "game/Namespace.h"
#include "vorlund-core/foundation/CreatableAsset.h"
#include "vorlund-core/foundation/signals/EventSignalContainer.h"

namespace QZ::Game {

struct ExplosionArgs {
    static void Describe(TypeBuilder<ExplosionArgs> type) {
        type.Field("Origin", &ExplosionArgs::Origin).Field("Magnitude", &ExplosionArgs::Magnitude);
    }

    Vector3 Origin;
    float Magnitude = 0;
};

using ExplosionEventSignal = EventSignal<ExplosionArgs>;

class ExplosionEventSignalContainer : public EventSignalContainer<ExplosionArgs> {
public:
    static void Describe(TypeBuilder<ExplosionEventSignalContainer> type) {
        type.Base<EventSignalContainer>().Attribute(
            CreatableAsset{"Events/Signal/Explosion", "ES_Explosion"});
    }
};

}  // namespace QZ::Game
