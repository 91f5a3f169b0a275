/*
 * Runs one animation pass a frame: follow the controller, advance the layers, pose the bones, move
 * the root, then raise the clips' events. The layers hold the playback, `_state` the name of the
 * controller's current state, and `_rig` the bones, which are looked up when something first
 * plays. Each pose starts again from the rest pose, and the layers are sampled over it in order.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"

namespace QZ::Vorlund::Engine {

void Animator::Describe(TypeBuilder<Animator> type) {
    type.Base<Component>()
        .Field("controller", &Animator::_controller)
        .Field("unscaledTime", &Animator::_unscaledTime)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger);
}

Ref<Animator> Animator::On(GameObject& object) {
    const Ref<Animator> present = object.GetComponent<Animator>();
    return present ? present : object.AddComponent<Animator>();
}

Ref<KinemixLayer> Animator::Layer(int index) {
    // Fills the gaps too: asking for layer 2 first makes 0, 1 and 2. Only layer 0 is constructed
    // with `true`.
    while (std::ssize(_layers) <= index) {
        _layers.push_back(MakeShared<KinemixLayer>(_layers.empty()));
        _layers.back()->onStateReady.Add(this, &Animator::AnnounceState);
    }
    return _layers.at(index);
}

void Animator::StopLayers() {
    for (const Shared<KinemixLayer>& layer : _layers) layer->Stop();
    // With no state name, the next pass enters the controller's first state again.
    _state.clear();
}

void Animator::Play(const std::string& state) {
    Enter(state, 0);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (std::ranges::count(_controller->Rules(), trigger, &AnimatorController::Rule::trigger) ==
        0) {
        return Log::Warning(fmt::format("The controller has no trigger \"{}\"", trigger), this);
    }
    // A trigger set twice before a rule uses it counts once.
    if (std::ranges::count(_triggers, trigger) == 0) _triggers.push_back(trigger);
}

void Animator::Rebind() {
    // Has to come before the reset, as the rig holds the rest pose.
    if (_rig) _rig->Apply(_rig->Rest());
    _rig.reset();
}

void Animator::Enter(const std::string& state, std::optional<float> fadeDuration) {
    Layer(0)->PlayFromStart(_controller->States().At(state), fadeDuration);
    _state = state;
}

void Animator::FollowController() {
    if (_state.empty()) Enter(_controller->States().begin()->first, 0);
    const Ref<KinemixState> playing = Layer(0)->CurrentState();
    // When nothing plays, that counts as played through, so rules without a trigger can go on.
    const bool playedThrough = !playing || playing->NormalizedTime() >= 1;
    for (const auto& [from, to, trigger] : _controller->Rules()) {
        if (!from.empty() && from != _state) continue;
        // A rule without a trigger waits for the end of the clip; one with a trigger uses it up
        // here. The first rule that fits wins, so their order is their priority.
        if (trigger.empty() ? !playedThrough : std::erase(_triggers, trigger) == 0) continue;
        // A rule from any state does not restart the state that is already playing; a rule that
        // names its `from` may.
        if (!from.empty() || to != _state) return Enter(to, std::nullopt);
    }
}

void Animator::RunPhase() {
    const float seconds = _unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_controller) FollowController();
    // By index: callbacks can add layers.
    for (std::size_t i = 0; i < _layers.size(); ++i) _layers[i]->Advance(seconds);
    PoseHierarchy();
    MoveRoot(seconds);
    // Comes last, so that listeners find the new pose and position.
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        _layers[i]->RaiseEvents({this, &Animator::AnnounceEvent});
    }
}

void Animator::PoseHierarchy() {
    // Cleared before the early return, so that the root does not drift on when nothing plays.
    _velocity = _angularVelocity = Vector3(0);
    if (std::ranges::none_of(_layers, [](const auto& layer) { return !!layer->CurrentState(); }))
        return;
    if (!_rig) _rig.emplace(GetTransform());
    for (const Shared<KinemixLayer>& layer : _layers) layer->Bind(*_rig);
    _pose = _rig->Rest();
    for (const Shared<KinemixLayer>& layer : _layers) layer->Sample(*_rig, _pose);
    _rig->Apply(_pose);
    _velocity = GetTransform()->TransformDirection(_pose[Rig::Velocity]);
    _angularVelocity = GetTransform()->TransformDirection(_pose[Rig::AngularVelocity]);
}

void Animator::MoveRoot(float seconds) {
    if (onRootMotion.HasListeners()) return onRootMotion.Raise();
    Transform& root = *GetTransform();
    if (_velocity != Vector3(0)) root.SetPosition(root.Position() + _velocity * seconds);
    if (_angularVelocity != Vector3(0)) {
        // Multiplied from the left, so it turns about the world's axes: 90 degrees a second for
        // 1/60 s adds 1.5 degrees.
        root.SetRotation(Euler(_angularVelocity * seconds) * root.Rotation());
    }
}

void Animator::AnnounceEvent(int id) {
    for (const auto& listener : GetComponents<IAnimationEventListener>()) {
        // A listener called earlier in this loop may have destroyed this one.
        if (listener) listener->WhenAnimationEvent(id);
    }
}

}  // namespace QZ::Vorlund::Engine
