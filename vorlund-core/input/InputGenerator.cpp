#include "vorlund-core/input/InputGenerator.h"

namespace QZ::Vorlund::Core {

namespace {

auto& Registered() {
    struct Registry {
        OrderedMap<Ref<InputKey>, Ref<InputGenerator>> registeredInputGenerators;
    };
    return Service<Registry>().registeredInputGenerators;
}

}  // namespace

void InputKey::Describe(TypeBuilder<InputKey> type) {
    type.Base<DataAsset>().Attribute(CreatableAsset{"Keys/Input Key", "InputKey"});
}

void InputGenerator::Describe(TypeBuilder<InputGenerator> type) {
    type.Base<Component>()
        .Field("isActive", &InputGenerator::isActive)
        .Field("inputKey", &InputGenerator::inputKey)
        .Field("OnActivateInput", &InputGenerator::OnActivateInput)
        .Field("OnDeactivateInput", &InputGenerator::OnDeactivateInput)
        .Method("SetIsActive", &InputGenerator::SetIsActive);
}

Ref<InputGenerator> InputGenerator::FindInputGenerator(const Ref<InputKey>& key) {
    return Registered().At(key);
}

void InputGenerator::SetIsActive(bool active) {
    const bool changed = std::exchange(isActive, active) != active;
    Log::Info("ON SET INPUT IS ACTIVE");
    if (!changed) return;
    active ? OnInputActivate() : OnInputDeactivate();
    Log::Info(active ? "ON SET INPUT IS ACTIVE = TRUE" : "ON SET INPUT IS ACTIVE = FALSE");
}

void InputGenerator::SetInputKey(const Ref<InputKey>& key) {
    if (key != inputKey) onInputKeyChanged.Raise(std::exchange(inputKey, key), key);
}

void InputGenerator::WhenCreated() {
    if (!inputKey) return;
    Registered().Add(inputKey, this);
    _registeredKey = inputKey;
}

void InputGenerator::WhenDestroyed() {
    // Not the entry under whatever key the source holds now: only the one it made goes, so that a
    // source refused for a taken key, or given another key since, cannot take away a live one's.
    Registered().Remove(_registeredKey);
}

}  // namespace QZ::Vorlund::Core
