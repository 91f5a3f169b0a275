#include "vorlund-core/foundation/signals/SignalContainers.h"
#include "vorlund-core/foundation/signals/PanelSignals.h"

namespace QZ::Vorlund::Core {

void ActorEventSignalContainer::Describe(TypeBuilder<ActorEventSignalContainer> type) {
    type.Base<EventSignalContainer>().Attribute(CreatableAsset{"Events/Signal/Actor", "ES_Actor_"});
}

void GameObjectEventSignalContainer::Describe(TypeBuilder<GameObjectEventSignalContainer> type) {
    type.Base<EventSignalContainer>().Attribute(
        CreatableAsset{"Events/Signals/GameObject", "ES_GameObject_"});
}

void UIPanelEventSignalContainer::Describe(TypeBuilder<UIPanelEventSignalContainer> type) {
    type.Base<EventSignalContainer>().Attribute(
        CreatableAsset{"Events/Signal/UI Panel", "ES_UIPanel_"});
}

void RegisterSignalTypes(TypeRegistry& types) {
    types.Add<EventSignalContainer<>, ActorEventSignalContainer, GameObjectEventSignalContainer,
              UIPanelEventSignalContainer>();
    types
        .Add<PanelRequestSignalContainer, PanelCommandSignalContainer, PanelEventSignalContainer>();
}

}  // namespace QZ::Vorlund::Core
