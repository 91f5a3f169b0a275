#pragma once

// The two ways to say which panels belong together.
#include "game/Namespace.h"
#include "vorlund-core/actors/ActorGroup.h"

namespace QZ::Game {

/// Where `FillGroup` looks, and for what. A class names this among its bases.
struct PanelSearch {
    static void Describe(TypeBuilder<PanelSearch> type);

    Ref<Transform> _groupParent;
    std::string _groupTag;
    bool _clearFirst = false;
};

class PanelActorGroup : public ActorGroup, public PanelSearch {
public:
    static void Describe(TypeBuilder<PanelActorGroup> type);

    void FillGroup() { FillListByChildren(_groupParent, _groupTag, _clearFirst); }
};

class PanelKeyGroup : public Component, public PanelSearch {
public:
    static void Describe(TypeBuilder<PanelKeyGroup> type);

    /// Made from the list on first use: later changes of that are not seen.
    const OrderedSet<Ref<UIPanelKey>>& PanelKeySet();
    bool ContainsKey(const Ref<UIPanelKey>& key) { return PanelKeySet().Contains(key); }
    /// Lists the keys of the tagged panels under the parent.
    void FillGroup();

private:
    std::vector<Ref<UIPanelKey>> _panelKeys;
    bool _hasSet = false;
    OrderedSet<Ref<UIPanelKey>> _panelKeySet;
};

class PanelGroupRefresher : public Component {
public:
    static void Describe(TypeBuilder<PanelGroupRefresher> type);

    void Refresh();

private:
    std::vector<Ref<PanelActorGroup>> _groups;
    std::vector<Ref<PanelKeyGroup>> _panelKeyGroups;
};

}  // namespace QZ::Game
