/*
 * Describes the shared fade settings as a data asset that can be created from a menu.
 */
#include "vorlund-core/visibility/VisibilityOperatorSettings.h"

#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Vorlund::Core {

void VisibilityOperatorSettings::Describe(TypeBuilder<VisibilityOperatorSettings> type) {
    type.Base<DataAsset>().Attribute(
        CreatableAsset{"Settings/Visibility Operator Settings", "Visibility Operator Settings"});
    // Adds the same fade fields that the operator describes, under the same names.
    DescribeIn(type);
}

}  // namespace QZ::Vorlund::Core
