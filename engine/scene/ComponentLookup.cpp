/*
 * Walks scene objects and offers their components to a query until its `found` returns true.
 * `TakeFirst` stops at the first match, while the collecting callback returns false and so sees
 * the whole reach.
 */
#include "engine/scene/GameObject.h"

namespace QZ::Vorlund::Engine {

bool ComponentLookup::TakeFirst(void* result, const RefBase& match) {
    *static_cast<RefBase*>(result) = match;
    return true;
}

bool ComponentLookup::SearchSelf(const Query& query) const {
    const auto offer = [&](Component* component) {
        void* view = query.cast(component);
        return view && query.found(query.result, RefBase(view, component));
    };
    // The transform is a member of its object, outside `_components`, so it is offered separately,
    // and first.
    return offer(&_gameObject->_transform) || std::ranges::any_of(_gameObject->_components, offer);
}

bool ComponentLookup::Search(Reach reach, const Query& query) const {
    if (SearchSelf(query)) return true;
    const Transform& transform = _gameObject->_transform;
    if (reach == Reach::Parents) {
        for (const Transform* parent = transform._parent; parent; parent = parent->_parent) {
            // A parent that is switched off is passed over, but the climb goes on above it.
            if (parent->_gameObject->_activeSelf && parent->SearchSelf(query)) return true;
        }
    } else if (reach != Reach::Self) {
        for (const Transform* child = transform._children.first; child; child = child->_next) {
            const bool searched = reach == Reach::AllChildren || child->_gameObject->_activeSelf;
            // Goes depth first; a skipped child takes its whole subtree with it.
            if (searched && child->Search(reach, query)) return true;
        }
    }
    return false;
}

}  // namespace QZ::Vorlund::Engine
