/*
 * Runs a Bullet world without gravity and ties each rigid body in it to the lifetime of a Body
 * object. A body refers to the world from construction to destruction, so the simulation must
 * outlive its bodies. Bullet tracks the centre of mass while callers speak of the body's own
 * origin, so Write and Read convert between the two. Layers are tested first for pairs of bodies
 * and then, where a compound is involved, for its child shapes.
 */
#include "engine/physics/bullet/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/Convert.h"

namespace QZ::Vorlund::Engine {

namespace {

/// A shape's two user indices are its layer's bit and the layers it meets. A compound has all.
bool LayersMeet(const btCollisionShape* a, const btCollisionShape* b) {
    // Only the first shape's layer is held against the second's mask, so the masks must agree both
    // ways for the order not to matter. Layer 3 is bit 8, which a mask of 9 meets.
    return (a->getUserIndex() & b->getUserIndex2()) != 0;
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first,
                                 btBroadphaseProxy* second) const override {
        const auto* a = static_cast<btCollisionObject*>(first->m_clientObject);
        const auto* b = static_cast<btCollisionObject*>(second->m_clientObject);
        // Two bodies that cannot be pushed have nothing to solve. This callback replaces Bullet's
        // own group and mask test, so that rule has to be kept here.
        return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) &&
               LayersMeet(a->getCollisionShape(), b->getCollisionShape());
    }
};

std::unique_ptr<btCollisionShape> MakeShape(const Solid& solid) {
    const Shape& shape = solid.shape;
    std::unique_ptr<btCollisionShape> made;
    if (shape.radius == 0) {
        // A flat box keeps a half size of at least 0.001 on each axis.
        made = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.extents, 0.001f)));
    } else if (shape.extents.y == 0) {
        made = std::make_unique<btSphereShape>(shape.radius);
    } else {
        // Bullet's capsule height runs between the centres of its end caps: a half length of 0.5
        // gives 1, and with a radius of 0.5 the capsule is 2 tall.
        made = std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.extents.y);
    }
    made->setUserIndex(1 << solid.layer);
    made->setUserIndex2(solid.meets.value);
    return made;
}

/// The pools only save allocations, and their default size makes a world slow to start.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

}  // namespace

// Members are destroyed in reverse order, so the world goes first, while the solver, broadphase
// and dispatcher that it points to still exist.
struct Simulation::Space {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation() : _space(std::make_unique<Space>()) {
    // This hook is a global of Bullet, shared by every world in the process.
    gCompoundChildShapePairCallback = &LayersMeet;
    _space->world.getPairCache()->setOverlapFilterCallback(&_space->filter);
    _space->world.setGravity({0, 0, 0});
    // Only active bodies get their bounds refreshed in a step, which spares the resting static
    // ones.
    _space->world.setForceUpdateAllAabbs(false);
    // Overlaps are undone by moving the bodies, which unlike a push adds no speed.
    _space->world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

Simulation::~Simulation() = default;

void Simulation::Step(float seconds) {
    // With no substeps allowed, Bullet makes a single step of exactly the given length instead of
    // saving up time for fixed steps.
    _space->world.stepSimulation(seconds, 0);
}

// The body is declared last so that it is destroyed before the shapes it points to.
struct Simulation::Body::Parts {
    btCollisionShape* Assemble(const std::vector<Solid>& solids) {
        for (const Solid& solid : solids) {
            // A Bullet body's origin is its centre of mass, so each shape is placed relative to
            // that.
            const btTransform place = ToBullet(solid.shape.center - center, solid.shape.rotation);
            compound.addChildShape(place, shapes.emplace_back(MakeShape(solid)).get());
        }
        // Most bodies are one upright shape, which collides much faster without the compound.
        const Shape& first = solids.front().shape;
        // A shape used without the compound cannot carry an offset or a turn, so it must sit
        // unrotated on the centre of mass. The list must hold at least one solid.
        const bool plain = solids.size() == 1 &&
                           first.Resembles({center, Quaternion(), first.extents, first.radius});
        return plain ? shapes.front().get() : &compound;
    }

    btDiscreteDynamicsWorld& world;
    Vector3 center;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    std::optional<btRigidBody> body;
};

Simulation::Body::Body(Simulation& simulation, const std::vector<Solid>& solids,
                       const Inertia& inertia, const Motion& motion)
    : _parts(new Parts{simulation._space->world, inertia.center}) {
    // The shapes are assembled before the body is made. A mass of zero makes the body static.
    btRigidBody& body = _parts->body.emplace(inertia.mass, nullptr, _parts->Assemble(solids),
                                             ToBullet(inertia.moments));
    // The two frictions of a contact are multiplied, which makes this their geometric mean.
    body.setFriction(std::sqrt(solids.front().friction));
    // A factor of zero on an axis keeps contacts from changing the velocity along it.
    body.setLinearFactor(ToBullet(inertia.freeToMove));
    body.setAngularFactor(ToBullet(inertia.freeToTurn));
    // Turns off the gyroscopic forces that Bullet enables by default.
    body.setFlags(0);
    // Bullet would otherwise put a slow body to sleep and stop moving it.
    if (inertia.mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
    // The motion is set before the body joins the world, so it enters at the right place, and a
    // massless one stays static until it is written again.
    Write(motion);
    _parts->world.addRigidBody(&body);
}

Simulation::Body::~Body() {
    // The world holds a plain pointer to the body, so it must let go before the parts are freed.
    _parts->world.removeRigidBody(&*_parts->body);
}

void Simulation::Body::Write(const Motion& motion) {
    btRigidBody& body = *_parts->body;
    const Vector3 center = motion.position + motion.rotation * _parts->center;
    body.setCenterOfMassTransform(ToBullet(center, motion.rotation));
    body.setLinearVelocity(ToBullet(motion.velocity));
    body.setAngularVelocity(ToBullet(motion.angularVelocity));
    // The switch below happens once: a kinematic body no longer counts as static, and later writes
    // return here.
    if (!body.isStaticObject() || !body.isInWorld()) return;
    // A massless body that moves is kinematic: only then do its contacts feel its velocity.
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet puts static bodies to sleep when they are added. Waking this one gets its bounds
    // refreshed as it moves.
    body.forceActivationState(DISABLE_DEACTIVATION);
}

Motion Simulation::Body::Read() const {
    const btRigidBody& body = *_parts->body;
    const Quaternion rotation = FromBullet(body.getOrientation());
    // Undoes the shift made in Write: the origin is the centre of mass less the rotated offset.
    return {FromBullet(body.getCenterOfMassPosition()) - rotation * _parts->center, rotation,
            FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
}

}  // namespace QZ::Vorlund::Engine
