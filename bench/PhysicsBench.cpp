/*
 * Times physics frames for a crowd of walkers, and a path search, on the same street of box
 * colliders. Each benchmark builds its own `Street`, whose world has to exist before objects are
 * created. Neither has a plain counterpart, so they are registered singly and not as a pair.
 */
#include "bench/Pair.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace QZ::Bench {

namespace {

/// A street with 200 props along it.
struct Street {
    Street() {
        AddBox({0, -0.5f, 100}, {30, 1, 300});
        // Odd props stand at x = 8 and even ones at x = -8, so each side has one every two units.
        for (int i = 0; i < 200; ++i) AddBox({i % 2 ? 8 : -8, 1, i}, {2, 2, 1});
    }

    static void AddBox(Vector3 position, Vector3 size) {
        const Ref<GameObject> box = CreateGameObject("Box");
        box->GetTransform()->SetPosition(position);
        box->AddComponent<BoxCollider>()->SetSize(size);
    }

    const TypeRegistry types;
    World world{types};
};

/// One frame of walkers that press towards a point, each with a sensor and a ground probe.
void CrowdFrame(benchmark::State& state) {
    Street street;
    std::vector<Ref<Rigidbody>> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<GameObject> walker = CreateGameObject("Walker");
        // Rows of eight, two units apart. The division is on integers: walker 29 gets x = 29 % 8 -
        // 4 = 1 and z = 29 / 8 * 2 = 6.
        walker->GetTransform()->SetPosition({i % 8 - 4, 1, i / 8 * 2});
        walker->AddComponent<CapsuleCollider>();
        walker->AddComponent<SphereCollider>()->SetIsTrigger(true);
        walker->GetComponent<SphereCollider>()->SetRadius(1.5f);
        walkers.push_back(walker->AddComponent<Rigidbody>());
    }
    for (auto _ : state) {
        for (const Ref<Rigidbody>& walker : walkers) {
            const Vector3 position = walker->Position();
            // Undoes the turning from the last step, so the capsules stay upright in the crush.
            walker->SetRotation({});
            walker->SetAngularVelocity({});
            // Pulls towards x = 0, z = 0, with y left out so that nobody is lifted.
            walker->AddForce(Normalized(Vector3(-position.x, 0, -position.z)) * 20.0f);
            benchmark::DoNotOptimize(Physics::SphereCast({position, Axis::Down}, 0.35f, 4));
        }
        street.world.Tick(1.0f / 60);
    }
}

void FindWay(benchmark::State& state) {
    Street street;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Service<NavMesh>().FindWay({-12, 0, 0}, {0, 0, 40}));
    }
}

BENCHMARK(CrowdFrame)->Name("physics_crowd")->Arg(30)->Arg(200);
BENCHMARK(FindWay)->Name("find_way");

}  // namespace

}  // namespace QZ::Bench
