#pragma once

#include "vorlund-core/states/StateBase.h"

namespace QZ::Vorlund::Core {

/// A state that is a component: there is one of it, entered by one owner at a time.
class MonoStateComponent : public Component, public StateBase {
public:
    static void Describe(TypeBuilder<MonoStateComponent> type);

    std::string Name() const override { return Component::Name(); }
    /// The key by which a `StateField` can look this component up.
    const std::string& StateKey() const { return _stateKey; }
    bool ShowNotes() const { return _showNotes; }

private:
    std::string _stateKey;
    bool _showNotes = false;
    std::string _notes;
};

}  // namespace QZ::Vorlund::Core
