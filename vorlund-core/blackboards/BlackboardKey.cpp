/*
 * Describes the key asset and, on load, lets its id default to the asset's name, so that a
 * blackboard registered under it can also be found by text.
 */
#include "vorlund-core/blackboards/BlackboardKey.h"

#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Vorlund::Core {

void BlackboardKey::Describe(TypeBuilder<BlackboardKey> type) {
    type.Base<DataAsset>()
        .Implements<IBlackboardKey>()
        .Attribute(CreatableAsset{"Keys/Blackboard Key", "BBKey_"})
        .Field("_blackboardId", &BlackboardKey::_blackboardId)
        .Field("_doNotPersist", &BlackboardKey::_doNotPersist);
}

void BlackboardKey::WhenLoaded() {
    _blackboardId.DefaultTo(Name());
}

}  // namespace QZ::Vorlund::Core
