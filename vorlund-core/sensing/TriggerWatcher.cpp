/*
 * Ties a component's detection to a trigger detector: the first start also initializes, and each
 * start subscribes and switches the collider on, which a stop undoes.
 */
#include "vorlund-core/sensing/TriggerWatcher.h"

#include "engine/physics/Collider.h"

namespace QZ::Vorlund::Core {

void TriggerWatcher::InitializeWatcher(const Component& self) {
    if (_isInitialized) return;
    if (!_triggerDetector) _triggerDetector = self.GetComponent<BaseTriggerDetector>();
    _triggerDetector->WhenStarted();
    // Off until the first start, where the collider is handled at all.
    SwitchCollider(false);
    _isInitialized = true;
}

bool TriggerWatcher::BeginWatching(const Component& self) {
    if (_isRunning) return false;
    InitializeWatcher(self);
    _subscriptions.Add(_triggerDetector, _triggerDetector->onTriggerEnter,
                       {this, &TriggerWatcher::OnTriggerDetectorEnter});
    _subscriptions.Add(_triggerDetector, _triggerDetector->onTriggerExit,
                       {this, &TriggerWatcher::OnTriggerDetectorExit});
    // Comes after subscribing, so that no entry raised by switching on is missed.
    SwitchCollider(true);
    return _isRunning = true;
}

bool TriggerWatcher::StopWatching() {
    // The flag falls first, so a stop called from within this one returns false at once.
    if (!std::exchange(_isRunning, false)) return false;
    SwitchCollider(false);
    _subscriptions.Clear();
    return true;
}

void TriggerWatcher::SwitchCollider(bool enabled) {
    if (!_handlesCollider || !_triggerDetector) return;
    if (const auto collider = _triggerDetector->GetCollider()) collider->SetEnabled(enabled);
}

}  // namespace QZ::Vorlund::Core
