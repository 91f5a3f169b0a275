#pragma once

#include "engine/math/Curves.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
