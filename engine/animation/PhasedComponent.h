#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A component that works at one phase of the frame while it is switched on, in the order in which
/// such components were.
template <FramePhase Phase>
class PhasedComponent : public Component {
protected:
    virtual void RunPhase() = 0;

    void WhenEnabled() override { Service<Pass>().onRun.Add(this, &PhasedComponent::RunGuarded); }
    void WhenDisabled() override {
        Service<Pass>().onRun.Remove(this, &PhasedComponent::RunGuarded);
    }

private:
    struct Pass : Tracked {
        Pass() { World::Current().On(Phase, {this, &Pass::Run}); }
        void Run() { onRun.Raise(); }

        Event<> onRun;
    };

    void RunGuarded() {
        if (IsActiveAndEnabled()) Guarded(this, [this] { RunPhase(); });
    }
};

}  // namespace QZ::Vorlund::Engine
