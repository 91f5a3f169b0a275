#pragma once

#include "vorlund-core/blackboards/IVariableBlackboard.h"
#include "vorlund-core/foundation/ICastableInterface.h"

namespace QZ::Vorlund::Core {

/// Something that sits on a scene object, through which its components can be looked up.
class ISceneMember : public virtual ICastableInterface {
public:
    virtual std::string Name() const = 0;
    virtual Ref<GameObject> GetGameObject() const = 0;
    virtual Ref<Transform> GetTransform() const = 0;
};

/// A component that answers `ISceneMember` for the interfaces that it implements.
class SceneMemberComponent : public Component, public virtual ISceneMember {
public:
    std::string Name() const final { return Component::Name(); }
    Ref<GameObject> GetGameObject() const final { return Component::GetGameObject(); }
    Ref<Transform> GetTransform() const final { return Component::GetTransform(); }
};

/// What states and state machines run for.
class IMainBehaviour : public virtual ISceneMember {
public:
    /// Whether the states and machines that run for it write their debug lines.
    virtual bool CanDebug() const = 0;
};

class IVariableBlackboardOwner : public virtual ISceneMember {
public:
    virtual Ref<IVariableBlackboard> GetVariableBlackboard() const = 0;
    virtual void PrepareBlackboardIfNot() = 0;
};

}  // namespace QZ::Vorlund::Core
