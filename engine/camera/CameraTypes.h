/*
 * Declares the function that registers the camera classes as types.
 */
#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

void RegisterCameraTypes(TypeRegistry& types);

}  // namespace QZ::Vorlund::Engine
