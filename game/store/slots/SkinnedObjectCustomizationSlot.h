#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/store/slots/CustomizationSlots.h"
#include "vorlund-core/animation/AnimatorMotion.h"

namespace QZ::Game {

/// Moves its occupant's skinned meshes to the character's rig, so that they follow its bones.
class SkinnedObjectCustomizationSlot : public BasicCustomizationSlot {
public:
    static void Describe(TypeBuilder<SkinnedObjectCustomizationSlot> type);

    /// Refused, with an error, without a root bone and a rig.
    bool TryAddCustomizationObject(const Ref<CustomizationObject>& object) override;
    /// The meshes stay on the rig until an occupant is replaced.
    bool TryUnbindCustomizationObject(const std::string& customizationKey,
                                      Ref<CustomizationObject>& unbindedObject) override;
    /// Gives the meshes the bounds that they had when they were made.
    void RefreshLocalBounds();

private:
    void OnOccupantReplaced() override;
    void OnOccupied() override;
    void EnableAnimator(bool enabled);
    void ValidateAnimatorAndRebind();

    Ref<Transform> _rootBoneTransform;
    Ref<GameObject> _rigParent;
    Ref<AnimatorMotion> _animatorMotion;
    Ref<Animator> _animator;
    bool _triedAnimatorGet = false;
    std::vector<Ref<GameObject>> _skinnedMeshRendererObjects;
    OrderedMap<Ref<SkinnedMeshRenderer>, Bounds> _localBoundsDictionary;
};

}  // namespace QZ::Game
