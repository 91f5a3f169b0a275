#pragma once

#include "engine/animation/KinemixLayer.h"
#include "engine/animation/PhasedComponent.h"

namespace QZ::Vorlund::Engine {

class AnimatorController;

/// A component that hears the numbered events of the clips played on its object.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void WhenAnimationEvent(int id) = 0;
};

/// Poses its object's hierarchy from layers of clips, which its controller or a `KinemixComponent`
/// chooses. While it is switched off, playback stands still.
class Animator : public PhasedComponent<FramePhase::Animation> {
public:
    static void Describe(TypeBuilder<Animator> type);
    /// The object's animator, which is added if there is none.
    static Ref<Animator> On(GameObject& object);

    /// Layers are made as they are asked for.
    Ref<KinemixLayer> Layer(int index);
    void StopLayers();

    /// Cuts to a state of the controller; throws a `KeyNotFoundError` when there is none.
    void Play(const std::string& state);
    /// The trigger stays set until a rule uses it.
    void SetTrigger(const std::string& trigger);
    const std::string& CurrentState() const { return _state; }

    /// Puts the hierarchy to rest and looks for the bones afresh. Playback goes on.
    void Rebind();

    /// The root motion of the last pass, in world space: units and degrees a second.
    Vector3 Velocity() const { return _velocity; }
    Vector3 AngularVelocity() const { return _angularVelocity; }
    /// Raised after each pass. Only while nobody listens does root motion move the object.
    Event<> onRootMotion;
    /// Passes on that of every layer.
    Event<Ref<KinemixState>> onStateReady;

private:
    void RunPhase() override;
    void FollowController();
    void Enter(const std::string& state, std::optional<float> fadeDuration);
    void PoseHierarchy();
    void MoveRoot(float seconds);
    void AnnounceState(const Ref<KinemixState>& state) { onStateReady.Raise(state); }
    void AnnounceEvent(int id);

    Ref<AnimatorController> _controller;
    bool _unscaledTime = false;

    std::vector<Shared<KinemixLayer>> _layers;
    std::optional<Rig> _rig;
    RigPose _pose;
    std::string _state;
    std::vector<std::string> _triggers;
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
};

}  // namespace QZ::Vorlund::Engine
