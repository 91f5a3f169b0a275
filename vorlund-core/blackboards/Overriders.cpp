/*
 * Describes the content fields of the transform overrider and writes its list of key and point
 * pairs into a blackboard, in list order.
 */
#include "vorlund-core/blackboards/Overriders.h"

namespace QZ::Vorlund::Core {

void TransformVBOList::TransformInfo::Describe(TypeBuilder<TransformInfo> type) {
    type.Field("Key", &TransformInfo::Key).Field("Point", &TransformInfo::Point);
}

void TransformVBOList::Describe(TypeBuilder<TransformVBOList> type) {
    type.Base<VariableBlackboardOverrider>().Field("_transforms", &TransformVBOList::_transforms,
                                                   &ReadKeyValues<TransformInfo>);
}

void TransformVBOList::ApplyOverrides(const Ref<BaseVariableBlackboard>& blackboard) {
    // Write skips an entry whose key is not set, so the entries after it still apply.
    for (const TransformInfo& info : _transforms) Write(*blackboard, info.Key, Any(info.Point));
}

}  // namespace QZ::Vorlund::Core
