/*
 * Runs particle systems through world time and checks when they count as playing, fading or
 * stopped. A parent's state includes its children, so its stop event waits for their last
 * particle. The emitter shape is tested directly, without a running system.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

using ParticleTest = WorldTest;

TEST_F(ParticleTest, ASystemStopsOnceWhenItsChildrensParticlesHaveDiedToo) {
    LoadObject(
        R"({"name": "Blast", "components": [{"type": "ParticleSystem", "burst": 5, "lifetime": 0.2}],
        "children": [{"name": "Smoke", "components": [
            {"type": "ParticleSystem", "rate": 20, "duration": 0.52, "lifetime": 1}]}]})");
    // Smoke emits 20 * 0.52 = 10.4, so 10 particles, which are still alive at 0.9 s. The blast's
    // own burst died at 0.2 s, yet it may not report its end before the smoke has gone.
    const auto blast = Find<ParticleSystem>("Blast");
    int stops = 0;
    blast->onStopped.Add({blast.Get(), [&] { ++stops; }});
    EXPECT_TRUE(blast->IsStopped());

    // A copy of the world's generator; the equal values at the end prove that the effects drew
    // nothing from it.
    Random undisturbed = WorldRandom();
    blast->Play();
    RunFor(0.9f);
    EXPECT_EQ(Find<ParticleSystem>("Blast/Smoke")->ParticleCount(), 10);
    EXPECT_FALSE(blast->IsStopped());
    EXPECT_EQ(stops, 0);
    RunFor(1);
    EXPECT_TRUE(blast->IsStopped());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(WorldRandom().Value(), undisturbed.Value());
}

TEST_F(ParticleTest, ALoopFadesOutWhenStoppedAndVanishesWhenSwitchedOff) {
    const auto object = LoadObject(R"({"components": [
        {"type": "ParticleSystem", "playOnEnable": true, "loop": true, "rate": 60}]})");
    const auto sparks = object->GetComponent<ParticleSystem>();
    RunFor(2);
    sparks->Stop();
    RunFor(0.5f);
    // While the remaining particles fade, the system is neither playing nor stopped.
    EXPECT_FALSE(sparks->IsPlaying() || sparks->IsStopped());
    EXPECT_NEAR(sparks->ParticleCount(), 30, 2);

    sparks->Play();
    RunFor(2);
    EXPECT_TRUE(sparks->IsPlaying());
    object->SetActive(false);
    EXPECT_TRUE(sparks->IsStopped());
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(ParticleTest, AShapeWithARendererEmitsFromItsSurface) {
    const auto car = LoadObject(R"({"position": [10, 0, 0], "components": [{"type": "MeshRenderer",
        "mesh": {"type": "Mesh", "parts": [{"size": [2, 2, 2]}]}}]})");
    const EmitterShape shape{.renderer = car->GetComponent<MeshRenderer>()};
    for (int i = 0; i < 20; ++i) {
        const Ray start = shape.Pick(*CreateGameObject("Emitter")->GetTransform(), WorldRandom());
        // The faces of this cube lie 1 from its centre, so the offset along the outward normal is
        // 1 wherever the point is picked.
        EXPECT_NEAR(Dot(start.origin - Vector3(10, 0, 0), start.direction), 1, 1e-4f);
    }
}

}  // namespace QZ::Vorlund::Engine
