#pragma once

#include "engine/reflect/ValueList.h"
#include "vorlund-core/foundation/collections/CallbackedList.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// A callbacked list whose element type is known only at run time. Its events carry each element
/// as an `Any` of that type.
class CallbackedValueList : public Tracked, public ICallbackedList<Any> {
public:
    explicit CallbackedValueList(Type element) : _list(element) {}

    const ValueList& Items() const { return _list; }
    /// Throws `InvalidCastError` for an item that is not of the element type.
    void Add(const Any& item);
    /// Throws `std::out_of_range`.
    void RemoveAt(int index);

private:
    friend class CallbackedValueListFamily;

    ValueList _list;
};

/// Makes `CallbackedList<X>` for a class, an interface or an enumeration that has no callbacked
/// list type in code: a shared `CallbackedValueList` of `X`, whose `_list` is content's `List<X>`.
class CallbackedValueListFamily : public TypeFamily {
public:
    explicit CallbackedValueListFamily(std::shared_ptr<TypeFamily> lists)
        : _lists(std::move(lists)) {}

    Type Make(Type element) override;

private:
    struct Built {
        ClassInfo members;
        TypeInfo list;
        TypeInfo shared;
    };

    std::shared_ptr<TypeFamily> _lists;
    OrderedMap<Type, std::unique_ptr<Built>> _built;
};

}  // namespace QZ::Vorlund::Weave
