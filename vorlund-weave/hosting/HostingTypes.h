/*
 * Declares the one entry point that registers the hosting types.
 */
#pragma once

#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

void RegisterHostingTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Weave
