#pragma once

#include <array>
#include <memory>

#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"

namespace QZ::Vorlund::Engine {

class Lifecycle;

/// The moments of a frame at which the engine's services work, in the order in which they come.
enum class FramePhase {
    Input,
    Interface,
    /// Once for each physics step, after the components' `EachPhysicsStep`.
    Physics,
    /// Once a frame, after its physics steps.
    Interpolation,
    /// This and the next three follow the components' `EachFrame` and the routines.
    Navigation,
    Tweens,
    Animation,
    InverseKinematics,
    /// These follow the components' `EachLateFrame`.
    Cameras,
    Effects,
    End,
};

/// One run: its objects, its clock, its random source and its services. The newest world is the
/// current one, and a fresh world shares nothing with an earlier one.
class World {
public:
    /// `types` must outlive the world.
    explicit World(const TypeRegistry& types, std::uint64_t seed = 1);
    World(const World&) = delete;
    /// Quits: destroys the scenes, newest first, then the assets, then the services.
    ~World();

    static World& Current() { return _current ? *_current : ThrowNoWorld(); }

    /// Runs one frame that took `seconds` of real time.
    void Tick(float seconds);
    /// Has `work` done at that phase of every frame, for as long as its target lives.
    void On(FramePhase phase, const Listener<>& work);

    const TypeRegistry& Types() const { return _types; }
    Clock& GetClock() { return _clock; }
    Random& GetRandom() { return _random; }
    bool IsQuitting() const { return _quitting; }

    /// See the free function `Service`.
    template <class T>
    T& GetService() {
        static const std::size_t slot = _serviceKinds++;
        if (slot < _services.size() && _services[slot]) return *static_cast<T*>(_services[slot]);
        return *static_cast<T*>(AddService(slot, MakeShared<T>()));
    }

    /// Raised as the world ends, while everything still exists.
    Event<> onQuitting;

private:
    friend class Lifecycle;

    [[noreturn]] static World& ThrowNoWorld();
    void* AddService(std::size_t slot, const SharedBase& service);
    void RunPhysicsSteps();
    void Run(FramePhase phase);

    static inline World* _current = nullptr;
    static inline std::size_t _serviceKinds = 0;

    World* _previous;
    const TypeRegistry& _types;
    Clock _clock;
    Random _random;
    std::unique_ptr<Lifecycle> _lifecycle;
    std::vector<void*> _services;
    std::vector<SharedBase> _servicesByAge;
    std::array<std::vector<Listener<>>, static_cast<int>(FramePhase::End) + 1> _phases;
    bool _quitting = false;
};

/// The current world's one `T`, made on first use. Whatever would be a static variable goes here.
template <class T>
T& Service() {
    return World::Current().GetService<T>();
}

/// The current world's seeded random source: the only one that gameplay may draw from.
inline Random& WorldRandom() {
    return World::Current().GetRandom();
}

}  // namespace QZ::Vorlund::Engine
