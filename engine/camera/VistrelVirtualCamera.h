#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/render/Roster.h"

namespace QZ::Vorlund::Engine {

/// A point of view that follows one object and looks at another. The main camera takes that of the
/// highest priority, and among equals that of the one switched on last.
class VistrelVirtualCamera final : public OnRoster<VistrelVirtualCamera> {
public:
    static void Describe(TypeBuilder<VistrelVirtualCamera> type);

    Ref<Transform> Follow() const { return _follow; }
    /// Jumps to the new target, whatever the damping.
    void SetFollow(const Ref<Transform>& target);
    Ref<Transform> LookAt() const { return _lookAt; }
    void SetLookAt(const Ref<Transform>& target) { _lookAt = target; }
    void SetPriority(int priority) { _priority = priority; }
    Ref<CameraNoise> Noise() const { return GetComponent<CameraNoise>(); }

private:
    friend class CameraDirector;

    void WhenEnabled() override;
    void Track(float seconds);

    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    /// Each is along its target's own axes.
    Vector3 _followOffset;
    Vector3 _lookAtOffset;
    /// About how long it takes to catch up, and to take over from another virtual camera.
    float _damping = 0;
    float _blendTime = 0;
    float _fieldOfView = 60;
    int _priority = 0;
    bool _inPlace = false;
};

}  // namespace QZ::Vorlund::Engine
