#include "vorlund-core/behaviours/ActorActionInvoker.h"

#include "vorlund-core/actors/Actor.h"

namespace QZ::Vorlund::Core {

void ActorActionInvoker::Describe(TypeBuilder<ActorActionInvoker> type) {
    type.Base<Component>()
        .Field("_actor", &ActorActionInvoker::_actor)
        .Field("_initializeKey", &ActorActionInvoker::_initializeKey)
        .Field("_beginKey", &ActorActionInvoker::_beginKey)
        .Field("_stopKey", &ActorActionInvoker::_stopKey)
        .Method("Invoke", &ActorActionInvoker::Invoke);
}

void ActorActionInvoker::Invoke(const Ref<ActionKey<>>& key) {
    if (key == _initializeKey) {
        _actor->InitializeIfNot();
    } else if (key == _stopKey) {
        _actor->Stop();
    } else if (key == _beginKey) {
        if (_actor->CanDebug()) Log::Info("Beginning by key", this);
        _actor->Begin();
    }
}

}  // namespace QZ::Vorlund::Core
