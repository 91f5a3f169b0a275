/*
 * Copies skinned meshes onto another rig by rebuilding their bone lists by name. For each renderer
 * it finds the bones below the new root, copies the renderer's object under the rig, and gives the
 * copy the new list.
 */
#include "vorlund-core/foundation/development/SkinnedMeshUtility.h"

#include "engine/render/mesh/Mesh.h"
#include "vorlund-core/foundation/extensions/KTransformExtension.h"

namespace QZ::Vorlund::Core {

Ref<GameObject> SkinnedMeshUtility::ProcessSkinnedMesh(const Ref<SkinnedMeshRenderer>& renderer,
                                                       const Ref<Transform>& rootBone,
                                                       const Ref<GameObject>& targetRig) {
    if (!rootBone) {
        Log::Error("Root object is not set!");
        return {};
    }
    // A mesh names its bones, so the source needs no skeleton of its own.
    std::vector<Ref<Transform>> bones = renderer->Bones();
    // Each bone is replaced in its own slot, since a mesh's skin weights refer to bones by their
    // index in this list.
    for (std::size_t slot = 0; slot < bones.size(); ++slot) {
        const std::string name =
            bones[slot] ? bones[slot]->Name() : renderer->GetMesh()->BoneNames().at(slot);
        bones[slot] = KTransformExtension::FindInChildren(rootBone, name);
    }
    // Made after the bones are looked up, so that nothing inside the copy can be taken for a bone
    // of the rig.
    const Ref<GameObject> copy = Instantiate(renderer->GetGameObject(), targetRig->GetTransform());
    const auto copied = copy->GetComponent<SkinnedMeshRenderer>();
    copied->SetBones(std::move(bones));
    copied->SetRootBone(rootBone);
    return copy;
}

std::vector<Ref<GameObject>> SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(
    const Ref<GameObject>& meshObject, const Ref<Transform>& rootBone,
    const Ref<GameObject>& targetRig) {
    // Has one entry per renderer, in the order found; without a root bone the entries are empty
    // references.
    std::vector<Ref<GameObject>> copies;
    for (const auto& renderer : meshObject->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        copies.push_back(ProcessSkinnedMesh(renderer, rootBone, targetRig));
    }
    return copies;
}

}  // namespace QZ::Vorlund::Core
