#pragma once

#include <array>
#include <utility>

#include "engine/reflect/TypeInfo.h"

namespace QZ::Vorlund::Engine {

namespace EnumNames {

/// The values that are tried: -1 to 32, then the further single bits up to 2^16.
inline constexpr std::size_t Tried = 45;
constexpr long long TriedValue(std::size_t index) {
    return index < 34 ? static_cast<long long>(index) - 1 : 1LL << (index - 28);
}

/// The compiler's own spelling of the values: "{Mode::Run, (Mode)7}".
template <auto... Values>
constexpr const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class E, std::size_t... Indices>
constexpr const char* SpellAll(std::index_sequence<Indices...>) {
    return Spell<static_cast<E>(TriedValue(Indices))...>();
}

/// Picks out the named values, in storage that lasts.
std::span<const Enumerator> Parse(std::string_view spelling);

/// The enumerators of an `enum class`, which therefore needs no description.
template <class E>
std::span<const Enumerator> Of() {
    static const auto all = Parse(SpellAll<E>(std::make_index_sequence<Tried>()));
    return all;
}

}  // namespace EnumNames

}  // namespace QZ::Vorlund::Engine
