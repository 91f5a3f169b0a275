/*
 * Gives flow script controllers a variable key type and a list type over that key, by inheritance
 * alone.
 */
#pragma once

#include "engine/graph/GraphOwner.h"
#include "vorlund-core/blackboards/GenericOverriders.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

class FlowScriptControllerCVK : public CustomVariableKey<Ref<FlowScriptController>> {};
class FlowScriptControllerVBOList : public VarListVBO<FlowScriptControllerCVK> {};

}  // namespace QZ::Vorlund::Weave
