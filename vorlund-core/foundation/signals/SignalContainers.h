#pragma once

#include "vorlund-core/foundation/signals/EventSignalContainer.h"

namespace QZ::Vorlund::Core {

class Actor;
class UIPanelKey;

using ActorEventSignal = EventSignal<Ref<Actor>>;
using GameObjectEventSignal = EventSignal<Ref<GameObject>>;
using UIPanelEventSignal = EventSignal<Ref<UIPanelKey>>;

class ActorEventSignalContainer : public EventSignalContainer<Ref<Actor>> {
public:
    static void Describe(TypeBuilder<ActorEventSignalContainer> type);
};

class GameObjectEventSignalContainer : public EventSignalContainer<Ref<GameObject>> {
public:
    static void Describe(TypeBuilder<GameObjectEventSignalContainer> type);
};

class UIPanelEventSignalContainer : public EventSignalContainer<Ref<UIPanelKey>> {
public:
    static void Describe(TypeBuilder<UIPanelEventSignalContainer> type);
};

void RegisterSignalTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Core
