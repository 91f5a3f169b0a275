/*
 * Declares the call that registers the spline components with a registry.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterSplineTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
