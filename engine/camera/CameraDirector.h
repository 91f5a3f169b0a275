#pragma once

#include "engine/camera/VistrelVirtualCamera.h"

namespace QZ::Vorlund::Engine {

/// Late in each frame, moves the virtual cameras, and puts the main camera where the leading one
/// is.
class CameraDirector : public Tracked {
public:
    CameraDirector();

private:
    struct Shot {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0;
    };

    void Update();
    static Shot ShotOf(const VistrelVirtualCamera& camera);

    Ref<VistrelVirtualCamera> _leader;
    std::optional<Shot> _shown;
    /// What was shown when the leader took over, and how long ago that was.
    std::optional<Shot> _blendFrom;
    float _sinceChange = 0;
};

}  // namespace QZ::Vorlund::Engine
