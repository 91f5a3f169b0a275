#pragma once

#include "engine/serialize/ObjectSerializer.h"
#include "vorlund-core/states/MonoStateComponent.h"

namespace QZ::Vorlund::Core {

class ActorState;

/// Names a state component or an empty state. In content: "#state", "Empty", or "Immediate" for an
/// empty state that finishes on entry.
class OptionalMonoStateField {
public:
    static void Describe(TypeBuilder<OptionalMonoStateField> type);

    bool IsEmptyState() const { return _isEmptyState; }
    bool IsImmediate() const { return _isImmediate; }
    StateRef State() const { return _isEmptyState ? EmptyState("EMPTY") : StateRef(MonoState); }

    Ref<MonoStateComponent> MonoState;

protected:
    /// The same object at every call, since owners compare states by identity.
    StateRef EmptyState(const std::string& label) const;
    /// False when the text names a state rather than an empty one.
    bool ReadEmpty(const Json& json);

private:
    static void Read(const Json& json, OptionalMonoStateField& field, ValueReader& reader);

    mutable Shared<IActorState> _emptyState;
    // Last, so that a derived field's flags fill the padding after them.
    bool _isEmptyState = false;
    bool _isImmediate = false;
};

/// Can also name a state asset ("@states/Name"), or hold a plain state object in place.
class StateField : public OptionalMonoStateField {
    // First, to fill the padding after the base's own flags.
    bool _useMono = false;
    bool _retrieveByStateKey = false;
    bool _useInterfaceSerialized = false;

public:
    static void Describe(TypeBuilder<StateField> type);

    StateRef State() const;
    /// Sets `MonoState` to the last state component with the retrieval key on the given object.
    void Retrieve();
    /// Writes `InterfaceState` into its field pair, as storing or copying the field does, and
    /// reads it back from there, as a new object.
    void SerializeInterfaceState();
    void DeserializeInterfaceState();

    // What an editor offers.
    bool UseMono() const { return !IsEmptyState() && !_useInterfaceSerialized && _useMono; }
    bool UseSO() const { return !IsEmptyState() && !_useInterfaceSerialized && !_useMono; }
    bool UseInterfaceState() const { return !IsEmptyState() && _useInterfaceSerialized; }
    bool HideUseMono() const { return IsEmptyState() || _useInterfaceSerialized; }
    bool HideUseInterfaceSerialize() const { return IsEmptyState() || UseMono(); }
    bool RetrieveByStateKey() const { return UseMono() && _retrieveByStateKey; }

    Ref<ActorState> SOState;
    Shared<IActorState> InterfaceState;

private:
    static void Read(const Json& json, StateField& field, ValueReader& reader);

    std::string _emptyName;
    std::string _retrievalKey;
    Ref<Transform> _retrieveTransform;

    /// `InterfaceState` as its field pair stores it.
    struct StoredPair {
        std::string json;
        ObjectList objects;
    };
    /// One pointer in line, copied with the field, and made only when the field is stored: every
    /// machine actor has five of these fields, and an actor larger by as little as a twentieth
    /// made a crowd of them twice as slow.
    class PairBox {
    public:
        PairBox() = default;
        PairBox(const PairBox& other)
            : _pair(other._pair ? std::make_unique<StoredPair>(*other._pair) : nullptr) {}
        PairBox& operator=(const PairBox& other) {
            if (this != &other) *this = PairBox(other);
            return *this;
        }
        PairBox(PairBox&&) noexcept = default;
        PairBox& operator=(PairBox&&) noexcept = default;

        const StoredPair* Get() const { return _pair.get(); }
        void Set(StoredPair pair) { _pair = std::make_unique<StoredPair>(std::move(pair)); }

    private:
        std::unique_ptr<StoredPair> _pair;
    };
    PairBox _interfaceStatePair;
};

}  // namespace QZ::Vorlund::Core
