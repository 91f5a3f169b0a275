#include "vorlund-core/actors/variants/MonoActor.h"

namespace QZ::Vorlund::Core {

void MonoActor::Describe(TypeBuilder<MonoActor> type) {
    type.Base<Actor>()
        .Field("_initializeKey", &MonoActor::_initializeKey)
        .Field("_initializeOnAwake", &MonoActor::_initializeOnAwake)
        .Field("onInitialize", &MonoActor::onInitialize)
        .Field("onBegin", &MonoActor::onBegin)
        .Field("onStop", &MonoActor::onStop)
        .Field("onFinish", &MonoActor::onFinish);
}

void MonoActor::Invoke(const Ref<ActionKey<>>& key) {
    if (static_cast<bool>(key) == _initializeKey) InitializeIfNot();
}

void MonoActor::Begin() {
    Actor::Begin();
    onBegin.Invoke();
    CheckoutBegin();
}

void MonoActor::Stop() {
    Actor::Stop();
    onStop.Invoke();
    CheckoutStop();
}

void MonoActor::WhenCreated() {
    if (_initializeOnAwake) InitializeIfNot();
}

}  // namespace QZ::Vorlund::Core
