#pragma once

#include "game/Namespace.h"
#include "vorlund-core/registries/ModelRegistries.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Game {

/// Reads what the scene's registry lists under a type.
class GameObjectListNode : public InjectedFlowNode {
public:
    static void Describe(TypeBuilder<GameObjectListNode> type);

protected:
    void RegisterPorts() override { _type = AddValueInput<Ref<GameObjectKey>>("Type"); }
    /// The registry's own list; nothing for a type that has no entry.
    SharedList<Ref<GameObject>> List() const;

private:
    Ref<IModelGameObjectRegistry> _model;
    Input<Ref<GameObjectKey>> _type;
};

class GetGameObjectList : public GameObjectListNode {
public:
    static void Describe(TypeBuilder<GetGameObjectList> type);

private:
    void RegisterPorts() override;
};

/// Yields nothing for an index outside the list.
class GetGameObjectFromList : public GameObjectListNode {
public:
    static void Describe(TypeBuilder<GetGameObjectFromList> type);

private:
    void RegisterPorts() override;

    Input<int> _index;
};

}  // namespace QZ::Game
