/*
 * Carries a pooled projectile from setup through its launches to its touches. Init fills the
 * values and tags and subscribes to the trigger, LaunchProjectile stores what a touch will need,
 * and an allowed touch then sends the interaction. Mechanics join in through the events and named
 * values, so state is written before the event that announces it. Values and tags carry over
 * between flights unless the two launch flags restore them.
 */
#include "vorlund-weave/interaction/Projectile.h"

#include "engine/physics/Collider.h"
#include "vorlund-core/blackboards/GraphBlackboard.h"

namespace QZ::Vorlund::Weave {

void Projectile::Describe(TypeBuilder<Projectile> type) {
    type.Base<Component>()
        .Field("_triggerDetector", &Projectile::_triggerDetector)
        .Field("_interactionOverrideKey", &Projectile::_interactionOverrideKey)
        .Field("_interactionOverrideEvent", &Projectile::_interactionOverrideEvent)
        .Field("_interactorProjectileCVK", &Projectile::_interactorProjectileCVK)
        .Field("_restoreValuesAtLaunch", &Projectile::_restoreValuesAtLaunch)
        .Field("_resetTagsAtLaunch", &Projectile::_resetTagsAtLaunch)
        .Field("_preconfiguredValues", &Projectile::_preconfiguredValues)
        .Field("_preconfiguredTags", &Projectile::_preconfiguredTags)
        .Field("_allowedTagList", &Projectile::_allowedTagList)
        .Method("FinalizeProjectile", &Projectile::FinalizeProjectile)
        .Method("GetValue", &Projectile::GetValue)
        .Method("SetValue", &Projectile::SetValue)
        .Method("AddTag", &Projectile::AddTag)
        .Method("RemoveTag", &Projectile::RemoveTag);
}

void Projectile::Init() {
    _tagSet = _preconfiguredTags;
    for (const auto& [key, value] : _preconfiguredValues) {
        // The dictionary has to be empty when Init starts, so Init must run once per copy. Without
        // this check the later of two equal keys would win unnoticed.
        if (_valueDictionary.Contains(key))
            throw std::invalid_argument("the value \"" + key + "\" is given twice");
        _valueDictionary[key] = value;
    }
    _subscriptions.Add(_triggerDetector, _triggerDetector->onTriggerEnter,
                       {this, &Projectile::OnTriggerDetectorEnter});
}

void Projectile::LaunchProjectile(
    Vector3 position, Quaternion rotation, const Ref<IVariableBlackboard>& interactionBlackboard,
    const Var<Ref<GenericKey>>& interactionKeyVar, const Var<Ref<GameObject>>& interacteeVar,
    const Var<Ref<GameObject>>& interactorVar, const Ref<GenericKey>& interactionKey,
    const Ref<GameObject>& launcher, const Ref<EventSignalContainer<>>& interactionEvent) {
    if (_restoreValuesAtLaunch) {
        // Writes only the preconfigured keys and raises no event. A value configured as 3 and worn
        // down to 1 is 3 again, while a key added in flight stays.
        for (const auto& [key, value] : _preconfiguredValues) _valueDictionary[key] = value;
    }
    // Unlike the values, the tags are replaced as a whole, so those added in flight are gone.
    if (_resetTagsAtLaunch) _tagSet = _preconfiguredTags;
    LaunchPosition = position;
    LaunchRotation = rotation;
    if (!_interactionOverrideKey) _interactionOverrideKey = interactionKey;
    if (!_interactionOverrideEvent) _interactionOverrideEvent = interactionEvent;
    _variables = {interactionKeyVar, interacteeVar, interactorVar};
    _interactionBlackboard = interactionBlackboard;
    _launcher = launcher;
    // Looked up at each launch, since a reused projectile may have a different launcher.
    _launcherBlackboard = launcher->GetComponent<GraphBlackboard>();
    _isLaunched = true;
    // Raised last, because launch handlers such as the body movements read the launcher's
    // blackboard.
    onLaunchProjectile.Raise();
}

void Projectile::SetValue(const std::string& key, float value) {
    // Stored first, so that a listener that calls GetValue sees the new number.
    _valueDictionary[key] = value;
    onValueChanged.Raise(key);
}

void Projectile::AddTag(const std::string& tag) {
    _tagSet.Add(tag);
    onTagAdded.Raise(tag);
}

void Projectile::RemoveTag(const std::string& tag) {
    _tagSet.Remove(tag);
    onTagRemoved.Raise(tag);
}

void Projectile::OnTriggerDetectorEnter(const Ref<Collider>& other) {
    // One might expect every allowed touch to be reported, but before its first launch a
    // projectile has no launcher, key or variables to report it with: it is passed over.
    if (!_isLaunched || !_allowedTagList.Contains(other->Tag())) return;
    // One might expect the launcher's blackboard to hear of the touch, but it may have gone
    // during the flight: then nothing is written back, and the touch is still reported.
    if (_launcherBlackboard)
        _interactorProjectileCVK->Get(_launcherBlackboard)->SetValue(GetGameObject());
    // The interactor is the launcher, not the projectile, which graphs can find in the launcher's
    // blackboard.
    _variables.Send(_launcher, other->GetGameObject(), _interactionOverrideKey,
                    _interactionOverrideEvent);
    // Comes after the signal, so mechanics that lower a value or end the flight act once the
    // interaction is out.
    onInteract.Raise();
}

}  // namespace QZ::Vorlund::Weave
