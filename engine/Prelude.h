#pragma once

// What nearly every source file needs; precompiled once for all layers.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
