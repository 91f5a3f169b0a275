#pragma once

#include <memory>

#include "engine/reflect/TypeBuilder.h"

namespace QZ::Vorlund::Engine {

/// Builds the types that content names `Family<Argument>` for arguments that no code lists.
class TypeFamily {
public:
    virtual ~TypeFamily() = default;
    /// No type when the argument does not fit. The same argument gives the same type, which lives
    /// as long as the family.
    virtual Type Make(Type argument) = 0;
};

/// The types that content and save files can name.
class TypeRegistry {
public:
    /// Classes, interfaces and value types alike, each under its own name.
    template <class... Ts>
    TypeRegistry& Add() {
        (Add(CreatableType<Ts>()), ...);
        return *this;
    }
    /// Throws `std::logic_error` when the name already stands for another type.
    TypeRegistry& Add(Type type, const std::string& name = {});
    /// Answers for `name<X>` wherever no type is registered under that name.
    TypeRegistry& AddFamily(const std::string& name, std::shared_ptr<TypeFamily> family);

    /// The class that `"type": name` makes; no type when the name is unknown.
    Type Find(const std::string& name) const;
    /// The type of a variable that is declared with that name: for a class, a reference to it.
    /// A family makes what it can for an argument that is found so.
    Type FindValue(const std::string& name) const;
    std::vector<std::string> Names() const;
    /// Every registered type, in the order registered, and how many there are.
    std::vector<Type> Types() const;
    std::size_t Size() const { return _types.size(); }

private:
    OrderedMap<std::string, Type> _types;
    OrderedMap<std::string, std::shared_ptr<TypeFamily>> _families;
};

}  // namespace QZ::Vorlund::Engine
