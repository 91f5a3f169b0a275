/*
 * Gives vectors and callbacked lists one interface, with elements passed as `Any`. The constructor
 * finds the vector inside either kind, so counting and reading are the same for both. Changes to a
 * callbacked list go through its table of operations instead, so that its events are not bypassed.
 * Tables come from enrolled types, or from one shared table for lists made at run time.
 */
#include "vorlund-weave/nodes/lists/UntypedList.h"

#include "engine/graph/Conversion.h"
#include "vorlund-weave/nodes/lists/CallbackedValueList.h"

namespace QZ::Vorlund::Weave {

namespace {

/// The vector in which a callbacked list keeps its elements.
const FieldInfo& StorageOf(Type callbackedList) {
    // Relies on the storage being the first field described. `CallbackedValueListFamily::Make`
    // adds `_list` first for this kind of lookup.
    return callbackedList.Element().Fields().front();
}

}  // namespace

OrderedMap<Type, UntypedList::Operations>& UntypedList::Callbacked() {
    // Facts about types, which are the same for every world.
    static OrderedMap<Type, Operations> operations;
    return operations;
}

const UntypedList::Operations* UntypedList::OperationsOf(Type listType) {
    static constexpr Operations madeAtRunTime = {
        [](void* list, const Any& element) {
            static_cast<CallbackedValueList*>(list)->Add(element);
        },
        [](void* list, int index) { static_cast<CallbackedValueList*>(list)->RemoveAt(index); },
        [](void* address, Change change, Subscriptions& all, const Listener<Any>& listener) {
            auto* list = static_cast<CallbackedValueList*>(address);
            all.Add(
                list,
                change == Change::Added ? list->onGroupElementAdded : list->onGroupElementRemoved,
                listener);
        }};
    if (const Operations* enrolled = Callbacked().Find(listType)) return enrolled;
    // One table is enough here, since every list made at run time is the same C++ class whatever
    // its element type. An empty type is ruled out before its kind is asked for.
    const bool madeHere = listType && listType.Kind() == TypeKind::Shared &&
                          *listType.Element().Info().id == typeid(CallbackedValueList);
    return madeHere ? &madeAtRunTime : nullptr;
}

Type UntypedList::ElementTypeOf(Type listType) {
    // Asked first, because a callbacked list is shared too but points to a record, not to a list,
    // and would fail the test below. A shared `List<X>` gives `X`, and a shared type of another
    // kind gives no type.
    if (IsCallbacked(listType)) return StorageOf(listType).type.Element();
    const bool isList =
        listType.Kind() == TypeKind::Shared && listType.Element().Kind() == TypeKind::List;
    return isList ? listType.Element().Element() : Type();
}

UntypedList::UntypedList(const Any& list) : _callbacked(OperationsOf(list.GetType())) {
    // Tested before the type, so that a missing list is reported as such and not as a failed cast.
    if (list.IsNull()) throw NullReferenceError("There is no list");
    const Type type = list.GetType();
    if (!ElementTypeOf(type)) throw InvalidCastError(type.Name() + " is not a list");
    // The object keeps its own handle to the list, because `_vector` is a bare pointer into what
    // that handle refers to.
    _list = *static_cast<const SharedBase*>(list.Data());
    _vectorType = _callbacked ? StorageOf(type).type : type.Element();
    _vector = _callbacked ? StorageOf(type).In(_list.Address()) : _list.Address();
}

int UntypedList::Count() const {
    return static_cast<int>(Items().size(_vector));
}

Any UntypedList::At(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range(fmt::format("A list of {} has no element {}", Count(), index));
    }
    return {_vectorType.Element(), Items().at(_vector, index)};
}

void UntypedList::Add(const Any& element) const {
    // Converted before either path, since both the table and the raw insertion need a value of
    // exactly the element type. A failed conversion leaves the list as it was.
    const Any added = Converted(element, _vectorType.Element());
    if (_callbacked) return _callbacked->add(_list.Address(), added);
    // The value is copied in only when `insert` hands back a slot to fill.
    if (void* slot = Items().insert(_vector, added.Data())) added.CopyTo(added.GetType(), slot);
}

void UntypedList::Remove(const Any& element) const {
    // Stops at the first match or at the end; in the latter case the list is left untouched.
    int index = 0;
    while (index < Count() && At(index) != element) ++index;
    if (index == Count()) return;
    if (_callbacked) return _callbacked->removeAt(_list.Address(), index);

    // A plain vector is rebuilt without the element. Removing 5 from 5, 7, 5 stops at index 0,
    // keeps 7 and 5, clears the vector and adds them back in order.
    std::vector<Any> kept;
    for (int i = 0; i < Count(); ++i) {
        if (i != index) kept.push_back(At(i));
    }
    Items().clear(_vector);
    for (const Any& each : kept) Add(each);
}

void UntypedList::Watch(Change change, Subscriptions& subscriptions,
                        const Listener<Any>& listener) const {
    // A plain vector has no events, so there is nothing to subscribe to.
    if (!_callbacked) throw InvalidCastError(_vectorType.Name() + " is not a callbacked list");
    _callbacked->watch(_list.Address(), change, subscriptions, listener);
}

}  // namespace QZ::Vorlund::Weave
