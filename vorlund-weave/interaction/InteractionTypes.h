/*
 * Declares the one call that registers the interaction types.
 */
#pragma once

#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

void RegisterInteractionTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Weave
