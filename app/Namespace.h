#pragma once

#include "game/Namespace.h"

namespace QZ::App {

using namespace Game;

}  // namespace QZ::App
