#pragma once

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

/// An actor that begins and stops at once, refuses nothing, and raises events that content binds.
class MonoActor : public Actor, public virtual IActionKeyInvokable<> {
public:
    static void Describe(TypeBuilder<MonoActor> type);

    /// With `_initializeKey` set any key initializes it; without, only an absent one.
    void Invoke(const Ref<ActionKey<>>& key) override;
    void Begin() override;
    void Stop() override;

    EngineEvent<> onInitialize, onBegin, onStop, onFinish;

protected:
    void InitializeAction() override { onInitialize.Invoke(); }
    void FinishAction() override { onFinish.Invoke(); }
    void WhenCreated() override;

private:
    bool _initializeKey = false;
    bool _initializeOnAwake = false;
};

}  // namespace QZ::Vorlund::Core
