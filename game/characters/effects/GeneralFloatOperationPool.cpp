/*
 * Keeps finished operations for reuse as a queue: Return appends at the back and Retrieve takes
 * from the front. The list is reached through Service rather than through a component, so the
 * static calls need no instance.
 */
#include "game/characters/effects/GeneralFloatOperationPool.h"

namespace QZ::Game {

void GeneralFloatOperationPool::Describe(TypeBuilder<GeneralFloatOperationPool> type) {
    type.Base<NonPersistentSingleton>().Field("_initialCount",
                                              &GeneralFloatOperationPool::_initialCount);
}

std::vector<Shared<GeneralFloatOperation>>& GeneralFloatOperationPool::UnusedOperations() {
    struct Unused {
        std::vector<Shared<GeneralFloatOperation>> operations;
    };
    return Service<Unused>().operations;
}

Shared<GeneralFloatOperation> GeneralFloatOperationPool::Retrieve() {
    // Makes one if the list is empty, so that front() has an element.
    EnsurePoolExistence(1);
    auto& unused = UnusedOperations();
    const Shared<GeneralFloatOperation> oldest = unused.front();
    unused.erase(unused.begin());
    return oldest;
}

void GeneralFloatOperationPool::EnsurePoolExistence(int count) {
    while (std::ssize(UnusedOperations()) < count) Return(MakeShared<GeneralFloatOperation>());
}

}  // namespace QZ::Game
