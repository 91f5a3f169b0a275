#pragma once

#include "game/Namespace.h"
#include "vorlund-core/sensing/CollisionDetector.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Game {

/// A state that does something to each actor that its actor's collision detector reports.
class CollidedActorState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<CollidedActorState> type);

protected:
    void OnEnter() override;
    virtual void OnActorHit(IActor& hit) = 0;

private:
    void OnCollisionDetectorEnter(const Collision& collision);

    Ref<CollisionDetectorCVK> _collisionDetectorCVK;
    /// The tag is looked for on the other collider's own object.
    bool _requireTagContainer = false;
    std::string _requiredTag;
};

/// Adds to a float of the other actor.
class OnCollisionEnterAddFloatValue : public CollidedActorState {
public:
    static void Describe(TypeBuilder<OnCollisionEnterAddFloatValue> type);

protected:
    void OnEnter() override;

private:
    void OnActorHit(IActor& hit) override;

    Ref<floatCVK> _addedFloatCVK;
    float _value = 0;
    /// Its own actor's float of that key: bound, but not used.
    Var<float> _addedFloat;
};

/// Sets a flag of its own actor at any collision.
class OnCollisionEnterSetBoolValueState : public MonoStateComponent {
public:
    static void Describe(TypeBuilder<OnCollisionEnterSetBoolValueState> type);

private:
    void OnEnter() override;
    void Raise() { _boolean->SetValue(true); }

    Ref<CollisionDetectorCVK> _collisionDetectorCVK;
    Ref<boolCVK> _booleanCVK;
    Var<bool> _boolean;
};

}  // namespace QZ::Game
