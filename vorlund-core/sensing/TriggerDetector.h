#pragma once

#include "engine/physics/ContactListeners.h"
#include "engine/render/Gizmos.h"
#include "vorlund-core/variables/VariableClasses.h"

namespace QZ::Vorlund::Engine {
class ParticleSystem;
}

namespace QZ::Vorlund::Core {

/// Turns what happens at a trigger into events.
class BaseTriggerDetector : public Component, public IDrawsGizmos {
public:
    static void Describe(TypeBuilder<BaseTriggerDetector> type);

    /// The owner may install a set that it shares with others.
    const SharedSet<Ref<Collider>>& IgnoredColliders() const { return _ignoredColliders; }
    void SetIgnoredColliders(const SharedSet<Ref<Collider>>& ignored) {
        _ignoredColliders = ignored;
    }
    /// The detector's own collider, known once it has started.
    Ref<Collider> GetCollider() const { return _collider; }
    /// Finds the collider. Whoever needs that sooner may call this.
    void WhenStarted() override;

    Event<const Ref<Collider>&> onTriggerEnter;
    Event<const Ref<Collider>&> onTriggerExit;

protected:
    BaseTriggerDetector() = default;
    bool Ignores(const Ref<Collider>& other) const;

private:
    void DrawGizmos(Gizmos& gizmos) override;

    SharedSet<Ref<Collider>> _ignoredColliders = MakeShared<OrderedSet<Ref<Collider>>>();
    bool _showWireGizmos = false;
    bool _showClickableGizmos = false;
    Ref<Collider> _collider;
};

/// Reports the colliders that enter and leave its object's trigger, but for the ignored ones.
class TriggerDetector : public BaseTriggerDetector, public ITriggerListener {
private:
    void WhenTriggerEntered(const Ref<Collider>& other) override;
    void WhenTriggerExited(const Ref<Collider>& other) override;
};

/// Reports the triggers that its object enters and leaves, as their notifiers tell it.
class TriggerDetectorInverse : public BaseTriggerDetector {
public:
    void NotifyEnter(const Ref<Collider>& other) { onTriggerEnter.Raise(other); }
    void NotifyExit(const Ref<Collider>& other) { onTriggerExit.Raise(other); }
};

/// Particles touch no triggers, so this detector has no collider and reports nothing.
class ParticleTriggerDetector : public BaseTriggerDetector {
public:
    static void Describe(TypeBuilder<ParticleTriggerDetector> type);

    void WhenStarted() override {}

private:
    Ref<ParticleSystem> _particleSystem;
};

}  // namespace QZ::Vorlund::Core
