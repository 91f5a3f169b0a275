#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Ref.h"

namespace QZ::Vorlund::Engine {

/// Finds positions in a sequence by hash. The ordered map and set keep their entries themselves.
class HashIndex {
public:
    static constexpr std::size_t None = ~std::size_t{0};

    /// The position with this hash that `matches` accepts, or `None`.
    template <class Predicate>
    std::size_t Find(std::size_t hash, Predicate matches) const {
        if (_hashes.empty()) return None;
        for (std::size_t slot = Home(hash); _slots[slot] != 0; slot = (slot + 1) & _mask) {
            const std::size_t position = _slots[slot] - 1;
            if (_hashes[position] == hash && matches(position)) return position;
        }
        return None;
    }

    void Append(std::size_t hash);
    /// Moves every later position down by one, which takes time in proportion to the size.
    void Erase(std::size_t position);
    void Clear();

private:
    std::size_t Home(std::size_t hash) const { return (hash * 0x9E3779B97F4A7C15u >> 32) & _mask; }
    void Place(std::size_t position);
    void Rebuild(std::size_t slotCount);

    std::vector<std::size_t> _hashes;
    /// A position plus one; zero marks a free slot.
    std::vector<std::uint32_t> _slots;
    std::size_t _mask = 0;
};

}  // namespace QZ::Vorlund::Engine
