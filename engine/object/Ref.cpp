#include "engine/object/Ref.h"

namespace QZ::Vorlund::Engine {

RefBase::RefBase(void* pointer, const Tracked* target) : _pointer(pointer) {
    if (!pointer) return;
    if (!target) throw std::invalid_argument("A Ref needs an object that derives from Tracked");
    _life = target->GetLife();
    ++_life->holders;
}

RefBase& RefBase::operator=(const RefBase& other) noexcept {
    if (other._life) ++other._life->holders;
    if (_life && --_life->holders == 0) Free(_life);
    _pointer = other._pointer;
    _life = other._life;
    return *this;
}

void RefBase::Free(Life* life) {
    delete life;
}

}  // namespace QZ::Vorlund::Engine
