#include "vorlund-core/foundation/signals/PanelSignals.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

namespace {

std::string TextOf(const Ref<UIPanelKey>& key) {
    return key ? key->Name() : "Arg";
}

}  // namespace

void PanelRequestArg::Describe(TypeBuilder<PanelRequestArg> type) {
    type.Shorthand("PanelKey")
        .Field("PanelKey", &PanelRequestArg::PanelKey)
        .Field("WaitForOtherPanelDisappear", &PanelRequestArg::WaitForOtherPanelDisappear)
        .Field("OtherClosesImmediately", &PanelRequestArg::OtherClosesImmediately);
}

std::string PanelRequestArg::ToString() const {
    return TextOf(PanelKey);
}

void PanelCommandArg::Describe(TypeBuilder<PanelCommandArg> type) {
    type.Shorthand("PanelKey").Field("PanelKey", &PanelCommandArg::PanelKey);
}

std::string PanelCommandArg::ToString() const {
    return TextOf(PanelKey);
}

void PanelEventArg::Describe(TypeBuilder<PanelEventArg> type) {
    type.Field("Actor", &PanelEventArg::Actor).Field("PanelKey", &PanelEventArg::PanelKey);
}

std::string PanelEventArg::ToString() const {
    return TextOf(PanelKey);
}

void PanelRequestSignalContainer::Describe(TypeBuilder<PanelRequestSignalContainer> type) {
    type.Base<EventSignalContainer>()
        .Attribute(CreatableAsset{"Events/Signal/Panels/Request", "ES_PanelRequest_"})
        .Method("Raise", &PanelRequestSignalContainer::Raise);
}

void PanelCommandSignalContainer::Describe(TypeBuilder<PanelCommandSignalContainer> type) {
    type.Base<EventSignalContainer>().Attribute(
        CreatableAsset{"Events/Signal/Panels/Command", "ES_PanelCommand_"});
}

void PanelEventSignalContainer::Describe(TypeBuilder<PanelEventSignalContainer> type) {
    type.Base<EventSignalContainer>().Attribute(
        CreatableAsset{"Events/Signal/Panels/Event", "ES_PanelEvent_"});
}

}  // namespace QZ::Vorlund::Core
