/*
 * Serves the game objects that a registry keeps under a type key, as a whole list or one item at a
 * time. Both nodes go through List in the shared base, which needs the injected registry and the
 * "Type" input. Nothing is cached here.
 */
#include "game/nodes/actors/GameObjectListNodes.h"

namespace QZ::Game {

void GameObjectListNode::Describe(TypeBuilder<GameObjectListNode> type) {
    type.Base<InjectedFlowNode>()
        .Attribute(NodeMenu{"Vorlund/GameObject List"})
        .Inject(&GameObjectListNode::_model);
}

SharedList<Ref<GameObject>> GameObjectListNode::List() const {
    const Ref<GameObjectKey> type = _type.Value();
    // Contains is asked first, so that an unknown type gives an empty result without calling
    // GetGameObjects.
    return _model->Contains(type) ? _model->GetGameObjects(type) : nullptr;
}

void GetGameObjectList::Describe(TypeBuilder<GetGameObjectList> type) {
    type.Base<GameObjectListNode>().Attribute(NodeMenu{.name = "Get GameObject List"});
}

void GetGameObjectList::RegisterPorts() {
    // The base adds the "Type" input that List reads.
    GameObjectListNode::RegisterPorts();
    AddValueOutput<SharedList<Ref<GameObject>>>("GameObject", [this] { return List(); });
}

void GetGameObjectFromList::Describe(TypeBuilder<GetGameObjectFromList> type) {
    type.Base<GameObjectListNode>().Attribute(NodeMenu{
        .name = "Get GameObject From List", .description = "Returns item at index of the group"});
}

void GetGameObjectFromList::RegisterPorts() {
    GameObjectListNode::RegisterPorts();
    _index = AddValueInput<int>("Index");
    AddValueOutput<Ref<GameObject>>("GameObject", [this] {
        const SharedList<Ref<GameObject>> list = List();
        const int index = _index.Value();
        // The list is tested before it is dereferenced. With three items, indices 0 to 2 give an
        // object, while -1 and 3 give nothing.
        return list && index >= 0 && index < std::ssize(*list) ? (*list)[index] : nullptr;
    });
}

}  // namespace QZ::Game
