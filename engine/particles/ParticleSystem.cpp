/*
 * Runs particles from birth to drawing. Play and Stop only change state, on this system and those
 * below it; the work is done in EachLateFrame, which moves the living particles, emits those that
 * are due and watches for the end. Submit then draws what is left without changing it. The flag
 * _owesNotice keeps a system working from Restart until its stop has been announced, so a system
 * that was never played costs nothing per frame.
 */
#include "engine/particles/ParticleSystem.h"

namespace QZ::Vorlund::Engine {

namespace {

constexpr int MostParticles = 1000;

struct ParticleChance {
    Random random{1};
};

/// Reads one number, or the least and the most.
void ReadRange(const Json& json, Vector2& range, ValueReader& reader) {
    // A single number becomes both ends of the range, so 2 is read as [2, 2].
    reader.Read(json.IsNumber() ? Json::Array({json, json}) : json, range);
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem> type) {
    using Self = ParticleSystem;
    type.Base<Component>()
        .Field("playOnEnable", &Self::_playOnEnable)
        .Field("loop", &Self::_loop)
        .Field("duration", &Self::_duration)
        .Field("rate", &Self::_rate)
        .Field("burst", &Self::_burst)
        .Field("shape", &Self::shape)
        .Field("lifetime", &Self::_lifetime, &ReadRange)
        .Field("speed", &Self::_speed, &ReadRange)
        .Field("size", &Self::_size, &ReadRange)
        .Field("gravity", &Self::_gravity)
        .Field("drag", &Self::_drag)
        .Field("stretch", &Self::_stretch)
        .Field("local", &Self::_local)
        .Field("color", &Self::_color)
        .Field("sizeOverLife", &Self::_sizeOverLife)
        .Field("material", &Self::_material)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

void ParticleSystem::Play() {
    for (const auto& each : GetComponentsInChildren<ParticleSystem>()) each->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& each : GetComponentsInChildren<ParticleSystem>()) {
        // Only a playing system may fade. A stopped one owes no notice, so EachLateFrame would
        // never bring it back from Fading.
        if (each->IsPlaying()) each->_state = State::Fading;
    }
}

bool ParticleSystem::IsStopped() const {
    return std::ranges::all_of(GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& each) { return each->_state == State::Stopped; });
}

void ParticleSystem::Restart() {
    // A system that has run out but still has living particles may start again; those particles
    // stay.
    if (!IsActiveAndEnabled() || IsEmitting()) return;
    _state = State::Playing;
    _owesNotice = true;
    _time = 0;
    // The burst counts as particles already due, so the next late frame emits it along with what
    // the rate adds.
    _owed = static_cast<float>(_burst);
}

void ParticleSystem::WhenEnabled() {
    Drawable::WhenEnabled();
    if (_playOnEnable) Restart();
}

void ParticleSystem::WhenDisabled() {
    Drawable::WhenDisabled();
    _particles.clear();
    _state = State::Stopped;
    _owesNotice = false;
}

void ParticleSystem::EachLateFrame() {
    if (!_owesNotice) return;
    const float seconds = Time::DeltaTime();
    // Moving comes before emitting, so that new particles are first seen at their starting point
    // with an age of zero.
    Move(seconds);
    if (IsEmitting()) {
        // The last frame counts only up to the duration: with rate 10, duration 1 and time 0.95, a
        // frame of 0.1 seconds adds 0.5. A duration of zero still lets one frame through, which
        // emits just the burst.
        _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _time));
        Emit(FloorToInt(_owed));
        // Keeps the fraction for later: of 2.7 due, 2 are emitted and 0.7 stays. Births that the
        // limit in Emit refuses are dropped, not put off.
        _owed -= std::floor(_owed);
        _time += seconds;
    }
    if (IsEmitting() || !_particles.empty()) return;
    _state = State::Stopped;
    // Systems below may still be busy. The notice then stays owed, and this is asked again in the
    // next late frame.
    if (!IsStopped()) return;
    // Cleared before raising, so that a listener that calls Play leaves the new notice owed.
    _owesNotice = false;
    onStopped.Raise();
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay makes the damping independent of the frame rate: two half steps keep as
    // much speed as one whole step.
    const float kept = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + Axis::Down * (_gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
}

void ParticleSystem::Emit(int count) {
    Random& random = Service<ParticleChance>().random;
    const Transform& transform = *GetTransform();
    const float scale = transform.WorldScale().x;
    const auto within = [&](Vector2 range) { return random.Range(range.x, range.y); };
    // Fills only the room that is left: with 990 alive and 30 due, 10 are born.
    for (count = std::min(count, MostParticles - ParticleCount()); count > 0; --count) {
        const Ray start = shape.Pick(transform, random);
        // Local particles store an offset from the emitter's position alone, which Submit adds
        // back. Turning or scaling the emitter later leaves them as they are.
        _particles.push_back({start.origin - (_local ? transform.Position() : Vector3()),
                              start.direction * (within(_speed) * scale), within(_size) * scale,
                              within(_lifetime)});
    }
}

void ParticleSystem::Submit(DrawList& list) {
    const View& view = list.view;
    const Vector3 origin = _local ? GetTransform()->Position() : Vector3();
    for (const Particle& particle : _particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float growth = _sizeOverLife.keys.empty() ? 1 : _sizeOverLife.Evaluate(life);
        const float radius = particle.size * growth / 2;
        // Halved because it extends a half-axis: a speed of 4 across the view and a stretch of 0.5
        // add 1 to the radius.
        const Vector3 trail = ProjectOnPlane(particle.velocity, view.forward) * (_stretch / 2);
        // A particle at rest, or flying straight along the view, has no trail to normalize, so the
        // view's up direction stands in.
        const Vector3 along = ApproximatelyEqual(trail, {}) ? view.up : Normalized(trail);
        list.AddSpot(origin + particle.position, Cross(along, view.forward) * radius,
                     along * radius + trail, _color.Evaluate(life));
    }
    list.CloseEffect(_material.Get());
}

}  // namespace QZ::Vorlund::Engine
