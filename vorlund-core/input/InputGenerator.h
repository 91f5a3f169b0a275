#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Vorlund::Core {

/// Names one input source.
class InputKey : public DataAsset {
public:
    static void Describe(TypeBuilder<InputKey> type);
};

/// A source of input that can be found, in any scene, by the key that it had when it was created.
class InputGenerator : public Component {
public:
    static void Describe(TypeBuilder<InputGenerator> type);
    /// Throws a `KeyNotFoundError` when no source has the key.
    static Ref<InputGenerator> FindInputGenerator(const Ref<InputKey>& key);

    virtual bool HasInput() const = 0;
    /// A source works whether it is active or not.
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);
    const Ref<InputKey>& GetInputKey() const { return inputKey; }
    void SetInputKey(const Ref<InputKey>& key);
    /// `SetIsActive` calls these on a change; by themselves they raise the two lists below.
    virtual void OnInputDeactivate() { OnDeactivateInput.Invoke(); }
    virtual void OnInputActivate() { OnActivateInput.Invoke(); }

    /// The old key, and the new one.
    Event<Ref<InputKey>, Ref<InputKey>> onInputKeyChanged;
    EngineEvent<> OnActivateInput, OnDeactivateInput;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    bool isActive = true;
    Ref<InputKey> inputKey;
    Ref<InputKey> _registeredKey;
};

class DirectionalInput : public InputGenerator {
public:
    virtual float OutputMagnitude() const = 0;
    virtual Vector2 OutputVector() const = 0;
    virtual float NormalizedOutputMagnitude() const = 0;
    virtual Vector2 NormalizedOutputVector() const = 0;
};

}  // namespace QZ::Vorlund::Core
