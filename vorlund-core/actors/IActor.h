#pragma once

#include "vorlund-core/actors/IMainBehaviour.h"

namespace QZ::Vorlund::Core {

class GameObjectPoolMemberBehaviour;

/// An object with a life cycle (initialize, begin, stop, finish) and a blackboard.
class IActor : public virtual IVariableBlackboardOwner {
public:
    /// Empty unless the object is pooled.
    virtual Ref<GameObjectPoolMemberBehaviour> PoolMember() const = 0;
    /// The actor that launched or owns this one.
    virtual Ref<IActor> OwnerActor() const = 0;
    virtual void SetOwnerActor(const Ref<IActor>& owner) = 0;
    /// The transform that movement code moves.
    virtual Ref<Transform> MovementTransform() const = 0;

    virtual bool IsBeingDestroyed() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsFinishing() const = 0;

    virtual void InitializeIfNot() = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
    virtual void Finish() = 0;

    virtual Event<Ref<IActor>>& onActorDestroyed() = 0;
    /// These two mark the end of a phase, which may come frames after `Begin` or `Stop`.
    virtual Event<Ref<IActor>>& onActorBegin() = 0;
    virtual Event<Ref<IActor>>& onActorStopped() = 0;
};

/// A piece of an actor's behaviour with begin and stop phases of its own.
class IActorPart : public virtual IVariableBlackboardOwner {
public:
    virtual Ref<IActor> OwnerActor() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsRunning() const = 0;

    virtual void Initialize(const Ref<IActor>& actor) = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;
    virtual void Finish() = 0;
};

}  // namespace QZ::Vorlund::Core
