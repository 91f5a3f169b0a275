#pragma once

#include "vorlund-core/variables/IVariable.h"

namespace QZ::Vorlund::Core {

class IVariableBlackboard;
template <class... T>
class CustomVariable;
template <class... T>
class IVariableKeyProvider;

/// A variable's key of any kind. Keys compare by identity, never by their ids.
using KeyRef = Ref<IVariableKeyProvider<>>;

class IStringKeyProvider {
public:
    virtual ~IStringKeyProvider() = default;

    virtual std::string StringID() const = 0;
    virtual void SetIDEditor(const std::string& id) = 0;
};

/// Names a variable in a blackboard, and fixes its value type.
template <>
class IVariableKeyProvider<> : public virtual IStringKeyProvider {
public:
    virtual bool ShowInSceneGUI() const = 0;
    virtual std::string GlobalBlackboardID() const = 0;
    virtual std::string VariableID() const = 0;
    virtual Type ValueType() const = 0;
    /// The global blackboards to import the variable from, in order of preference.
    virtual std::vector<std::string> ImportableBlackboardIDs() const = 0;
};

template <class T>
class IVariableKeyProvider<T> : public virtual IVariableKeyProvider<> {
public:
    /// Empty for a variable of another value type.
    virtual Var<T> CastVariable(const Var<>& variable) const = 0;
    virtual Var<T> Get(const Ref<IVariableBlackboard>& blackboard) const = 0;
    virtual Shared<CustomVariable<T>> CreateVariable(const T& value) const = 0;
};

class ICustomVariableKeyProvider : public virtual IVariableKeyProvider<> {
public:
    virtual Type VariableType() const = 0;
};

/// How messages name a key: an engine object by its name and class, any other key by its id.
std::string KeyText(const KeyRef& key);

}  // namespace QZ::Vorlund::Core
