#pragma once

#include "engine/physics/Collider.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

/// "@templates/Zone" is a trigger with a list, 4 wide about the origin. "@templates/Visitor" is an
/// actor with a collider "Front" at x + 1 and another, "Back", at x - 1.
class SensingTest : public CoreTest {
protected:
    SensingTest() {
        AddContent("templates/sensing.json", R"([
          {"name": "Zone", "components": [
            {"type": "BoxCollider", "size": [4, 4, 4], "isTrigger": true},
            {"type": "TriggerDetector"},
            {"type": "TriggerDetectorList", "_allowedTagList": ["Visitor"]}]},
          {"name": "Limb", "tag": "Visitor", "components": [{"type": "SphereCollider"}]},
          {"name": "Visitor", "id": "root", "position": [-10, 0, 0],
           "components": [{"type": "MonoActor", "_actorBlackboard": "#self", "_initializeOnAwake": true},
                          {"type": "VariableBlackboard"},
                          {"type": "GameObjectEvents"}, {"type": "Rigidbody", "isKinematic": true}],
           "children": [
             {"name": "Front", "extends": "@templates/Limb", "position": [1, 0, 0], "components": [
               {"type": "TransformPointer", "_pointedTransform": "#root"},
               {"type": "ColliderHandler", "_colliders": ["#Front", "#Back"]}]},
             {"name": "Back", "extends": "@templates/Limb", "position": [-1, 0, 0], "components": [
               {"type": "TransformPointer", "_pointedTransform": "#root"}]}]}])");
    }

    /// `members` go into the object's JSON.
    Ref<GameObject> Load(const std::string& name, const std::string& kind,
                         const std::string& members = R"("active": true)") {
        return LoadObject(fmt::format(R"({{"name": "{}", "extends": "@templates/{}", {}}})", name,
                                      kind, members));
    }

    /// Returns what was heard on the way.
    std::string MoveTo(const Ref<GameObject>& object, float x) {
        object->GetTransform()->SetPosition({x, 0, 0});
        return Settle();
    }

    std::string Settle() {
        Step(3);
        return std::exchange(heard, {});
    }

    /// Has each raise noted as the label and the names of its arguments.
    template <class... Args>
    void Hear(Event<Args...>& event, const char* label) {
        event.Add([this, label](const Args&... args) {
            heard += (heard.empty() ? "" : ", ") + (std::string(label) + ... + NameOf(args));
        });
    }

    std::string heard;

private:
    static std::string NameOf(bool flag) { return flag ? " cleared" : ""; }
    static std::string NameOf(const RaycastHit&) { return ""; }
    static std::string NameOf(const Collision& collision) { return NameOf(collision.collider); }
    template <class T>
    static std::string NameOf(const Ref<T>& thing) {
        return thing ? " " + thing.template As<Object>()->Name() : "";
    }
};

}  // namespace QZ::Vorlund::Core
