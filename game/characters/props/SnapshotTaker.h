#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/Texture.h"
#include "game/Namespace.h"

namespace QZ::Game {

/// Takes pictures, with a transparent background, that the caller then owns.
class SnapshotTaker : public Component {
public:
    struct Snapshot {
        static void Describe(TypeBuilder<Snapshot> type);

        Ref<Sprite> sprite;
        Ref<Texture> texture;
    };

    static void Describe(TypeBuilder<SnapshotTaker> type);

    /// A picture of a passing copy of the template, framed by the renderer on its root.
    Snapshot TakeSnapshotSprite(const Ref<GameObject>& prefab, Color background, int width,
                                int height);
    Ref<Texture> TakeSnapshot(Color background, int width, int height);

private:
    Ref<Camera> _camera;
    Ref<Transform> _snapshotPoint;
};

}  // namespace QZ::Game
