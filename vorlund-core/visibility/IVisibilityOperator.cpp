/*
 * Describes the fade's events to the type system by field name.
 */
#include "vorlund-core/visibility/IVisibilityOperator.h"

namespace QZ::Vorlund::Core {

// The strings are the names under which the fields are known, so renaming a member alone leaves
// its described name as it was.
void VisibilityEvents::Describe(TypeBuilder<VisibilityEvents> type) {
    type.Field("onFullVisible", &VisibilityEvents::onFullVisible)
        .Field("onFullHidden", &VisibilityEvents::onFullHidden)
        .Field("onStartAppearing", &VisibilityEvents::onStartAppearing)
        .Field("onStartHiding", &VisibilityEvents::onStartHiding)
        .Field("onBeginVisible", &VisibilityEvents::onBeginVisible)
        .Field("onBeginHidden", &VisibilityEvents::onBeginHidden)
        .Field("onOutputChanged", &VisibilityEvents::onOutputChanged);
}

}  // namespace QZ::Vorlund::Core
