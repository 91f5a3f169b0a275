/*
 * Builds meshes from JSON parts and checks their volume, their bounds on bones, the reports for
 * impossible ones and who owns a renderer's material. Content is addressed by its folder and asset
 * name, not its file name: "Hand" in meshes/test.json is "@meshes/Hand". The tests use the plain
 * world fixture and go through renderers or the content library.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

using MeshTest = WorldTest;

TEST_F(MeshTest, ClosedShapesFaceOutwardsAndHoldTheirVolume) {
    // Volumes for a size of 2 x 4 x 2. The capsule is a cylinder of 2 Pi plus a ball of 4 Pi / 3.
    // The bevel cuts 0.1 * 0.1 / 2 off 32 m of edges, which is 0.16, and the mirror doubles the
    // rest. Entries without a shape are boxes.
    const std::pair<std::string, float> cases[] = {
        {R"("shape": "Box")", 16},
        {R"("taper": [0, 0])", 16.0f / 3},
        {R"("bevel": 0.1, "mirror": true)", 2 * 15.84f},
        {R"("shape": "Sphere")", 8 * Pi / 3},
        {R"("shape": "Cylinder")", 4 * Pi},
        {R"("shape": "Capsule")", 10 * Pi / 3},
    };
    for (const auto& [fields, expected] : cases) {
        // The doubled braces are literal ones for fmt; the single pair takes the fields. With 64
        // sides a round shape loses about 0.2 percent to its flat facets, well within the 1
        // percent allowed.
        const auto object = LoadObject(fmt::format(
            R"({{"components": [{{"type": "MeshRenderer", "mesh": {{"type": "Mesh", "parts": [
                {{"size": [2, 4, 2], "position": [3, 1, 0], "sides": 64, {}}}]}}}}]}})",
            fields));
        const auto& [vertices, indices] =
            object->GetComponent<MeshRenderer>()->GetMesh()->Sections().at(0).surface;
        // A hole, or a triangle that faces inwards, changes this sum.
        float volume = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int number) { return vertices[indices[i + number]].position; };
            // The signed volume of the tetrahedron between the origin and this triangle. Over a
            // closed surface the parts outside the shape cancel, so the offset position does not
            // matter.
            volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.01f) << fields;
    }
}

TEST_F(MeshTest, NestedPartsFollowTheirBonesAndCanBeBoundToOthers) {
    AddContent("meshes/test.json", R"([
        {"type": "Mesh", "name": "Hand", "parts": [{"position": [1, 0, 0]}]},
        {"type": "Mesh", "name": "Body", "parts": [
            {"mesh": "@meshes/Hand", "size": [2, 2, 2], "bone": "Right", "mirrorBone": "Left"}]}])");
    LoadObjects(R"([
        {"name": "Rig", "components": [{"type": "SkinnedMeshRenderer", "mesh": "@meshes/Body"}],
         "children": [{"name": "Left"}, {"name": "Right", "position": [0, 5, 0]}]},
        {"name": "Other", "position": [0, 0, 9]}])");
    const auto renderer = Find<SkinnedMeshRenderer>("Rig");
    // The hand at x 1 is doubled to x 1 to 3 and mirrored to -3 to -1. Its right copy follows the
    // bone at y 5 and tops out at 6.
    EXPECT_THAT(renderer->GetBounds().Min(), IsNear({-3, -1, -1}));
    EXPECT_THAT(renderer->GetBounds().Max(), IsNear({3, 6, 1}));

    // One hand now follows Other, up to z 9 + 1 = 10. A null bone is allowed, and nothing is
    // raised by 5 any more.
    renderer->SetBones({Find("Other")->GetTransform(), nullptr});
    EXPECT_THAT(renderer->GetBounds().Max(), IsNear({3, 1, 10}));
}

TEST_F(MeshTest, MeshesThatCannotBeBuiltAreMistakes) {
    AddContent("meshes/test.json", R"([
        {"type": "Mesh", "name": "Flat", "parts": [{"size": [1, 0, 1]}]},
        {"type": "Mesh", "name": "A", "parts": [{"mesh": "@meshes/B"}]},
        {"type": "Mesh", "name": "B", "parts": [{"mesh": "@meshes/A"}]}])");
    // A and B contain each other, yet the loop is reported once, so three bad meshes give two
    // messages.
    EXPECT_THAT(Service<ContentLibrary>().CheckAll(),
                ElementsAre(HasSubstr("size must be above 0"), HasSubstr("a part of itself")));
}

TEST_F(MeshTest, ARenderersOwnMaterialLeavesTheSharedOneAloneAndGoesWithIt) {
    const auto object = LoadObject(
        R"({"components": [{"type": "MeshRenderer", "material": {"type": "Material", "gloss": 1}}]})");
    const auto renderer = object->GetComponent<Renderer>();
    // The shared material has to be read first: once OwnMaterial has made the copy, SharedMaterial
    // returns that copy.
    const Ref<Material> shared = renderer->SharedMaterial(), own = renderer->OwnMaterial();
    own->SetTextureScale(Material::MainTexture, {4, 1});
    EXPECT_EQ(renderer->SharedMaterial(), own);
    EXPECT_EQ(own->gloss, 1);
    EXPECT_EQ(shared->GetTextureScale(Material::MainTexture), Vector2(1));
    // The renderer has a single material slot, so index 1 is out of range.
    EXPECT_THROW(renderer->SetMaterialAt(1, shared), std::out_of_range);

    Destroy(object);
    Step(2);
    // Holding a Ref does not keep the material alive: the copy dies with its renderer and the Ref
    // turns false.
    EXPECT_FALSE(own);
    EXPECT_TRUE(shared);
}

}  // namespace QZ::Vorlund::Engine
