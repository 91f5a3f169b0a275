#include "engine/object/HashIndex.h"

#include <algorithm>

namespace QZ::Vorlund::Engine {

void HashIndex::Append(std::size_t hash) {
    _hashes.push_back(hash);
    if (_hashes.size() * 2 > _slots.size()) {
        Rebuild(std::max<std::size_t>(8, _slots.size() * 2));
    } else {
        Place(_hashes.size() - 1);
    }
}

void HashIndex::Erase(std::size_t position) {
    _hashes.erase(_hashes.begin() + position);
    Rebuild(_slots.size());
}

void HashIndex::Clear() {
    _hashes.clear();
    std::ranges::fill(_slots, 0);
}

void HashIndex::Place(std::size_t position) {
    std::size_t slot = Home(_hashes[position]);
    while (_slots[slot] != 0) slot = (slot + 1) & _mask;
    _slots[slot] = static_cast<std::uint32_t>(position + 1);
}

void HashIndex::Rebuild(std::size_t slotCount) {
    _slots.assign(slotCount, 0);
    _mask = slotCount - 1;
    for (std::size_t position = 0; position < _hashes.size(); ++position) Place(position);
}

}  // namespace QZ::Vorlund::Engine
