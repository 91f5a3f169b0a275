#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// The content's "@settings/Navigation": who walks on the navigation mesh, and what it is made of.
class NavigationSettings : public DataAsset {
public:
    static void Describe(TypeBuilder<NavigationSettings> type);

    LayerMask layers = AllLayers;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float maxClimb = 0.3f;
    /// In degrees.
    float maxSlope = 45;
    /// A path may stray this far from the box around its two ends.
    float maxDetour = 12;
};

}  // namespace QZ::Vorlund::Engine
