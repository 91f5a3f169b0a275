#pragma once

#include "vorlund-core/foundation/signals/EventSignalContainer.h"
#include "vorlund-core/variables/Keys.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// An interaction is three values, written where graphs can read them, and then a signal.
struct InteractionVariables {
    void Send(const Ref<GameObject>& interactor, const Ref<GameObject>& interactee,
              const Ref<GenericKey>& key, const Ref<EventSignalContainer<>>& signal) const {
        _interacteeVar->SetValue(interactee);
        _interactorVar->SetValue(interactor);
        _interactionKeyVar->SetValue(key);
        signal->Raise();
    }

    Var<Ref<GenericKey>> _interactionKeyVar;
    Var<Ref<GameObject>> _interacteeVar, _interactorVar;
};

}  // namespace QZ::Vorlund::Weave
