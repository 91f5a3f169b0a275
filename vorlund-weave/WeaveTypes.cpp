/*
 * Gathers the registration of a whole layer in one call: the core types first, then this layer's
 * hosting, node value, node and interaction types, into the same registry.
 */
#include "vorlund-weave/WeaveTypes.h"

#include "vorlund-core/CoreTypes.h"
#include "vorlund-weave/hosting/HostingTypes.h"
#include "vorlund-weave/interaction/InteractionTypes.h"
#include "vorlund-weave/nodes/NodeTypes.h"
#include "vorlund-weave/nodes/NodeValueTypes.h"

namespace QZ::Vorlund::Weave {

void RegisterWeaveTypes(TypeRegistry& types) {
    RegisterCoreTypes(types);
    RegisterHostingTypes(types);
    RegisterNodeValueTypes(types);
    RegisterNodeTypes(types);
    RegisterInteractionTypes(types);
}

}  // namespace QZ::Vorlund::Weave
