/*
 * Merges the menu texts of a class with those of its bases, walking from the class upward, so that
 * the nearest class to fill in a text decides it.
 */
#include "engine/graph/NodeMenu.h"

namespace QZ::Vorlund::Engine {

NodeMenu NodeMenu::Of(Type nodeClass) {
    NodeMenu menu;
    for (Type each = nodeClass; each; each = each.Members().base) {
        const NodeMenu* given = each.Members().attributes.Find<NodeMenu>();
        if (!given) continue;
        for (const auto part :
             {&NodeMenu::category, &NodeMenu::name, &NodeMenu::color, &NodeMenu::description}) {
            if ((menu.*part).empty()) menu.*part = given->*part;
        }
    }
    if (menu.name.empty()) menu.name = nodeClass.Name();
    return menu;
}

}  // namespace QZ::Vorlund::Engine
