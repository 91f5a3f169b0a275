/*
 * Describes the identity assets for registration, and fills in the texts that default to the
 * asset's name. The fields named here are the data that each asset carries besides its identity.
 */
#include "vorlund-core/variables/IdentityKeys.h"

namespace QZ::Vorlund::Core {

void TransformActionKey::Describe(TypeBuilder<TransformActionKey> type) {
    type.Base<ActionKey>().Attribute(
        CreatableAsset{"Keys/Transform Action Key", "TransformActionKey_"});
}

void GenericKey::Describe(TypeBuilder<GenericKey> type) {
    type.Base<DataAsset>()
        .Attribute(CreatableAsset{"Keys/Generic Key", "GenericKey"})
        .Field("_id", &GenericKey::_id);
}

// Runs on loading, so `ID` has a text even for an asset that was given none.
void GenericKey::WhenLoaded() {
    _id.DefaultTo(Name());
}

void UIPanelKey::Describe(TypeBuilder<UIPanelKey> type) {
    type.Base<DataAsset>()
        .Attribute(CreatableAsset{"Keys/UI/Panel Key", "UIPanel_"})
        .Field("_canDebug", &UIPanelKey::_canDebug);
}

void AnimationEventKey::Describe(TypeBuilder<AnimationEventKey> type) {
    type.Base<DataAsset>()
        .Attribute(CreatableAsset{"Keys/Animation Event Key", "AEK_"})
        .Field("_eventName", &AnimationEventKey::_eventName);
}

void AnimationEventKey::WhenLoaded() {
    _eventName.DefaultTo(Name());
}

// It has no fields, because the asset itself is the category.
void GameObjectKey::Describe(TypeBuilder<GameObjectKey> type) {
    type.Base<DataAsset>().Attribute(CreatableAsset{"Keys/Game Object Key", "GOType_"});
}

// The base adds its creation entry only when there is no sender, so this class brings its own.
void MainBehaviourBEK::Describe(TypeBuilder<MainBehaviourBEK> type) {
    type.Base<BehaviourEventKey>().Attribute(
        CreatableAsset{"Behaviour Event Keys/Main Behaviour", "BEK_MB_"});
}

}  // namespace QZ::Vorlund::Core
