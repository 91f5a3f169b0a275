/*
 * Checks character blackboard components against tables of the rows they should make. A table
 * becomes JSON content: the keys, the component under test filled with the table's values, and a
 * plain blackboard holding the same values under the same keys. Both boards are initialised and
 * compared row by row, so expected values go through the loader too instead of being built in C++.
 * Overriders are judged by a third board that they write into. A second fixture loads hand-written
 * objects, for keys left unset and for variables that exist before an overrider runs.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/characters/presets/CharacterBlackboards.h"
#include "game/characters/presets/CharacterOverriders.h"
#include "game/tests/support/RigTest.h"

namespace QZ::Game {

namespace {

using testing::ElementsAreArray;

/// A row of a preset: the class of its key, the name of its key field without "CVK", and the
/// value that content gives it, or none where the row holds its type's default.
struct Row {
    // Used twice: as the JSON type of the key, and by Alike to choose how values are compared.
    const char* keyClass;
    const char* name;
    // JSON text, pasted as it stands into both the preset and the expected board, so a string
    // brings its own quotes. The text "null" is a value and is compared with the expected board; a
    // null pointer leaves the field out altogether.
    const char* value = nullptr;
    // Whether the variable must report that it imports from the global blackboard; false is
    // checked as strictly as true.
    bool imported = false;
};

// The order of the rows is part of the expectation, since the test compares ids in the order in
// which the board lists them.
struct Preset {
    const char* type;
    std::vector<Row> rows;
    // Decides which board is examined: the preset itself, or the target that it overrides.
    bool isOverrider = false;

    // GoogleTest finds this by argument-dependent lookup and prints the type name for a parameter
    // instead of its raw bytes.
    friend void PrintTo(const Preset& preset, std::ostream* out) { *out << preset.type; }
};
// Gives the suffix of the test name, which must be unique in the suite and consist of letters,
// digits and underscores, so a type can have one entry in the table.
std::string NameOf(const testing::TestParamInfo<Preset>& info) {
    return info.param.type;
}

/// Lists are shared by identity, so two of them are alike when their items are.
template <class T>
bool SameItems(const Any& made, const Any& expected) {
    // Both sides are dereferenced, so this is for values whose key class makes them a list of T.
    return *made.As<SharedList<T>>() == *expected.As<SharedList<T>>();
}
// A new list key class needs a line here. Without one its values reach the plain Any comparison,
// where two lists with equal items but separate identities differ.
bool Alike(const Row& row, const Any& made, const Any& expected) {
    // A string_view compares characters; == on the bare pointers would compare addresses.
    const std::string_view keyClass = row.keyClass;
    if (keyClass == "ListRendererCVK") return SameItems<Ref<Renderer>>(made, expected);
    if (keyClass == "ListColliderCVK") return SameItems<Ref<Collider>>(made, expected);
    if (keyClass == "ListGameObjectCVK") return SameItems<Ref<GameObject>>(made, expected);
    return made == expected;
}

/// Each preset on an object that has every kind of component that a row can refer to.
class PresetTest : public RigTest, public testing::WithParamInterface<Preset> {
protected:
    // Goes at the head of the component list, so it has no brackets of its own. A blackboard among
    // these parts would displace the preset from boards.front() in the test.
    static constexpr auto Parts = R"({"type": "MeshRenderer"}, {"type": "BoxCollider"},
        {"type": "Rigidbody"}, {"type": "Animator"}, {"type": "KinemixComponent"}, {"type": "AimIK", "bones": ["#self"]},
        {"type": "TriggerDetector"}, {"type": "TriggerDetectorList"}, {"type": "GameObjectPoolMemberBehaviour"})";

    /// The preset with all of its keys, and the values of its rows in a plain table, "#expected".
    /// An overrider writes into "#target".
    Ref<GameObject> LoadPreset(const Preset& preset) {
        // For the row {"floatCVK", "Value", "5"}, keys gains {"type": "floatCVK", "name":
        // "Value"}, fields gains "ValueCVK": "@test/Value" and "Value": 5, and expected gains
        // "@test/Value": 5.
        std::string keys, fields, expected;
        for (const Row& row : preset.rows) {
            keys += fmt::format(R"({}{{"type": "{}", "name": "{}"}})", keys.empty() ? "" : ",",
                                row.keyClass, row.name);
            // The comma always leads here because the fields follow the "type" entry; keys and
            // expected open their own lists, so their first item goes without.
            fields += fmt::format(R"(, "{0}CVK": "@test/{0}")", row.name);
            // A row without a value still gets its key, so the preset has to make it, but the
            // expected board has no entry for it.
            if (!row.value) continue;
            fields += fmt::format(R"(, "{}": {})", row.name, row.value);
            expected += fmt::format(R"({}"@test/{}": {})", expected.empty() ? "" : ",", row.name,
                                    row.value);
        }
        // The keys go in before the object, whose text refers to them by their @test/ names.
        AddContent("test/keys.json", "[" + keys + "]");
        // Preset, expected and target must stay in this order, because the test picks boards by
        // position. Doubled braces are literal ones to fmt, so the dictionary's {{{}}} puts one
        // pair around the entries.
        return LoadObject(fmt::format(R"({{"name": "Body", "components": [{},
            {{"type": "{}"{}}},
            {{"type": "VariableBlackboard", "id": "expected", "_dictionary": {{{}}}}},
            {{"type": "VariableBlackboard", "id": "target", "_overriderLocation": "#self"}}]}})",
                                      Parts, preset.type, fields, expected));
    }
};

TEST_P(PresetTest, MakesItsRowsInOrderWithTheirValuesOrDefaults) {
    const Preset& preset = GetParam();
    const Ref<GameObject> body = LoadPreset(preset);
    // A preset that is itself a blackboard gives three boards: preset, expected, target. Expected
    // is counted from the end, so it is found whether or not an overrider is in the list too.
    const auto boards = body->GetComponents<BaseVariableBlackboard>();
    const Ref<BaseVariableBlackboard> made = preset.isOverrider ? boards.back() : boards.front();
    const Ref<BaseVariableBlackboard> expected = boards.at(boards.size() - 2);
    // Both boards are initialised before anything is read. For an overrider, this is the step that
    // brings its rows into the target, whose _overriderLocation names the same object.
    made->InitializeStandard();
    expected->InitializeStandard();

    std::vector<std::string> ids, wanted;
    for (const auto& [id, variable] : made->StringKeyDictionary()) ids.push_back(id);
    for (const Row& row : preset.rows) wanted.emplace_back(row.name);
    // Compares length as well as order, so a surplus row fails just as a missing one does.
    EXPECT_THAT(ids, ElementsAreArray(wanted));

    for (const Row& row : preset.rows) {
        SCOPED_TRACE(row.name);
        const auto variable = made->StringKeyDictionary().At(row.name);
        const Any value = variable->BoxedValue();
        if (row.value) {
            EXPECT_TRUE(
                Alike(row, value, expected->StringKeyDictionary().At(row.name)->BoxedValue()));
        } else {
            // The default is built from the variable's own type, so a bool row and a reference row
            // can share this check without an entry on the expected board.
            EXPECT_EQ(value, Any(variable->ValueType(), nullptr));
        }
        // The && asks about the import only where the variable is importable, so a plain variable
        // counts as not imported.
        EXPECT_EQ(variable->IsImportable() && variable->ImportFromGlobalBlackboard(), row.imported);
    }
}

// Rows stand in the order in which the component must list them; moving one fails the test. Floats
// given within one preset differ, such as 40, -5 and 120 for the ShockCharge rows, so two that are
// mixed up do not pass. The simple character lists the same renderer twice, which a list must keep
// as two items. Overriders end with true, without which the test would examine boards.front()
// instead of the target.
INSTANTIATE_TEST_SUITE_P(
    Each, PresetTest,
    testing::Values(Preset{"BaseCharacterBlackboard",
                           {{"RendererCVK", "CharacterRenderer", R"("#self")"},
                            {"ListRendererCVK", "CharacterRenderers", R"(["#self"])"},
                            {"ColliderCVK", "CharacterCollider", R"("#self")"}}},
                    Preset{"SimpleCharacterBlackboard",
                           {{"TransformCVK", "RootTransform", R"("#self")"},
                            {"KinemixComponentCVK", "MainKinemix", R"("#self")"},
                            {"LinearMixerTransitionCVK", "AirborneLocomotion", "null"},
                            {"LinearMixerTransitionCVK", "GroundLocomotion", "null"},
                            {"ClipTransitionCVK", "AttackClip", "null"},
                            {"TriggerDetectorListCVK", "ActorDetector", R"("#self")"},
                            {"RendererCVK", "CharacterRenderer", R"("#self")"},
                            {"ListRendererCVK", "CharacterRenderers", R"(["#self", "#self"])"},
                            {"ColliderCVK", "CharacterCollider", R"("#self")"},
                            {"TransformCVK", "ChestTransform", R"("#self")"},
                            {"IKCVK", "RightHandIK", R"("#self")"},
                            {"TransformCVK", "IKTarget", R"("#self")"},
                            {"Vector2CVK", "VerticalHandLimit", "[-0.5, 1.5]"},
                            {"floatCVK", "HandMidRadius", "0.7"},
                            {"GameObjectCVK", "RightHandGameObject", R"("#self")"},
                            {"ListColliderCVK", "AllColliders", R"(["#self"])"}}},
                    Preset{"DamageAwareActorBlackboard",
                           {{"Vector3CVK", "DamageWorldHitPoint", "[1, 2, 3]"},
                            {"boolCVK", "IsBeingDamaged", "true"},
                            {"Vector3CVK", "DamageWorldHitSource"},
                            {"ActorCVK", "DamageHitActor"}}},
                    Preset{"GateCharacterBlackboard",
                           {{"AnimatorCVK", "GateAnimator", R"("#self")"}}},
                    Preset{"MinMaxValueAttributeBlackboard",
                           {{"floatCVK", "Value", "5"},
                            {"floatCVK", "ValueMax", "10"},
                            {"floatCVK", "ValueMin", "-1"}}},
                    Preset{"ActivationFillBasedActorBlackboard",
                           {{"TransformCVK", "MoveTransform", R"("#self")"},
                            {"GameObjectPoolMemberBehaviourCVK", "PoolMember", R"("#self")"},
                            {"GameObjectCVK", "FillObject", R"("#self")"},
                            {"ListGameObjectCVK", "FillObjects", R"(["#self"])"}}},
                    Preset{"CapacitorActorBlackboard",
                           {{"floatCVK", "ShockCharge", "40"},
                            {"stringCVK", "Faction", R"("Enemy")"},
                            {"IScriptableObjectPoolCVK", "ScriptableObjectPool", nullptr, true},
                            {"IGameObjectPoolKeeperCVK", "PoolModel", nullptr, true},
                            {"boolCVK", "IsDead"},
                            {"boolCVK", "IsBusyReviving"},
                            {"boolCVK", "IsAfterlife"},
                            {"boolCVK", "IsBusyDying"},
                            {"boolCVK", "ShouldDie"},
                            {"GameObjectPoolMemberBehaviourCVK", "PoolMember", R"("#self")"},
                            {"floatCVK", "ShockChargeMin", "-5"},
                            {"floatCVK", "ShockChargeMax", "120"},
                            {"RigidbodyCVK", "MainRigidbody", R"("#self")"},
                            {"TransformCVK", "MoveTransform", R"("#self")"}}},
                    Preset{"CarCharacterBlackboard",
                           {{"floatCVK", "MoveSpeed", "12"},
                            {"GameObjectCVK", "LeftBackTire", R"("#self")"},
                            {"GameObjectCVK", "RightBackTire", R"("#self")"},
                            {"GameObjectCVK", "LeftFrontTire", R"("#self")"},
                            {"GameObjectCVK", "RightFrontTire", R"("#self")"}}},
                    Preset{"LocomotionActorVBO",
                           {{"floatCVK", "LocomotionAnimParam"},
                            {"floatCVK", "LocomotionAnimSpeed"},
                            {"LinearMixerTransitionCVK", "MixerTransition", "null"}},
                           true},
                    Preset{"Locomotion2DActorVBO",
                           {{"floatCVK", "LocomotionAnimParamX"},
                            {"floatCVK", "LocomotionAnimParamY"},
                            {"floatCVK", "LocomotionAnimSpeed"},
                            {"MixerTransition2DCVK", "MixerTransition2D", "null"}},
                           true},
                    Preset{"EnemyActorAdditiveVBO",
                           {{"Vector3CVK", "CurrentPhysicsVelocity", "[0, -1, 4]"},
                            {"floatCVK", "GroundLocomotionParamX", "0.25"},
                            {"floatCVK", "GroundLocomotionParamY", "0.75"},
                            {"ColliderCVK", "CharacterCollider", R"("#self")"}},
                           true},
                    Preset{"EnemyCharacterAdditiveVBO",
                           {{"TransformCVK", "ChestTransform", R"("#self")"},
                            {"IKCVK", "GunSupportHandIK", R"("#self")"},
                            {"IKCVK", "GunAimIK", R"("#self")"},
                            {"GameObjectCVK", "RightHandGameObject", R"("#self")"},
                            {"ListColliderCVK", "AllColliders", R"(["#self"])"}},
                           true}),
    NameOf);

// Loads objects by hand where LoadPreset cannot help, as that sets the key of every row.
class PresetEdgeTest : public RigTest {
protected:
    // Param and Speed serve the locomotion test; the other one adds the key that it needs.
    PresetEdgeTest() { AddKeys("floatCVK", R"("Param", "Speed")"); }
};

// HandMidRadius has a value but no HandMidRadiusCVK, so it makes no row. RootTransform has both,
// which leaves a dictionary of one.
TEST_F(PresetEdgeTest, ASimpleCharacterHasOnlyTheRowsWhoseKeysAreSet) {
    AddKeys("TransformCVK", R"("Root")");
    const auto board =
        LoadObject(
            R"({"components": [{"type": "SimpleCharacterBlackboard", "RootTransformCVK": "@test/Root",
        "RootTransform": "#self", "HandMidRadius": 3}]})")
            ->GetComponent<BaseVariableBlackboard>();
    EXPECT_EQ(board->StringKeyDictionary().size(), 1u);
    EXPECT_EQ(board->Get<Ref<Transform>>("Root")->Value(), board->GetTransform());
}

// Speed starts at 2, so a later 0 can only come from a write. Param is not on the board
// beforehand, and the mixer's key is written in place instead of being referred to by name.
TEST_F(PresetEdgeTest, ALocomotionOverriderZeroesTheVariablesThatAreThereAndKeepsThem) {
    const auto board = LoadObject(R"({"components": [
        {"type": "VariableBlackboard", "_overriderLocation": "#self", "_dictionary": {"@test/Speed": 2}},
        {"type": "LocomotionActorVBO", "LocomotionAnimParamCVK": "@test/Param", "LocomotionAnimSpeedCVK": "@test/Speed",
         "MixerTransitionCVK": {"type": "LinearMixerTransitionCVK", "name": "Mixer"}}]})")
                           ->GetComponent<BaseVariableBlackboard>();
    // Taken before the overrider runs, so the checks below can tell a variable that was reset from
    // one that was replaced. Code that holds on to a variable depends on that difference.
    const Var<float> speed = board->Get<float>("Speed");
    board->InitializeStandard();
    EXPECT_EQ(board->Get<float>("Speed"), speed);
    EXPECT_EQ(speed->Value(), 0);
}

}  // namespace

}  // namespace QZ::Game
