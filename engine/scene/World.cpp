/*
 * Drives a whole run: it advances the clock and takes each frame through scene requests, starts,
 * callbacks, phases and destruction in a fixed order. Services are made on first use and taken
 * down newest first. Worlds nest through `_previous`, so they must end in the reverse order of
 * their making.
 */
#include "engine/scene/World.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/SceneManager.h"

namespace QZ::Vorlund::Engine {

namespace {

/// Bounds a frame's work whatever the time scale and the step are set to.
constexpr int MostPhysicsSteps = 100;

}  // namespace

Lifecycle& Lifecycle::Current() {
    return *World::Current()._lifecycle;
}

// `_previous` is initialised before `_lifecycle`, so this world is already current when its
// lifecycle is made.
World::World(const TypeRegistry& types, std::uint64_t seed)
    : _previous(std::exchange(_current, this)),
      _types(types),
      _random(seed),
      _lifecycle(std::make_unique<Lifecycle>()) {}

World::~World() {
    _quitting = true;
    Guarded(nullptr, [&] { onQuitting.Raise(); });
    GetService<SceneManager>().UnloadAll();
    _lifecycle->DestroyAssetsAndTemplates();
    _lifecycle->FreeMemory();
    while (!_servicesByAge.empty()) {
        const SharedBase newest = _servicesByAge.back();
        _servicesByAge.pop_back();
        // The slot is emptied while `newest` still holds the service. One that is made during the
        // teardown joins the end of the list and is taken down by this loop too.
        std::ranges::replace(_services, newest.Address(), nullptr);
    }
    _current = _previous;
}

void World::Tick(float seconds) {
    ++_clock.frame;
    // Negative time counts as none, and a long stall is cut to `LongestFrame`.
    _clock.unscaledDeltaTime = std::clamp(seconds, 0.0f, Clock::LongestFrame);
    _clock.deltaTime = _clock.unscaledDeltaTime * _clock.timeScale;
    _clock.unscaledTime += _clock.unscaledDeltaTime;
    _clock.time += _clock.deltaTime;

    Scheduler& scheduler = _lifecycle->GetScheduler();
    RoutineRunner& routines = GetService<RoutineRunner>();
    // Comes before the starts, so components of a scene loaded here can start in this same frame.
    GetService<SceneManager>().RunRequests();
    scheduler.RunStarts();
    Run(FramePhase::Input);
    Run(FramePhase::Interface);
    RunPhysicsSteps();
    Run(FramePhase::Interpolation);

    // Gives components enabled since the last starts their own start before the frame callback.
    scheduler.RunStarts();
    scheduler.RunFrame();
    routines.RunDue();
    Run(FramePhase::Navigation);
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);
    Run(FramePhase::InverseKinematics);

    scheduler.RunStarts();
    scheduler.RunLateFrame();
    Run(FramePhase::Cameras);
    Run(FramePhase::Effects);
    routines.RunEndOfFrame();
    _lifecycle->DestroyDoomed();
    Run(FramePhase::End);
    _lifecycle->FreeMemory();
}

void World::RunPhysicsSteps() {
    const float frameLength = _clock.deltaTime;
    // What is left over carries into the next frame. With a step of 0.02 and 0.01 left, a frame of
    // 0.04 makes two steps and leaves 0.01 again.
    _clock.unsteppedTime += frameLength;
    for (int steps = 0; _clock.unsteppedTime >= _clock.fixedDeltaTime; ++steps) {
        // A step of zero or less would never use up the time. At the limit the backlog is dropped,
        // so it does not burden later frames.
        if (_clock.fixedDeltaTime <= 0 || steps == MostPhysicsSteps) {
            _clock.unsteppedTime = 0;
            break;
        }
        // Callbacks see the step as `deltaTime` until the frame's own length is put back below.
        _clock.unsteppedTime -= _clock.deltaTime = _clock.fixedDeltaTime;
        _lifecycle->GetScheduler().RunStarts();
        _lifecycle->GetScheduler().RunPhysicsStep();
        Run(FramePhase::Physics);
    }
    _clock.deltaTime = frameLength;
}

void World::On(FramePhase phase, const Listener<>& work) {
    _phases[static_cast<int>(phase)].push_back(work);
}

void World::Run(FramePhase phase) {
    std::vector<Listener<>>& list = _phases[static_cast<int>(phase)];
    std::erase_if(list, [](const Listener<>& work) { return !work; });
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Copied and reached by index, because the work may call `On` for this phase and move the
        // list. What it adds runs in this same pass.
        if (const Listener<> work = list[i]) Guarded(work.Target(), work);
    }
}

World& World::ThrowNoWorld() {
    throw std::logic_error("There is no world");
}

void* World::AddService(std::size_t slot, const SharedBase& service) {
    // Slots are numbered across all worlds by first use, so a world may hold null slots for kinds
    // it has not asked for.
    _services.resize(std::max(_services.size(), slot + 1));
    // A service that asks for another in its constructor is added after it, and is therefore
    // destroyed before it.
    return _services[slot] = _servicesByAge.emplace_back(service).Address();
}

}  // namespace QZ::Vorlund::Engine
