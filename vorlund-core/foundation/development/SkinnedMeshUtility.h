#pragma once

#include "engine/render/MeshRenderer.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Dresses a character's rig with meshes that were made for a rig with the same bone names.
namespace SkinnedMeshUtility {

/// A copy of the renderer's object under the rig, bound to the bones below `rootBone`. A bone that
/// the rig lacks stays empty. Without a root bone: an error, and nothing.
Ref<GameObject> ProcessSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer,
                                   const Ref<Transform>& rootBone,
                                   const Ref<GameObject>& targetRig);
/// The same for each skinned renderer in the active part of the subtree.
std::vector<Ref<GameObject>> CreateSkinnedMeshFromMeshObject(const Ref<GameObject>& meshObject,
                                                             const Ref<Transform>& rootBone,
                                                             const Ref<GameObject>& targetRig);

}  // namespace SkinnedMeshUtility

}  // namespace QZ::Vorlund::Core
