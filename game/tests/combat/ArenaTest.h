#pragma once

#include "game/tests/support/RigTest.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"

namespace QZ::Game {

/// The game's own level on a bare floor or in the avenue. It never starts, so the hero stands at
/// the origin.
class ArenaTest : public RigTest {
protected:
    ArenaTest() { AddGameContent(); }

    /// On the bare floor. `objects` are the further members of the scene's list.
    void Load(const std::string& objects) {
        LoadLevel(
            R"({"name": "Floor", "components": [{"type": "BoxCollider", "size": [200, 1, 200], "center": [0, -0.5, 0]},
                                             {"type": "SinuoSpline", "points": [[0, 0, 0], [0, 0, 50]]}]})",
            "#Floor", objects);
        Step(3);
    }
    /// In the avenue, whose track the level follows. `objects` are as for `Load`.
    void LoadStreet(const std::string& objects) {
        LoadLevel(R"({"name": "Street", "id": "street", "extends": "@templates/Avenue"})",
                  "#street/track", objects);
        Step(2);
        health = VariableOf("Hero", "Health");
    }
    /// An enemy with two colliders and 100 of charge, which does nothing. Ends with a comma.
    static std::string Dummy(const std::string& name, Vector3 at) {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], )", name, at.x, at.y,
                           at.z) +
               R"(
            "tag": "Enemy", "layer": "Enemy", "components": [
                {"type": "MonoActor", "_actorBlackboard": "#self"}, {"type": "GameObjectEvents"},
                {"type": "VariableBlackboard", "_dictionary": {"@keys/ShockCharge": 100}},
                {"type": "TagContainer", "_tags": ["Enemy"]},
                {"type": "SphereCollider", "center": [0, 1, -1]}, {"type": "SphereCollider", "center": [0, 1, 1]}]},)";
    }

    template <class T = float>
    Var<T> VariableOf(const std::string& name, const std::string& id) {
        return Variable<T>(Find<Actor>(name), id);
    }
    Var<float> Charge(const std::string& name) { return VariableOf(name, "ShockCharge"); }
    static auto Pools() { return FindComponent<PointerModelGameObjectPool>()->Pools(); }
    /// How many copies of a template are out of their pool.
    int InUse(const std::string& reference) {
        const auto pools = Pools();
        const auto* pool = pools.Find(Content<GameObject>(reference));
        return pool ? pool->As<GameObjectPool>()->ActiveCount() : 0;
    }

    /// The hero's, once the avenue is loaded.
    Var<float> health;

private:
    void LoadLevel(const std::string& stage, const std::string& track, const std::string& objects) {
        LoadObjects(R"([{"name": "Level", "extends": "@templates/Level",
                "overrides": {"#stage": {"_dictionary": {"@keys/Track": ")" +
                    track + R"("}}}}, )" + stage + ", " + objects + "]");
    }
};

}  // namespace QZ::Game
