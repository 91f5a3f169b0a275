/*
 * Makes sure that an enumeration used by some field can also be named where a graph declares a
 * variable or a list. A recursive walk starts from each registered type, goes through containers
 * and records, and collects the enumerations with the place where they were met. The test then
 * looks up each name and its list, and finally runs one such enumeration through a real graph.
 */
#include "engine/reflect/ClassInfo.h"
#include "game/characters/effects/FloatOperationEffect.h"
#include "game/tests/nodes/GameNodeTest.h"

namespace QZ::Game {

namespace {

using EnumerationsTest = GameNodeTest;

/// Every enumeration that a field of `type` holds, directly or in a container or a record, with
/// the field that first led to it.
void CollectEnumerations(Type type, const std::string& field, OrderedSet<Type>& seen,
                         OrderedMap<std::string, std::string>& found) {
    // A type seen before ends the walk, which keeps records that refer to themselves or to each
    // other from recursing forever.
    if (!type || !seen.Add(type)) return;
    switch (type.Kind()) {
        case TypeKind::Enum:
            // Types are told apart above by identity, here by name, so the first field to lead to
            // a name is the one kept.
            if (!found.Contains(type.Name())) found.Add(type.Name(), field);
            return;
        case TypeKind::Ref:
        case TypeKind::Shared:
        case TypeKind::List:
            return CollectEnumerations(type.Element(), field, seen, found);
        case TypeKind::Map:
            CollectEnumerations(type.Key(), field, seen, found);
            return CollectEnumerations(type.Element(), field, seen, found);
        case TypeKind::Record:
            for (const FieldInfo& each : type.Fields()) {
                // The path is replaced at each record and not extended, so a failure names the
                // nearest record and field.
                CollectEnumerations(each.type, type.Name() + "." + std::string(each.name), seen,
                                    found);
            }
            return;
        default:
            return;
    }
}

TEST_F(EnumerationsTest, EveryEnumerationThatAFieldUsesCanBeNamedForAVariableOrAList) {
    OrderedSet<Type> seen;
    OrderedMap<std::string, std::string> found;
    for (const Type type : types.Types()) CollectEnumerations(type, type.Name(), seen, found);
    // Guards against a walk that finds next to nothing, for which the loop below would pass
    // without checking much.
    EXPECT_GT(found.size(), 20u);
    for (const auto& [name, field] : found) {
        const Type named = types.FindValue(name);
        EXPECT_TRUE(named && named.Kind() == TypeKind::Enum) << name << ", of " << field;
        EXPECT_TRUE(types.FindValue("List<" + name + ">")) << name << ", of " << field;
    }

    // One that only a field used to name: a graph declares it and its list, and branches on it.
    const GraphRig graph({R"([
        {"id": "n", "node": "SwitchObject<FloatOperationMode>", "caseCount": 1, "Value": "$Mode",
         "Case 0": "Instant", "0": {"node": "Mark", "Text": {"node": "GetIListCountNode<FloatOperationMode>", "IList": "$Modes"}}}])",
                          R"({"Mode": {"type": "FloatOperationMode", "value": "Instant"},
            "Modes": {"type": "List<FloatOperationMode>", "value": ["Duration", "Persistent"]}})"});
    graph.Send("n");
    // Mode equals Case 0, so the flow leaves through output 0, where the mark writes the length of
    // Modes, which holds two values.
    EXPECT_EQ(TakeTrail(), "2");
    EXPECT_EQ(graph.Variable("Mode")->Value().As<FloatOperationMode>(),
              FloatOperationMode::Instant);
}

}  // namespace

}  // namespace QZ::Game
