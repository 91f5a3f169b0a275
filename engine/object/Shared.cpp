#include "engine/object/Shared.h"

namespace QZ::Vorlund::Engine {

SharedBase& SharedBase::operator=(const SharedBase& other) noexcept {
    // The old value goes last: it may own `other`, or this.
    SharedBase old(other);
    std::swap(_pointer, old._pointer);
    std::swap(_block, old._block);
    return *this;
}

void SharedBase::Adopt(SharedBlock& block, const std::type_info& type, void* value,
                       Tracked* tracked) {
    block.type = &type;
    block.value = value;
    block.tracked = tracked;
    if (tracked) tracked->_sharedBlock = &block;
}

SharedBlock* SharedBase::BlockOf(const Tracked& object) {
    if (!object._sharedBlock) throw std::invalid_argument(object.LogLabel() + " is not shared");
    return object._sharedBlock;
}

void SharedBase::Free(SharedBlock* block) {
    // A destructor that takes and drops one more owner must not free the block again.
    block->owners = 1;
    delete block;
}

}  // namespace QZ::Vorlund::Engine
