#pragma once

#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

/// Keeps an object in a list variable of a global blackboard, from its start to its destruction.
/// The list changes in place, so the variable raises no event.
class GameObjectPusher : public Component {
public:
    static void Describe(TypeBuilder<GameObjectPusher> type);

    /// Logs an error, and stays unpushed, when the blackboard is not registered.
    void TryPush();
    void TryRemove();

private:
    void WhenStarted() override { TryPush(); }
    void WhenDestroyed() override { TryRemove(); }

    Ref<BlackboardKey> _blackboardKey;
    Ref<GameObject> _pushedObject;
    Ref<ListGameObjectCVK> _gameObjectListCVK;
    bool _isPushed = false;
};

}  // namespace QZ::Vorlund::Core
