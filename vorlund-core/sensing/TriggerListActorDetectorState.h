#pragma once

#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

class Actor;
class ActorGroup;
class TriggerDetectorList;

enum class DetectMode { Remove, Add, Nothing };

/// Runs a list while entered, and changes a group as actors enter and leave it. The group keeps
/// its members afterwards.
class TriggerListActorDetectorState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<TriggerListActorDetectorState> type);

    void TryAddActorFromGO(const Ref<GameObject>& go);
    void TryRemoveActorFromGO(const Ref<GameObject>& go);
    void OnUniqueEnter(const Ref<GameObject>& go) { Apply(_enterMode, go); }
    void OnUniqueExit(const Ref<GameObject>& go) { Apply(_exitMode, go); }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Apply(DetectMode mode, const Ref<GameObject>& go);
    Ref<Actor> AcceptedActor(const Ref<GameObject>& go) const;

    Ref<TriggerDetectorList> _triggerDetectorList;
    bool _requireTagContainer = false;
    std::string _requiredObjectTag;
    Ref<ActorGroup> _detectionGroup;
    DetectMode _enterMode = DetectMode::Add;
    DetectMode _exitMode = DetectMode::Remove;
};

}  // namespace QZ::Vorlund::Core
