#pragma once

#include "engine/object/Event.h"
#include "engine/object/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace QZ::Vorlund::Engine {

/// Base of everything that the world owns: scene objects, their components, and data assets.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static void Describe(TypeBuilder<Object> type);

    virtual std::string Name() const = 0;
    /// The class of this very object.
    Type GetType() const { return _type; }
    /// "Name (Class)".
    std::string ToString() const;
    std::string LogLabel() const override { return ToString(); }

protected:
    /// The described fields have been filled, from content or from the object that this one
    /// copies. Templates hear this too, and other objects may not be filled yet.
    virtual void WhenLoaded() {}
    /// This object is about to be copied: a member that the described fields keep only in another
    /// form, such as a field pair, is written into them here, so that what changed since counts.
    virtual void WhenStoring() {}
    /// Reports mistakes that span several fields, once content has filled this object.
    virtual void CheckContent(ValueReader&) {}

private:
    friend class Lifecycle;
    friend class GameObject;

    Type _type;
};

}  // namespace QZ::Vorlund::Engine
