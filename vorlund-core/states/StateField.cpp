/*
 * Lets content name a state in several ways and resolves them to one `StateRef`. Reading accepts
 * either an object that lists the fields or a short form, which sets the flags that `State` later
 * tests. The interface state travels as a pair of JSON and object references, converted by the two
 * serialize methods.
 */
#include "vorlund-core/states/StateField.h"

#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/states/SimplexActorState.h"

namespace QZ::Vorlund::Core {

void OptionalMonoStateField::Describe(TypeBuilder<OptionalMonoStateField> type) {
    type.ReadWith(&OptionalMonoStateField::Read)
        .Field("_isEmptyState", &OptionalMonoStateField::_isEmptyState)
        .Field("_isImmediate", &OptionalMonoStateField::_isImmediate)
        .Field("MonoState", &OptionalMonoStateField::MonoState);
}

StateRef OptionalMonoStateField::EmptyState(const std::string& label) const {
    // Made on the first request and reused, so later calls get the same state with the first label
    // and finish setting.
    if (!_emptyState) _emptyState = MakeShared<SimplexEmptyState>(_isImmediate, label);
    return _emptyState;
}

bool OptionalMonoStateField::ReadEmpty(const Json& json) {
    // "Immediate" sets both flags and "Empty" only the second; other values clear both, and the
    // caller reads on.
    _isImmediate = json == Json("Immediate");
    return _isEmptyState = _isImmediate || json == Json("Empty");
}

void OptionalMonoStateField::Read(const Json& json, OptionalMonoStateField& field,
                                  ValueReader& reader) {
    // An object lists the fields by name; anything else is a short form.
    if (json.IsObject()) return reader.ReadFields(json, field);
    if (!field.ReadEmpty(json)) reader.Read(json, field.MonoState);
}

void StateField::Describe(TypeBuilder<StateField> type) {
    type.Base<OptionalMonoStateField>()
        .ReadWith(&StateField::Read)
        .Field("_emptyName", &StateField::_emptyName)
        .Field("_useMono", &StateField::_useMono)
        .Field("_retrieveByStateKey", &StateField::_retrieveByStateKey)
        .Field("_retrievalKey", &StateField::_retrievalKey)
        .Field("_retrieveTransform", &StateField::_retrieveTransform)
        .Field("_useInterfaceSerialized", &StateField::_useInterfaceSerialized)
        .Field("SOState", &StateField::SOState)
        .FieldPair("InterfaceState", &StateField::InterfaceState, "_interfaceState_SerializedJSON",
                   "_interfaceState_SerializedObjects");
}

// The order decides when several are filled in: empty wins over the component, and the component
// over the interface state and the asset.
StateRef StateField::State() const {
    if (IsEmptyState()) return EmptyState(_emptyName);
    if (_useMono) return MonoState;
    return _useInterfaceSerialized ? StateRef(InterfaceState) : StateRef(SOState);
}

void StateField::Retrieve() {
    for (const Ref<MonoStateComponent>& state :
         _retrieveTransform->GetComponents<MonoStateComponent>()) {
        // The search goes on after a match, so the last component with the key wins; without a
        // match `MonoState` stays as it was.
        if (state->StateKey() == _retrievalKey) MonoState = state;
    }
}

void StateField::SerializeInterfaceState() {
    StoredPair pair;
    pair.json =
        ObjectSerializer::WritePair(TypeOf<Shared<IActorState>>(), &InterfaceState, pair.objects);
    _interfaceStatePair.Set(std::move(pair));
}

void StateField::DeserializeInterfaceState() {
    static const StoredPair none;
    const StoredPair* pair = _interfaceStatePair.Get();
    // With nothing stored, an empty pair is read instead.
    if (!pair) pair = &none;
    ObjectSerializer::ReadPair(pair->json, pair->objects, TypeOf<Shared<IActorState>>(),
                               &InterfaceState);
}

void StateField::Read(const Json& json, StateField& field, ValueReader& reader) {
    // An object with a "type" describes the state itself, not this field, and goes on to be read
    // into `SOState`.
    if (json.IsObject() && !json.Find("type")) return reader.ReadFields(json, field);
    // The other flags can stay as they are, since `State` tests for empty first.
    if (field.ReadEmpty(json)) return;
    field._useInterfaceSerialized = false;
    // A leading '#' marks a component: "#Door" is read into `MonoState`, "Door" into `SOState`.
    field._useMono = json.IsText() && json.AsText().starts_with('#');
    field._useMono ? reader.Read(json, field.MonoState) : reader.Read(json, field.SOState);
}

}  // namespace QZ::Vorlund::Core
