#pragma once

#include "engine/reflect/ContainerOperations.h"

namespace QZ::Vorlund::Engine::Reflection {

/// Lets `std::vector<bool>` be described. It has no elements to point to, so it is filled the way
/// a set is: by handing it each finished element.
template <>
struct Container<std::vector<bool>> {
    using C = std::vector<bool>;
    using Element = bool;

    static constexpr bool Values[] = {false, true};
    static constexpr ContainerOperations operations = {
        .size = &SizeOf<C>,
        .clear = [](void* list) { static_cast<C*>(list)->clear(); },
        .at = [](const void* list, std::size_t i) -> const void* {
            return &Values[(*static_cast<const C*>(list))[i]];
        },
        .insert = [](void* list, const void* item) -> void* {
            static_cast<C*>(list)->push_back(*static_cast<const bool*>(item));
            return nullptr;
        },
        .isSet = true};
};

}  // namespace QZ::Vorlund::Engine::Reflection
