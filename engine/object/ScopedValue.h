#pragma once

#include <utility>

namespace QZ::Vorlund::Engine {

/// Gives a variable another value until the end of the scope, however that is left.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _before(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_before); }

private:
    T& _variable;
    T _before;
};

}  // namespace QZ::Vorlund::Engine
