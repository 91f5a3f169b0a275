#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace QZ::Vorlund::Engine {

/// An empty or destroyed reference was used.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A map was asked for a key that it does not hold.
class KeyNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value was taken as a type that it does not have.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The name of a C++ type as content and messages spell it: without our namespaces.
std::string ShortTypeName(const std::type_info& type);

/// `pointer` is the type of a pointer to the target, which unlike the target may be incomplete.
[[noreturn]] void ThrowNullReference(const std::type_info& pointer, bool destroyed);

}  // namespace QZ::Vorlund::Engine
