#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Core {

using namespace Engine;

}  // namespace QZ::Vorlund::Core
