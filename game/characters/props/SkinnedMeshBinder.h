#pragma once

#include "game/Namespace.h"
#include "vorlund-core/foundation/development/SkinnedMeshUtility.h"

namespace QZ::Game {

/// Puts an object's skinned meshes on a rig when content calls `Bind`.
class SkinnedMeshBinder : public Component {
public:
    static void Describe(TypeBuilder<SkinnedMeshBinder> type) {
        type.Base<Component>()
            .Field("_skinnedMeshObject", &SkinnedMeshBinder::_skinnedMeshObject)
            .Field("_rigGameObject", &SkinnedMeshBinder::_rigGameObject)
            .Field("_hipsTransform", &SkinnedMeshBinder::_hipsTransform)
            .Method("Bind", &SkinnedMeshBinder::Bind);
    }

    void Bind() {
        SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(_skinnedMeshObject, _hipsTransform,
                                                            _rigGameObject);
    }

private:
    Ref<GameObject> _skinnedMeshObject, _rigGameObject;
    Ref<Transform> _hipsTransform;
};

}  // namespace QZ::Game
