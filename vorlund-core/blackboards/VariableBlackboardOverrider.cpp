/*
 * Gives overriders their shared note field and the one helper through which they write a value.
 */
#include "vorlund-core/blackboards/VariableBlackboardOverrider.h"

#include "vorlund-core/blackboards/Rows.h"

namespace QZ::Vorlund::Core {

void VariableBlackboardOverrider::Describe(TypeBuilder<VariableBlackboardOverrider> type) {
    type.Base<Component>().Field("_note", &VariableBlackboardOverrider::_note);
}

void VariableBlackboardOverrider::Write(BaseVariableBlackboard& blackboard, const KeyRef& key,
                                        const Any& value) {
    // Each write makes a fresh variable of the key's type, set to the value unless that is empty.
    if (key) blackboard.SetValueOrCreateNewAndSet(key, Row{key, value}.CreateVariable());
}

}  // namespace QZ::Vorlund::Core
