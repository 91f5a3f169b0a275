#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// How a node class is listed and shown. What it leaves empty, it has from its base class.
struct NodeMenu {
    /// With all that the class inherits. Without a name it goes by that of the class.
    static NodeMenu Of(Type nodeClass);

    std::string_view category = {};
    std::string_view name = {};
    /// Of the header: "rrggbb".
    std::string_view color = {};
    std::string_view description = {};
};

/// Marks a family of nodes: content names a member by its value type, as in "Compare<int>".
struct GenericDefinition {};

// Hints for editing tools.
struct ExposeAsDefinition {};
struct ContextDefinedInputs {};
struct HasRefreshButton {};

}  // namespace QZ::Vorlund::Engine
