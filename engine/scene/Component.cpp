/*
 * Passes a component's requests on to its scene object, the current `Lifecycle` with its
 * scheduler, and the `RoutineRunner`. The component itself keeps just the flags that tell whether
 * those need to hear of a change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

void Component::Describe(TypeBuilder<Component> type) {
    type.Base<Object>()
        .Field("enabled", &Component::_enabled)
        .Method("SetEnabled", &Component::SetEnabled)
        .Method("GetGameObject", &Component::GetGameObject)
        .Method("GetTransform", &Component::GetTransform);
}

std::string Component::Name() const {
    return _gameObject->Name();
}

std::string Component::LogLabel() const {
    return _gameObject->Path() + "/" + GetType().Name();
}

Ref<GameObject> Component::GetGameObject() const {
    return _gameObject;
}

Ref<Transform> Component::GetTransform() const {
    return _gameObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation the flag alone is recorded. Afterwards it must be set before `Sync` is
    // called.
    if (_created) Lifecycle::Current().Sync(*this);
}

Ref<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (!_gameObject->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on an object that is switched off", this);
        return {};
    }
    _hasRoutines = true;
    return Engine::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Clearing the flag as it is read spares the service a call when nothing was started since the
    // last stop.
    if (std::exchange(_hasRoutines, false)) Service<RoutineRunner>().StopAllOf(*this);
}

void Component::SetResting(Callback callback, bool resting) {
    if (IsResting(callback) == resting) return;
    // Flipping is right only because the test above found the bit different. `Frame` is 1, so its
    // bit has the value 2.
    _resting ^= 1 << callback;
    // Negative slots mean unlisted or unwanted: there is no place in a list to update.
    if (_slots[callback] >= 0) Lifecycle::Current().GetScheduler().NoteResting(*this, callback);
}

void Component::EachPhysicsStep() {
    Lifecycle::Current().GetScheduler().Decline(*this, PhysicsStep);
}

void Component::EachFrame() {
    Lifecycle::Current().GetScheduler().Decline(*this, Frame);
}

void Component::EachLateFrame() {
    Lifecycle::Current().GetScheduler().Decline(*this, LateFrame);
}

}  // namespace QZ::Vorlund::Engine
