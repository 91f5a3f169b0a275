#pragma once

#include "vorlund-core/foundation/collections/CallbackedList.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// A shared vector or callbacked list whose element type is known only at run time.
class UntypedList {
public:
    enum class Change { Added, Removed };

    /// No type unless `listType` is that of such a list.
    static Type ElementTypeOf(Type listType);
    static bool IsCallbacked(Type listType) { return OperationsOf(listType); }

    /// Makes `CallbackedList<T>` known. Vectors, and callbacked lists made at run time, need no
    /// such thing.
    template <class T>
    static void Enrol();

    /// Throws when the value is nothing, or no list.
    explicit UntypedList(const Any& list);

    int Count() const;
    /// Throws `std::out_of_range`.
    Any At(int index) const;
    void Add(const Any& element) const;
    /// The first equal element, if there is one.
    void Remove(const Any& element) const;
    /// Throws for a list that is not callbacked.
    void Watch(Change change, Subscriptions& subscriptions, const Listener<Any>& listener) const;

private:
    /// The operations of a callbacked list that raise or touch its events.
    struct Operations {
        void (*add)(void* list, const Any& element);
        void (*removeAt)(void* list, int index);
        void (*watch)(void* list, Change, Subscriptions&, const Listener<Any>&);
    };

    struct Boxing {
        template <class T>
        void operator()(const T& element) const {
            listener(Any(element));
        }

        Listener<Any> listener;
    };

    static OrderedMap<Type, Operations>& Callbacked();
    /// Null for a vector, or no list.
    static const Operations* OperationsOf(Type listType);
    const ContainerOperations& Items() const { return *_vectorType.Info().container; }

    SharedBase _list;
    /// Null for a vector.
    const Operations* _callbacked;
    Type _vectorType;
    void* _vector;
};

template <class T>
void UntypedList::Enrol() {
    using List = CallbackedList<T>;
    Callbacked()[TypeOf<Shared<List>>()] = {
        [](void* list, const Any& element) { static_cast<List*>(list)->Add(element.As<T>()); },
        [](void* list, int index) { static_cast<List*>(list)->RemoveAt(index); },
        [](void* address, Change change, Subscriptions& all, const Listener<Any>& listener) {
            List* list = static_cast<List*>(address);
            all.Add(
                list,
                change == Change::Added ? list->onGroupElementAdded : list->onGroupElementRemoved,
                {listener.Target(), Boxing{listener}});
        }};
}

}  // namespace QZ::Vorlund::Weave
