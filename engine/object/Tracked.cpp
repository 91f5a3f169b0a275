/*
 * Manages the Life record that tells references whether their target still exists: it is made on
 * first demand, emptied on retirement or destruction, and deleted by whoever gives up the last
 * hold.
 */
#include "engine/object/Tracked.h"

#include "engine/object/Errors.h"

namespace QZ::Vorlund::Engine {

Tracked::~Tracked() {
    if (!_life) return;
    _life->target = nullptr;
    if (--_life->holders == 0) delete _life;
}

std::string Tracked::LogLabel() const {
    return ShortTypeName(typeid(*this));
}

void Tracked::Retire() {
    // Shared by the objects that retire before they have a record. Its own initial hold keeps the
    // count above zero, so the destructor never deletes it.
    static Life gone;
    if (!_life) {
        _life = &gone;
        ++gone.holders;
    }
    _life->target = nullptr;
}

Life* Tracked::BeginLife() const {
    return _life = new Life{const_cast<Tracked*>(this)};
}

}  // namespace QZ::Vorlund::Engine
