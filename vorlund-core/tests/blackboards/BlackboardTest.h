/*
 * Gives the blackboard tests their shared types, keys and helpers. The fixture registers the types
 * before adding the JSON keys that use them; tests then fetch keys with Key and load blackboards
 * with Board. The lamp's rows are optional apart from the charge, so a test sets just the keys it
 * needs.
 */
#pragma once

#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/blackboards/Overriders.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

class SetOfIntCVK : public CustomVariableKey<SharedSet<int>> {};

// clang-format off
class LampBlackboard : public RowBlackboard<
    Preset<floatCVK, "ChargeCVK">,
    IfSet<Blank<boolCVK, "IsLitCVK">>,
    IfSet<Imported<intCVK, "ScoreCVK">>,
    IfSet<Preset<ListGameObjectCVK, "BulbsCVK">>,
    IfSet<Preset<SetOfIntCVK, "CircuitsCVK", "CircuitList">>> {};
// clang-format on

class BlackboardTest : public CoreTest {
protected:
    BlackboardTest() {
        types.Add<SetOfIntCVK, LampBlackboard>();
        // Twin carries the id of Charge, so the two stand for one variable in a blackboard, and a
        // value given to Twin lands in Charge.
        AddContent("keys/test.json", R"([
            {"type": "floatCVK", "each": ["Charge", "Speed", {"name": "Twin", "_id": "Charge"}]},
            {"type": "boolCVK", "name": "IsLit"},
            {"type": "intCVK", "name": "Score", "_importableBlackboardIDs": ["Absent", "Level"]},
            {"type": "TransformCVK", "name": "Aim"},
            {"type": "ListGameObjectCVK", "name": "Bulbs"},
            {"type": "SetOfIntCVK", "name": "Circuits"},
            {"type": "BlackboardKey", "name": "Level"}])");
    }

    template <class K = floatCVK>
    Ref<K> Key(const std::string& name) {
        // K has to fit the type the asset was declared with.
        return Content<K>("@keys/" + name);
    }
    /// Loads an object named "Board" with these components, and returns its first blackboard.
    Ref<BaseVariableBlackboard> Board(const std::string& components) {
        return LoadObject(R"({"name": "Board", "components": [)" + components + "]}")
            ->GetComponent<BaseVariableBlackboard>();
    }
};

}  // namespace QZ::Vorlund::Core
