#pragma once

#include "vorlund-weave/Namespace.h"

namespace QZ::Game {

using namespace Vorlund::Weave;

}  // namespace QZ::Game
