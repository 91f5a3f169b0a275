#include "engine/object/Ref.h"

namespace QZ::Vorlund::Engine {

void RefBase::ThrowUntracked() {
    throw std::invalid_argument("A Ref needs an object that derives from Tracked");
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
