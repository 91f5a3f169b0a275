/*
 * Hands variable blackboards to a graph: two nodes look one up by key in GlobalBlackboardKeeper,
 * and two ask an owner or an actor for its own. None of them keeps state. RegisterPorts adds one
 * input and one output, and the output's lambda does the lookup with the input's value at that
 * time.
 */
#include "game/nodes/variables/BlackboardNodes.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"

namespace QZ::Game {

void GetGlobalBlackboard::Describe(TypeBuilder<GetGlobalBlackboard> type) {
    type.Base<FlowNode>().Attribute(
        NodeMenu{"Vorlund/VariableBlackboard", "Get Global Blackboard"});
}

void GetGlobalBlackboard::RegisterPorts() {
    const auto key = AddValueInput<Ref<BlackboardKey>>("Blackboard Key");
    // The input handle is captured by value, since the local is gone by the time the lambda runs.
    AddValueOutput<Ref<IVariableBlackboard>>(
        "VariableBlackboard", [key] { return GlobalBlackboardKeeper::Get(key.Value()); });
}

void GetGlobalVariableBlackboard::RegisterPorts() {
    const auto input = AddValueInput<Ref<BlackboardKey>>("Key");
    AddValueOutput<Ref<IVariableBlackboard>>("IVariableBlackboard", [this, input] {
        const Ref<BlackboardKey> key = input.Value();
        // Asked first because Get ends the flow for an unregistered key.
        if (GlobalBlackboardKeeper::Contains(key)) return GlobalBlackboardKeeper::Get(key);
        // The key itself may be empty, so it is tested before its text is taken.
        Log::Error("There is no global vb with key " + (key ? key->ToString() : ""), this);
        // Spelled out as an empty Ref because all returns of the lambda must have the same type; a
        // bare nullptr would not compile.
        return Ref<IVariableBlackboard>();
    });
}

void GetVariableBlackboard::Describe(TypeBuilder<GetVariableBlackboard> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{.color = "ff00ff"});
}

void GetVariableBlackboard::RegisterPorts() {
    const auto owner = AddValueInput<Ref<IVariableBlackboardOwner>>("Owner");
    AddValueOutput<Ref<IVariableBlackboard>>(
        "IVariableBlackboard", [owner] { return owner.Value()->GetVariableBlackboard(); });
}

void GetVariableBlackboardFromActor::Describe(TypeBuilder<GetVariableBlackboardFromActor> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{.color = "ff00ff"});
}

void GetVariableBlackboardFromActor::RegisterPorts() {
    const auto actor = AddValueInput<Ref<Actor>>("Actor");
    AddValueOutput<Ref<IVariableBlackboard>>(
        "IVariableBlackboard", [actor] { return actor.Value()->GetVariableBlackboard(); });
}

}  // namespace QZ::Game
