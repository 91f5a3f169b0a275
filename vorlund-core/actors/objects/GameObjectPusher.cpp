#include "vorlund-core/actors/objects/GameObjectPusher.h"

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Vorlund::Core {

void GameObjectPusher::Describe(TypeBuilder<GameObjectPusher> type) {
    type.Base<Component>()
        .Field("_blackboardKey", &GameObjectPusher::_blackboardKey)
        .Field("_gameObject", &GameObjectPusher::_pushedObject)
        .Field("_gameObjectListCVK", &GameObjectPusher::_gameObjectListCVK);
}

void GameObjectPusher::TryPush() {
    if (_isPushed) return;
    if (!GlobalBlackboardKeeper::Contains(_blackboardKey)) {
        return Log::Error("No global blackboard is registered under " + _blackboardKey->ToString(),
                          this);
    }
    const Ref<IVariableBlackboard> blackboard = GlobalBlackboardKeeper::Get(_blackboardKey);
    if (!blackboard->HasKey(_gameObjectListCVK)) blackboard->CreateAdd(_gameObjectListCVK);
    const auto list = _gameObjectListCVK->Get(blackboard);
    // One might expect only a variable made here to need a list. One declared without a value
    // has none either, and the object would be added to nothing; so it is given one too.
    if (!list->Value()) list->SetValue(MakeShared<std::vector<Ref<GameObject>>>());
    list->Value()->push_back(_pushedObject);
    _isPushed = true;
}

void GameObjectPusher::TryRemove() {
    Var<SharedList<Ref<GameObject>>> variable;
    if (!_isPushed || !GlobalBlackboardKeeper::Contains(_blackboardKey) ||
        !_gameObjectListCVK->TryGet(GlobalBlackboardKeeper::Get(_blackboardKey), variable)) {
        return;
    }
    // One might expect the object to be taken out of the list. A variable whose list has been
    // taken away since holds it nowhere, and there is nothing to take it out of.
    if (const auto list = variable->Value()) {
        const auto found = std::ranges::find(*list, _pushedObject);
        if (found != list->end()) list->erase(found);
    }
    _isPushed = false;
}

}  // namespace QZ::Vorlund::Core
