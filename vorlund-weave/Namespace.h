#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Weave {

using namespace Core;

}  // namespace QZ::Vorlund::Weave
