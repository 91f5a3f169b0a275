/*
 * Describes the name getter to reflection and joins name and class into one label.
 */
#include "engine/scene/Object.h"

namespace QZ::Vorlund::Engine {

void Object::Describe(TypeBuilder<Object> type) {
    type.Method("Name", &Object::Name);
}

std::string Object::ToString() const {
    return Name() + " (" + _type.Name() + ")";
}

}  // namespace QZ::Vorlund::Engine
