#pragma once

#include "vorlund-core/actors/variants/FSMActor.h"
#include "vorlund-core/states/ActorState.h"
#include "vorlund-core/tests/support/CoreTest.h"

namespace QZ::Vorlund::Core {

/// Logs "+Name" as it is entered and "-Name" as it is exited, and counts the actor's frames.
template <class Family>
class Traced : public Family {
public:
    static void Describe(TypeBuilder<Traced> type) {
        type.template Base<Family>().Field("instant", &Traced::instant);
    }

    bool instant = false;
    int frames = 0;

private:
    void OnEnter() override {
        Log::Info("+" + this->Name());
        if (this->UpdateBehaviour()) this->OnUpdate(&Traced::Count);
        if (instant) this->Finish();
    }
    void OnExit() override { Log::Info("-" + this->Name()); }
    void Count() { ++frames; }
};

class TracedState : public Traced<MonoStateComponent> {};
class TracedAsset : public Traced<ActorState> {};

class StateTest : public CoreTest {
protected:
    StateTest() { types.Add<TracedState, TracedAsset>(); }

    /// What has been logged as information since the last call, joined by spaces.
    std::string Trace() {
        std::string trace;
        for (const std::string& line : TakeInfos()) trace += (trace.empty() ? "" : " ") + line;
        return trace;
    }
    /// A list of child objects, each named by one letter and holding a `TracedState`.
    static std::string States(std::string_view letters) {
        std::string list;
        for (const char letter : letters) {
            list += fmt::format(R"({}{{"name": "{}", "components": [{{"type": "TracedState"}}]}})",
                                list.empty() ? "" : ",", letter);
        }
        return list;
    }
    Ref<TracedState> State(std::string_view name) { return Find<TracedState>(name); }
};

}  // namespace QZ::Vorlund::Core
