#pragma once

#include "game/Namespace.h"
#include "vorlund-core/blackboards/VariableBlackboard.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// Follows a variable of a blackboard after every frame, between calls that content binds.
class LateFollower : public Component {
public:
    static void Describe(TypeBuilder<LateFollower> type);

    virtual void Initialize() = 0;
    void Begin();
    void Stop();

protected:
    virtual void LateUpdateBehaviour() = 0;

    Ref<VariableBlackboard> _variableBlackboard;
    bool _isRunning = false;
};

/// Gives a transform the rotation of the object in a variable.
class RotationCopierComponent : public LateFollower {
public:
    static void Describe(TypeBuilder<RotationCopierComponent> type);
    void Initialize() override {
        _copiedGameObject = _copiedGameObjectCVK->Get(_variableBlackboard);
    }

private:
    void LateUpdateBehaviour() override {
        _target->SetRotation(_copiedGameObject->Value()->GetTransform()->Rotation());
    }

    Ref<Transform> _target;
    Ref<GameObjectCVK> _copiedGameObjectCVK;
    Var<Ref<GameObject>> _copiedGameObject;
};

}  // namespace QZ::Game
