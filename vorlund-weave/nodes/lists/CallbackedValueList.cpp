/*
 * Changes a run-time typed list and raises its events, and builds the type descriptions by which
 * such lists are created and recognised. One C++ class serves all element types, so the
 * descriptions carry the element type.
 */
#include "vorlund-weave/nodes/lists/CallbackedValueList.h"

namespace QZ::Vorlund::Weave {

void CallbackedValueList::Add(const Any& item) {
    _list.Insert(_list.Count(), item);
    // Raised after the insertion, with the element read back from the list, so an item that
    // `Insert` refuses raises nothing.
    onGroupElementAdded.Raise(_list.At(_list.Count() - 1));
}

void CallbackedValueList::RemoveAt(int index) {
    // Taken out first, because the event needs the element after the list has dropped it. A bad
    // index throws here, before any change.
    const Any item = _list.At(index);
    _list.RemoveAt(index);
    onGroupElementRemoved.Raise(item);
}

Type CallbackedValueListFamily::Make(Type element) {
    const Type list = _lists->Make(element);
    if (!list) return {};
    // Kept per element type, so asking twice for `X` gives the same description. The parts of a
    // `Built` point to one another, so it lives behind a pointer and keeps its address.
    std::unique_ptr<Built>& built = _built[element];
    if (built) return &built->shared;
    built = std::make_unique<Built>();
    built->members.name = "CallbackedList<" + element.Name() + ">";
    built->members.AddField("_list", list.Element(),
                            Reflection::OffsetOf<CallbackedValueList>(&CallbackedValueList::_list));
    built->members.shorthand = "_list";
    built->list = {
        .kind = TypeKind::Record,
        .id = &typeid(CallbackedValueList),
        .size = sizeof(CallbackedValueList),
        .isTracked = true,
        .cast = &Reflection::CastTo<CallbackedValueList>,
        .fits =
            [](const TypeInfo& self, const void* value) {
                // The type id is the same for every element type, so only this comparison tells a
                // list of `X` from a list of `Y`.
                return static_cast<const CallbackedValueList*>(value)->Items().Element() ==
                       self.members->fields.front().type.Element();
            },
        .members = &built->members};
    built->shared = {.kind = TypeKind::Shared,
                     .id = &typeid(Shared<CallbackedValueList>),
                     .size = sizeof(SharedBase),
                     .value = &Reflection::valueOperations<SharedBase>,
                     .element = &built->list,
                     .makeShared = [](const TypeInfo& self) -> SharedBase {
                         // Without captures, the element type is found through `self`: shared
                         // list, its record, the `_list` field of type `List<X>`, then `X`.
                         const Type list = self.element->members->fields.front().type;
                         return MakeShared<CallbackedValueList>(list.Element());
                     }};
    return &built->shared;
}

}  // namespace QZ::Vorlund::Weave
