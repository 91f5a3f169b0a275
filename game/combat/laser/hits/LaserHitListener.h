#pragma once

#include "game/Namespace.h"
#include "vorlund-core/actors/IActor.h"
#include "vorlund-core/actors/objects/TagContainer.h"

namespace QZ::Game {

/// Sits on a beam, and hears when that starts and stops hitting a target.
class LaserHitListener : public Component, public IActionKeyInvokable<Ref<Transform>> {
public:
    static void Describe(TypeBuilder<LaserHitListener> type);

    void Invoke(const Ref<ActionKey<Ref<Transform>>>& key, const Ref<Transform>& target) final;

protected:
    virtual void OnStart(const Ref<Transform>& target) = 0;
    /// Also comes when the beam stops, whether or not there was a start.
    virtual void OnStop() = 0;

private:
    Ref<TransformActionKey> _startKey, _stopKey;
};

/// A listener that works on the actor being hit, by that object's tags.
class LaserTargetListener : public LaserHitListener {
protected:
    /// Makes the target's actor current if it is running. An object without tags ends the hit.
    void OnStart(const Ref<Transform>& target) override;
    void OnStop() final { Release(); }
    /// Forgets the target, and undoes whatever this listener did to it.
    virtual void Release() { _current = nullptr; }

    /// A target that has been destroyed, or has lost its tags, is released here.
    bool HasTarget();
    bool TargetIs(const std::string& tag) const {
        return _tagContainer && _tagContainer->Tags().Contains(tag);
    }

    Ref<IActor> _current;
    Ref<TagContainer> _tagContainer;
};

}  // namespace QZ::Game
