/*
 * Implements a list whose element type is chosen at run time, and the type descriptions that let
 * reflection handle it. `operations` gives untyped code access to the items, while `Insert` and
 * `RemoveAt` serve callers that hold `Any` values. `ValueListFamily::Make` links three
 * descriptions, from shared handle to list to element, and the callbacks in them follow those
 * links to find the element type.
 */
#include "engine/reflect/ValueList.h"

namespace QZ::Vorlund::Engine {

namespace {

ValueList& ListAt(void* list) {
    return *static_cast<ValueList*>(list);
}

const ValueList& ListAt(const void* list) {
    return *static_cast<const ValueList*>(list);
}

}  // namespace

// `keyAt` stays unset, which marks the container as one without keys. `insert` ignores its key
// argument, appends a fresh item and returns that item's storage for the caller to fill.
const ContainerOperations ValueList::operations = {
    .size = [](const void* list) -> std::size_t { return ListAt(list).Count(); },
    .clear = [](void* list) { ListAt(list)._items.clear(); },
    .at = [](const void* list, std::size_t i) { return ListAt(list)._items.at(i).Data(); },
    .insert = [](void* list, const void*) -> void* {
        ValueList& items = ListAt(list);
        return items._items.emplace_back(items._element, nullptr).Data();
    }};

void ValueList::Insert(int index, const Any& item) {
    if (index < 0 || index > Count()) throw std::out_of_range("No such place in the list");
    // The copy is finished before the vector is touched. An item of the wrong type therefore
    // throws with the list unchanged, and an item taken from this same list is read before
    // anything shifts.
    Any element(_element, nullptr);
    item.CopyTo(_element, element.Data());
    _items.insert(_items.begin() + index, std::move(element));
}

void ValueList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("No such place in the list");
    _items.erase(_items.begin() + index);
}

Type ValueListFamily::Make(Type element) {
    const TypeKind kind = element.Kind();
    if (kind != TypeKind::Ref && kind != TypeKind::Shared && kind != TypeKind::Enum) return {};
    // The cache gives one description per element type. Each sits behind a pointer because the
    // returned `Type` and `shared.element` refer to its address, which must hold while the map
    // grows.
    std::unique_ptr<Built>& built = _built[element];
    if (!built) {
        built = std::make_unique<Built>();
        built->list = {.kind = TypeKind::List,
                       .id = &typeid(ValueList),
                       .size = sizeof(ValueList),
                       .container = &ValueList::operations,
                       .element = const_cast<TypeInfo*>(&element.Info()),
                       .fits = [](const TypeInfo& self, const void* list) {
                           // All these lists share the id of `ValueList`, so this check alone
                           // keeps a list of one element type out of a variable meant for another.
                           return ListAt(list).Element() == Type(self.element);
                       }};
        built->shared = {.kind = TypeKind::Shared,
                         .id = &typeid(Shared<ValueList>),
                         .size = sizeof(SharedBase),
                         .value = &Reflection::valueOperations<SharedBase>,
                         .element = &built->list,
                         .makeShared = [](const TypeInfo& self) -> SharedBase {
                             // `self` is the shared type, `self.element` the list and
                             // `self.element->element` the type of the items.
                             return MakeShared<ValueList>(Type(self.element->element));
                         }};
    }
    return &built->shared;
}

}  // namespace QZ::Vorlund::Engine
