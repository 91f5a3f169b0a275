#include "vorlund-weave/saves/GlobalBlackboardDataNodes.h"

#include "engine/serialize/SaveStore.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/blackboards/global/GlobalBlackboardContainers.h"
#include "vorlund-core/foundation/storage/VSerialization.h"

namespace QZ::Vorlund::Weave {

void GlobalBlackboardDataNode::Describe(TypeBuilder<GlobalBlackboardDataNode> type) {
    type.Base<InOutFlowNode>().Field("BlackboardKeys", &GlobalBlackboardDataNode::BlackboardKeys);
}

std::string GlobalBlackboardDataNode::TitleFor(std::string title) const {
    for (const Ref<BlackboardKey>& key : BlackboardKeys) {
        if (key) title += "\n[" + key->BlackboardID() + "]";
    }
    return title;
}

void GlobalBlackboardDataNode::In(Flow flow) {
    for (const Ref<BlackboardKey>& key : BlackboardKeys) {
        if (!key) {
            Log::Info("Key is null!", this);
        } else if (!GlobalBlackboardKeeper::Contains(key)) {
            Log::Error("No global blackboard is registered as " + key->BlackboardID(), this);
        } else {
            Transfer(PersistedVariables(GlobalBlackboardKeeper::Get(key), key),
                     key->BlackboardID() + ".save");
        }
    }
    _out->Fire(flow);
}

void ReadGlobalBlackboardDataNode::Describe(TypeBuilder<ReadGlobalBlackboardDataNode> type) {
    type.Base<GlobalBlackboardDataNode>().Attribute(
        NodeMenu{"Vorlund/Data/Read", "Read Data - GlobalBlackboards"});
}

void ReadGlobalBlackboardDataNode::Transfer(const Variables& variables, const std::string& file) {
    SaveStore& store = Service<SaveStore>();
    for (const auto& [id, variable] : variables) {
        bool stored = false;
        try {
            // Engine objects are not stored: they come back by position from the present value.
            ObjectList objects;
            std::string text;
            VSerialization::PlexoSerialize(variable->BoxedValue(), objects, text);
            stored = store.KeyExists(id, file);
            text = store.Load(id, file, Any(text)).As<std::string>();
            // Raises no change event, except on a graph's variable, which tells its listeners of
            // every boxed write that changes it.
            variable->SetBoxedValue(
                VSerialization::PlexoDeserialize(variable->ValueType(), objects, text));
        } catch (const std::exception& error) {
            // The next write would lose the entry for good.
            if (stored) store.MarkDamaged(file);
            Log::Error(fmt::format("Cannot restore {} from {}: {}", id, file, error.what()), this);
        }
    }
}

void WriteGlobalBlackboardDataNode::Describe(TypeBuilder<WriteGlobalBlackboardDataNode> type) {
    type.Base<GlobalBlackboardDataNode>().Attribute(
        NodeMenu{"Vorlund/Data/Write", "Write Data - GlobalBlackboards"});
}

void WriteGlobalBlackboardDataNode::Transfer(const Variables& variables, const std::string& file) {
    SaveStore& store = Service<SaveStore>();
    // One might expect a save for each variable, one after another. A failure part way would then
    // leave the coins spent and what they bought unsaved: the blackboard goes in one piece or not.
    store.Batch([&] {
        for (const auto& [id, variable] : variables) {
            ObjectList objects;
            std::string text;
            VSerialization::PlexoSerialize(variable->BoxedValue(), objects, text);
            store.Save(id, Any(text), file);
        }
    });
}

}  // namespace QZ::Vorlund::Weave
