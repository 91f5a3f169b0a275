/*
 * Moves a virtual camera's transform towards what it follows and turns it to what it looks at, one
 * step for each call of Track. The calls share _inPlace: enabling the camera or calling SetFollow
 * clears it. The next Track then goes straight to the goal, and later ones ease if there is
 * damping.
 */
#include "engine/camera/VistrelVirtualCamera.h"

#include "engine/camera/CameraDirector.h"

namespace QZ::Vorlund::Engine {

void VistrelVirtualCamera::Describe(TypeBuilder<VistrelVirtualCamera> type) {
    using Self = VistrelVirtualCamera;
    type.Base<Component>()
        .Field("follow", &Self::_follow)
        .Field("lookAt", &Self::_lookAt)
        .Field("followOffset", &Self::_followOffset)
        .Field("lookAtOffset", &Self::_lookAtOffset)
        .Field("damping", &Self::_damping)
        .Field("blendTime", &Self::_blendTime)
        .Field("fieldOfView", &Self::_fieldOfView)
        .Field("priority", &Self::_priority)
        .Method("SetFollow", &Self::SetFollow)
        .Method("SetLookAt", &Self::SetLookAt)
        .Method("SetPriority", &Self::SetPriority);
}

void VistrelVirtualCamera::SetFollow(const Ref<Transform>& target) {
    _follow = target;
    _inPlace = false;
}

void VistrelVirtualCamera::WhenEnabled() {
    OnRoster::WhenEnabled();
    _inPlace = false;
    Service<CameraDirector>();
}

void VistrelVirtualCamera::Track(float seconds) {
    Transform& transform = *GetTransform();
    const bool lags = std::exchange(_inPlace, true) && _damping > 0;
    // For a goal at rest, _damping 0.5 covers 1 - e^-3, about 95% of the way, in half a second,
    // however that time is cut into frames.
    const float share = lags ? 1 - std::exp(-3 * seconds / _damping) : 1;
    if (_follow) {
        const Vector3 goal = _follow->Position() + _follow->Rotation() * _followOffset;
        transform.SetPosition(Lerp(transform.Position(), goal, share));
    }
    // Aimed after the move and without damping.
    if (_lookAt) {
        transform.LookAt(_lookAt->Position() + _lookAt->Rotation() * _lookAtOffset);
    } else if (_follow) {
        transform.SetRotation(Slerp(transform.Rotation(), _follow->Rotation(), share));
    }
}

}  // namespace QZ::Vorlund::Engine
