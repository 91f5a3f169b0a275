#pragma once

#include <vector>

#include "engine/reflect/Any.h"
#include "engine/reflect/TypeRegistry.h"

namespace QZ::Vorlund::Engine {

/// A list whose element type is known only at run time. Each element is an `Any` of that type.
class ValueList {
public:
    explicit ValueList(Type element) : _element(element) {}

    Type Element() const { return _element; }
    int Count() const { return static_cast<int>(_items.size()); }
    /// Throws `std::out_of_range`.
    const Any& At(int index) const { return _items.at(index); }
    /// Throws `InvalidCastError` for an item that is not of the element type.
    void Insert(int index, const Any& item);
    /// Throws `std::out_of_range`.
    void RemoveAt(int index);

    static const ContainerOperations operations;

private:
    Type _element;
    std::vector<Any> _items;
};

/// Makes `List<X>` for a class, an interface or an enumeration that has no list type in code: a
/// shared `ValueList` of `X`.
class ValueListFamily : public TypeFamily {
public:
    Type Make(Type element) override;

private:
    struct Built {
        TypeInfo list;
        TypeInfo shared;
    };

    OrderedMap<Type, std::unique_ptr<Built>> _built;
};

}  // namespace QZ::Vorlund::Engine
