/*
 * Tries two development helpers on small scenes written as JSON. One copies the skinned meshes of
 * an outfit and binds them to the bones of a rig by name; the other lists the objects and
 * components that are loaded.
 */
#include "engine/device/Device.h"
#include "engine/tests/support/TemporaryFolder.h"
#include "vorlund-core/foundation/development/Gatherer.h"
#include "vorlund-core/foundation/development/SkinnedMeshUtility.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

namespace {

using DevelopmentTest = CoreTest;

TEST_F(DevelopmentTest, ClothesAreBoundToTheRigsBonesOfTheSameNames) {
    AddContent("templates/test.json", R"({"name": "Outfit", "children": [
        {"name": "Hidden", "active": false, "components": [{"type": "SkinnedMeshRenderer"}]},
        {"name": "Coat", "components": [{"type": "SkinnedMeshRenderer", "mesh": {"type": "Mesh",
            "parts": [{"bone": "Arm"}, {"bone": "Tail"}, {"bone": "Hips"}]}}]}]})");
    const auto rig = LoadObject(
        R"({"name": "Rig", "children": [{"name": "Hips", "children": [{"name": "Arm"}]}]})");
    const auto outfit = Content<GameObject>("@templates/Outfit");
    const auto hips = Find<Transform>("Rig/Hips");

    // Without a root the call logs an error and returns a null for the coat. The inactive renderer
    // gets no entry, here or below.
    EXPECT_THAT(SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(outfit, {}, rig),
                ElementsAre(nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre("Root object is not set!"));
    const auto copies = SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(outfit, hips, rig);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0]->GetTransform()->Parent(), rig->GetTransform());
    // The bones follow the order of the mesh parts, not that of the rig. The rig has no Tail, so a
    // null holds its place and the later bones keep their index.
    EXPECT_THAT(copies[0]->GetComponent<SkinnedMeshRenderer>()->Bones(),
                ElementsAre(hips->Find("Arm"), nullptr, hips));
}

TEST_F(DevelopmentTest, TheGathererListsTheOnePersistentObjectOnceAndLast) {
    LoadObjects(
        R"([{"name": "Kept", "components": [{"type": "PersistentObject"}], "children": [{"name": "Bag"}]}])");
    LoadObjects(
        R"([{"name": "Twin", "components": [{"type": "PersistentObject"}]}, {"name": "Off", "active": false}])");
    // Twin is a second persistent object beside Kept and is gone after this step. Off is still
    // listed although it is inactive.
    Step();
    EXPECT_THAT(Gatherer::GetAllGameObjects(),
                ElementsAre(Find("Off"), Find("Kept"), Find("Kept/Bag")));
    EXPECT_THAT(Gatherer::GetAllType<PersistentObject>(),
                ElementsAre(PersistentObject::Instance()));
}

}  // namespace

}  // namespace QZ::Vorlund::Core
