/*
 * Collects the panels that belong together, either as actors or as keys, by searching for a tag
 * under a parent. PanelGroupRefresher refills both kinds of group in one call. For a key group the
 * refill has to come before the first PanelKeySet call, which fixes the set.
 */
#include "game/interface/panels/PanelGroups.h"

#include "game/interface/panels/PanelActor.h"

namespace QZ::Game {

void PanelSearch::Describe(TypeBuilder<PanelSearch> type) {
    type.Field("_groupParent", &PanelSearch::_groupParent)
        .Field("_groupTag", &PanelSearch::_groupTag)
        .Field("_clearFirst", &PanelSearch::_clearFirst);
}

void PanelActorGroup::Describe(TypeBuilder<PanelActorGroup> type) {
    type.Base<ActorGroup>().Base<PanelSearch>();
}

void PanelKeyGroup::Describe(TypeBuilder<PanelKeyGroup> type) {
    type.Base<Component>().Base<PanelSearch>().Field("_panelKeys", &PanelKeyGroup::_panelKeys);
}

const OrderedSet<Ref<UIPanelKey>>& PanelKeyGroup::PanelKeySet() {
    // The flag marks the set as built, not its contents, so a list that is empty on the first call
    // leaves the set empty for good.
    if (!std::exchange(_hasSet, true)) {
        for (const Ref<UIPanelKey>& key : _panelKeys) _panelKeySet.Add(key);
    }
    return _panelKeySet;
}

void PanelKeyGroup::FillGroup() {
    // Without clearing, keys are appended: two panels filled in twice give four entries, which the
    // set reduces to two.
    if (_clearFirst) _panelKeys.clear();
    for (const Ref<Actor>& actor : ActorGroup::FindTagged(_groupParent, _groupTag)) {
        if (const auto panel = actor.As<PanelActor>()) _panelKeys.push_back(panel->PanelKey());
    }
}

void PanelGroupRefresher::Describe(TypeBuilder<PanelGroupRefresher> type) {
    type.Base<Component>()
        .Field("_groups", &PanelGroupRefresher::_groups)
        .Field("_panelKeyGroups", &PanelGroupRefresher::_panelKeyGroups)
        .Method("Refresh", &PanelGroupRefresher::Refresh);
}

void PanelGroupRefresher::Refresh() {
    for (const Ref<PanelActorGroup>& group : _groups) group->FillGroup();
    for (const Ref<PanelKeyGroup>& group : _panelKeyGroups) group->FillGroup();
}

}  // namespace QZ::Game
