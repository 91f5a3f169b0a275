/*
 * Dresses a character's rig in the skinned meshes of whatever occupies the slot. The base class
 * decides whether an object is taken, and calls back into `OnOccupantReplaced` to drop the old
 * copies and `OnOccupied` to make new ones. The list of copies and the dictionary of bounds are
 * filled and emptied together, and the animator is rebound after the occupant changes.
 */
#include "game/store/slots/SkinnedObjectCustomizationSlot.h"

#include "vorlund-core/foundation/development/SkinnedMeshUtility.h"

namespace QZ::Game {

void SkinnedObjectCustomizationSlot::Describe(TypeBuilder<SkinnedObjectCustomizationSlot> type) {
    using Self = SkinnedObjectCustomizationSlot;
    type.Base<BasicCustomizationSlot>()
        .Field("_skinnedMeshRendererObjects", &Self::_skinnedMeshRendererObjects)
        .Field("_rootBoneTransform", &Self::_rootBoneTransform)
        .Field("_rigParent", &Self::_rigParent)
        .Field("_animatorMotion", &Self::_animatorMotion)
        .Field("_animator", &Self::_animator)
        .Method("RefreshLocalBounds", &Self::RefreshLocalBounds);
}

bool SkinnedObjectCustomizationSlot::TryAddCustomizationObject(
    const Ref<CustomizationObject>& object) {
    if (!_rootBoneTransform || !_rigParent) {
        // With both missing, the message is about the rig parent.
        Log::Error(_rigParent ? "Root object is not set!" : "The rig parent is not set", this);
        return false;
    }
    // The base class uses the object without a check, so null has to stop here.
    if (!object) return false;
    // The animator rests while the base class destroys and creates meshes under the rig. It is
    // enabled again for a refused object too.
    EnableAnimator(false);
    const bool added = BasicCustomizationSlot::TryAddCustomizationObject(object);
    EnableAnimator(true);
    ValidateAnimatorAndRebind();
    return added;
}

bool SkinnedObjectCustomizationSlot::TryUnbindCustomizationObject(
    const std::string& customizationKey, Ref<CustomizationObject>& unbindedObject) {
    const bool unbound =
        BasicCustomizationSlot::TryUnbindCustomizationObject(customizationKey, unbindedObject);
    if (unbound) ValidateAnimatorAndRebind();
    return unbound;
}

void SkinnedObjectCustomizationSlot::RefreshLocalBounds() {
    for (const auto& [renderer, bounds] : _localBoundsDictionary) {
        // The dictionary can outlast a renderer that was destroyed elsewhere, so such entries are
        // passed over.
        if (renderer) renderer->SetLocalBounds(bounds);
    }
}

void SkinnedObjectCustomizationSlot::OnOccupantReplaced() {
    // The list is emptied before the loop runs, so it no longer names the copies while they are
    // destroyed.
    for (const Ref<GameObject>& copy : std::exchange(_skinnedMeshRendererObjects, {}))
        Destroy(copy);
    // Its keys are the renderers of the copies just destroyed.
    _localBoundsDictionary.Clear();
    Log::Info("Destroyed older");
}

void SkinnedObjectCustomizationSlot::OnOccupied() {
    const Ref<GameObject> occupant = CurrentOccupyingObject()->GetGameObject();
    for (const Ref<GameObject>& copy : SkinnedMeshUtility::CreateSkinnedMeshFromMeshObject(
             occupant, _rootBoneTransform, _rigParent)) {
        const auto renderer = copy->GetComponent<SkinnedMeshRenderer>();
        // Noted right after the copy is made, as the value that `RefreshLocalBounds` returns to
        // later.
        _localBoundsDictionary[renderer] = renderer->LocalBounds();
        _skinnedMeshRendererObjects.push_back(copy);
    }
    // The copies are made from the occupant, so its own children may go only now. Inactive
    // children stay, and so does the occupant, which the slot still refers to.
    for (const Ref<Transform>& child : occupant->GetTransform()->Children()) {
        if (child->GetGameObject()->ActiveSelf()) Destroy(child->GetGameObject());
    }
}

void SkinnedObjectCustomizationSlot::EnableAnimator(bool enabled) {
    if (_animator) _animator->SetEnabled(enabled);
}

void SkinnedObjectCustomizationSlot::ValidateAnimatorAndRebind() {
    // The rig is searched once at most. The flag is the last condition, so a call made while the
    // rig parent is missing does not use up the one attempt.
    if (!_animator && _rigParent && !std::exchange(_triedAnimatorGet, true)) {
        _animator = _rigParent->GetComponentInChildren<Animator>();
    }
    if (_animatorMotion) _animatorMotion->Rebind();
}

}  // namespace QZ::Game
