#include "game/characters/props/SnapshotTaker.h"

#include "engine/render/Renderer.h"
#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Game {

void SnapshotTaker::Describe(TypeBuilder<SnapshotTaker> type) {
    type.Base<Component>()
        .Field("_camera", &SnapshotTaker::_camera)
        .Field("_snapshotPoint", &SnapshotTaker::_snapshotPoint)
        .Method("TakeSnapshotSprite", &SnapshotTaker::TakeSnapshotSprite)
        .Method("TakeSnapshot", &SnapshotTaker::TakeSnapshot)
        .Brings<Snapshot>();
}

void SnapshotTaker::Snapshot::Describe(TypeBuilder<Snapshot> type) {
    type.Field("sprite", &Snapshot::sprite).Field("texture", &Snapshot::texture);
}

SnapshotTaker::Snapshot SnapshotTaker::TakeSnapshotSprite(const Ref<GameObject>& prefab,
                                                          Color background, int width, int height) {
    const Ref<GameObject> instance = Instantiate(prefab, _snapshotPoint);
    // It goes at the end of the frame even if taking the picture fails.
    Destroy(instance);
    KTransformExtension::ResetLocalPosRot(instance->GetTransform());
    if (const auto renderer = instance->GetComponent<Renderer>()) {
        const Bounds bounds = renderer->GetBounds();
        const Vector3 size = bounds.Size();
        Transform& eye = *_camera->GetTransform();
        eye.SetPosition(bounds.center -
                        eye.Forward() * (1.5f * std::max({size.x, size.y, size.z})));
    }
    const Ref<Texture> texture = TakeSnapshot(background, width, height);
    DestroyImmediate(instance);
    return {Sprite::Over(texture, {0, 0}), texture};
}

Ref<Texture> SnapshotTaker::TakeSnapshot(Color background, int width, int height) {
    background.a = 0;
    _camera->backgroundColor = background;
    return Texture::Create(_camera->Render({width, height}));
}

}  // namespace QZ::Game
