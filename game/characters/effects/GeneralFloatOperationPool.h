#pragma once

#include "game/characters/effects/GeneralFloatOperation.h"
#include "vorlund-core/foundation/time/Singletons.h"

namespace QZ::Game {

/// The world's unused operations, oldest first. The component only fills and empties the list.
class GeneralFloatOperationPool : public NonPersistentSingleton<GeneralFloatOperationPool> {
public:
    static void Describe(TypeBuilder<GeneralFloatOperationPool> type);

    static std::vector<Shared<GeneralFloatOperation>>& UnusedOperations();
    static Shared<GeneralFloatOperation> Retrieve();
    static void Return(const Shared<GeneralFloatOperation>& operation) {
        UnusedOperations().push_back(operation);
    }
    /// Fills the list up to that many.
    static void EnsurePoolExistence(int count);
    static void ClearAllUnusedOperations() { UnusedOperations().clear(); }

private:
    void OnInitialize() override { EnsurePoolExistence(_initialCount); }
    void OnValidDestroy() override { ClearAllUnusedOperations(); }

    int _initialCount = 10;
};

}  // namespace QZ::Game
