#pragma once

#include "app/Namespace.h"

namespace QZ::App {

/// Sums up the current world's transforms and global variables: runs that differ in them differ
/// here.
std::uint64_t HashState();

}  // namespace QZ::App
