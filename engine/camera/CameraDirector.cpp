/*
 * Runs once a frame in the Cameras phase: it tracks all virtual cameras on the roster, chooses the
 * one with the highest priority and copies its shot to the main camera. A new leader is blended in
 * from the shot last shown, which may itself be part of a blend.
 */
#include "engine/camera/CameraDirector.h"

#include "engine/camera/Camera.h"

namespace QZ::Vorlund::Engine {

CameraDirector::CameraDirector() {
    World::Current().On(FramePhase::Cameras, {this, &CameraDirector::Update});
}

void CameraDirector::Update() {
    VistrelVirtualCamera* leader = nullptr;
    for (VistrelVirtualCamera* each : Roster<VistrelVirtualCamera>::All()) {
        each->Track(Time::DeltaTime());
        // Between equal priorities, the later on the roster leads.
        if (!leader || each->_priority >= leader->_priority) leader = each;
    }
    const Ref<Camera> camera = Camera::Main();
    // With the shot forgotten, a different leader that comes next is cut to and not blended.
    if (!leader || !camera) return _shown.reset();
    if (_leader != leader) {
        _leader = leader;
        _blendFrom = _shown;
        _sinceChange = 0;
    }
    // Unscaled, so a blend goes on while game time is slowed or stopped.
    _sinceChange += Time::UnscaledDeltaTime();

    Shot shot = ShotOf(*leader);
    if (_blendFrom && _sinceChange < leader->_blendTime) {
        const float share = SmoothStep(0, 1, _sinceChange / leader->_blendTime);
        shot = {Lerp(_blendFrom->position, shot.position, share),
                Slerp(_blendFrom->rotation, shot.rotation, share),
                Lerp(_blendFrom->fieldOfView, shot.fieldOfView, share)};
    }
    camera->GetTransform()->SetPositionAndRotation(shot.position, shot.rotation);
    camera->fieldOfView = shot.fieldOfView;
    _shown = shot;
}

CameraDirector::Shot CameraDirector::ShotOf(const VistrelVirtualCamera& camera) {
    const Transform& transform = *camera.GetTransform();
    Shot shot{transform.Position(), transform.Rotation(), camera._fieldOfView};
    if (const Ref<CameraNoise> noise = camera.Noise(); noise && noise->Enabled()) {
        const Quaternion shake = noise->Advance(Time::DeltaTime());
        // Moves the camera so that the pivot stays where it was in the world. This needs the
        // rotation from before the shake, so it precedes the next line.
        shot.position += shot.rotation * (noise->pivotOffset - shake * noise->pivotOffset);
        shot.rotation *= shake;
    }
    return shot;
}

}  // namespace QZ::Vorlund::Engine
