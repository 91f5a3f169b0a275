#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace QZ::Vorlund::Engine {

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

    /// The class that `"type": name` makes; no type when the name is unknown.
    Type Find(const std::string& name) const;
    /// The type of a variable that is declared with that name: for a class, a reference to it.
    Type FindValue(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    OrderedMap<std::string, Type> _types;
};

}  // namespace QZ::Vorlund::Engine
