/*
 * Picks a velocity that carries a mover past its neighbours, and turns it into a step towards the
 * target. Enabled components register in one crowd; MovementDelta gathers the near ones, gives
 * them to the crowd's query as circles and samples a velocity. Each component keeps its last
 * velocity, which is both the sampler's starting point and what the others see of it. SetTarget
 * has to be repeated, or the mover counts as standing.
 */
#include "engine/navigation/LocalAvoidance.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

namespace QZ::Vorlund::Engine {

namespace {

constexpr int MostNeighbours = 6;
/// How many seconds ahead a collision matters.
constexpr float Foresight = 2;

constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = Foresight,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 3};

Vector3 Flat(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

struct LocalAvoidance::Crowd {
    Crowd() { query.init(MostNeighbours, 1); }

    std::vector<LocalAvoidance*> members;
    dtObstacleAvoidanceQuery query;
};

void LocalAvoidance::Describe(TypeBuilder<LocalAvoidance> type) {
    type.Base<Component>().Field("radius", &LocalAvoidance::_radius);
}

void LocalAvoidance::WhenEnabled() {
    Service<Crowd>().members.push_back(this);
}

void LocalAvoidance::WhenDisabled() {
    std::erase(Service<Crowd>().members, this);
}

void LocalAvoidance::SetTarget(Vector3 point, float speed, float maxSpeed) {
    _target = point;
    _speed = speed;
    // The top speed never falls below the wanted one, since it bounds the sampler and also sets
    // how far neighbours are looked for.
    _maxSpeed = std::max(speed, maxSpeed);
    _targetFrame = Time::FrameCount();
}

bool LocalAvoidance::IsUnderWay() const {
    // Set in frame 10, this holds in frames 10 and 11 and fails from 12 on. The initial -2 keeps
    // it false even in frame 0.
    return Time::FrameCount() - _targetFrame <= 1;
}

Vector3 LocalAvoidance::MovementDelta(Vector3 position, float deltaTime) {
    if (!IsUnderWay()) return _velocity = Vector3(0);
    Crowd& crowd = Service<Crowd>();
    // Neighbours are judged from the transform, while the way to the target starts at `position`.
    const Vector3 here = GetTransform()->Position();
    const auto distance = [&](const LocalAvoidance* other) {
        return Distance(other->GetTransform()->Position(), here) - other->_radius - _radius;
    };
    std::vector<LocalAvoidance*> near;
    for (LocalAvoidance* other : crowd.members) {
        // The distance is the gap between the rims. At a top speed of 3 the reach is 3 * 2 = 6, so
        // a neighbour with a gap of 7 is left out.
        if (other != this && distance(other) < _maxSpeed * Foresight) near.push_back(other);
    }
    // Nearest first, so that with more than six near, the farthest are the ones left out.
    std::ranges::stable_sort(near, {}, distance);

    // The query keeps the first few that it is given.
    crowd.query.reset();
    for (const LocalAvoidance* other : near) {
        const Vector3 there = other->GetTransform()->Position();
        // A neighbour that has stopped may still hold the velocity of its last move, so it is
        // entered with zero.
        const Vector3 velocity = other->IsUnderWay() ? other->_velocity : Vector3(0);
        crowd.query.addCircle(&there.x, other->_radius, &velocity.x, &velocity.x);
    }
    // The last velocity is saved here because the next line overwrites it, and the sampler weighs
    // changes against it.
    const Vector3 offset = Flat(_target - position), before = _velocity;
    const Vector3 wanted = _velocity = Normalized(offset) * _speed;
    // With nobody near, the straight velocity stands.
    if (!near.empty() && _speed > 0) {
        crowd.query.sampleVelocityAdaptive(&here.x, _radius, _maxSpeed, &before.x, &wanted.x,
                                           &_velocity.x, &Sampling);
    }
    // The step ends at the target: with 0.1 left to go, a step of 0.3 is cut to 0.1.
    return ClampMagnitude(_velocity * deltaTime, Length(offset));
}

}  // namespace QZ::Vorlund::Engine
