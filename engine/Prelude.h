#pragma once

// The kernel, and what else nearly every source file needs. Precompiled once for all layers.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ValueReader.h"
#include "engine/math/Math.h"
#include "engine/object/ScopedValue.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/EngineEvent.h"
#include "engine/scene/Objects.h"
#include "engine/scene/World.h"
