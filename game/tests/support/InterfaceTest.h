#pragma once

#include "engine/tests/support/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/store/items/InventoryData.h"
#include "game/tests/support/GameTest.h"
#include "vorlund-core/blackboards/GlobalBlackboardKeeper.h"
#include "vorlund-core/foundation/signals/PanelSignals.h"

namespace QZ::Game {

/// The game's own interface, over the least that it needs of a game.
class InterfaceTest : public GameTest {
protected:
    InterfaceTest() {
        // Comes first, because the object below refers to keys from this content.
        AddGameContent();
        game = LoadObject(R"({"name": "Game", "components": [
            {"type": "GraphBlackboard", "globalName": "Game", "variables": {"Level": 2, "Reward": 50}},
            {"type": "VariableBlackboard", "_isGlobal": true, "_globalAtAwake": true,
             "_blackboardKey": "@keys/Progress", "_dictionary": {
                "@keys/Inventory": {}, "@keys/SelectedItem": "", "@keys/Vibration": false}}]})");
        // Found at once, since _globalAtAwake makes the blackboard global while the object is
        // loaded.
        progress = GlobalBlackboardKeeper::Get("Progress");
        // Shares the blackboard's own inventory, so what a test adds here is what the interface
        // sees.
        inventory = progress->Get<Shared<InventoryData>>("Inventory")->Value();
    }

    // `overrides` is pasted between braces: pass JSON members without braces of their own, or
    // nothing.
    void LoadInterface(const std::string& overrides = "") {
        LoadObject(R"({"extends": "@templates/Interface", "overrides": {)" + overrides + "}}");
        Settle();
    }
    void Settle() { RunFor(0.5f); }

    /// The object called `name`, at any depth below the one called `parent`.
    Ref<GameObject> Within(std::string_view parent, std::string_view name) {
        // `true` takes in inactive objects; otherwise a hidden button could not be found and asked
        // about.
        for (const auto& each : Find(parent)->GetComponentsInChildren<Transform>(true)) {
            if (each->Name() == name) return each->GetGameObject();
        }
        // Throws instead of giving null, so callers use the result unchecked.
        throw KeyNotFoundError(std::string(name));
    }
    bool Shows(const Ref<GameObject>& element) {
        return element->GetComponent<RectTransform>()->IsVisible();
    }
    std::string TextIn(std::string_view parent, std::string_view name) {
        return Within(parent, name)->GetComponent<Text>()->text;
    }
    /// The names of the panels that can be seen.
    std::string Shown() {
        // Names are joined in this fixed order without a gap, so Menu and Store together give
        // "MenuStore".
        std::string names;
        for (const char* name : {"Menu", "Hud", "Store", "Win", "Lose"}) {
            if (Shows(Find(name))) names += name;
        }
        return names;
    }
    void Request(const std::string& signal, const std::string& panel, bool wait = false,
                 bool otherAtOnce = false) {
        // "Store" becomes the key "@keys/StorePanel".
        Content<PanelRequestSignalContainer>("@signals/" + signal)
            ->Raise({Content<UIPanelKey>("@keys/" + panel + "Panel"), wait, otherAtOnce});
    }
    /// Adds the signal's name to `heard` whenever it is raised.
    void Hear(const std::string& signal) {
        // The callback holds `this`, so the signal must not be raised after the fixture is gone.
        // Two raises leave the name twice in a row.
        Content<EventSignalContainer<>>("@signals/" + signal)->Register([this, signal] {
            heard += signal;
        });
    }

    Ref<GameObject> game;
    Ref<IVariableBlackboard> progress;
    Shared<InventoryData> inventory;
    std::string heard;
};

}  // namespace QZ::Game
