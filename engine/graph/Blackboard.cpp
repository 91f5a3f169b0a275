/*
 * Lists each blackboard that has a global name as it is created, so that `FindGlobal` can look it
 * up from anywhere. A newer one hides an older one of the same name for as long as it lives.
 */
#include "engine/graph/Blackboard.h"

namespace QZ::Vorlund::Engine {

namespace {

struct GlobalBlackboards {
    std::vector<Ref<Blackboard>> newestFirst;
};

/// Before the components that look for a global blackboard as they are created.
constexpr int ScriptOrder = -1000;

}  // namespace

void Blackboard::Describe(TypeBuilder<Blackboard> type) {
    type.Base<Component>()
        .Field("variables", &Blackboard::_variables)
        .Field("globalName", &Blackboard::_globalName)
        .RunsAt(ScriptOrder);
}

Ref<Blackboard> Blackboard::FindGlobal(const std::string& name) {
    for (const Ref<Blackboard>& each : Service<GlobalBlackboards>().newestFirst) {
        if (each && each->_globalName == name) return each;
    }
    return {};
}

void Blackboard::WhenCreated() {
    if (_globalName.empty()) return;
    std::vector<Ref<Blackboard>>& all = Service<GlobalBlackboards>().newestFirst;
    // Clears out references whose blackboard is gone; `FindGlobal` skips those that remain until
    // then.
    std::erase(all, nullptr);
    // The front is searched first, so this is what makes the newest win.
    all.insert(all.begin(), this);
}

}  // namespace QZ::Vorlund::Engine
