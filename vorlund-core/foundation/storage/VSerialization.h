#pragma once

#include "engine/serialize/ObjectSerializer.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// A value as a JSON text and the engine objects that the text refers to: the field pair of a
/// member declared as an `Any`, so that the text names the type that the value has. A described
/// member gets its field pair by being a `FieldPair`.
namespace VSerialization {

inline void PlexoSerialize(const Any& value, ObjectList& serializationObjects,
                           std::string& serializationJson) {
    serializationJson = ObjectSerializer::WritePair(TypeOf<Any>(), &value, serializationObjects);
}

/// Throws a `SerializationError` for a text that does not give that type.
inline Any PlexoDeserialize(Type type, const ObjectList& serializationObjects,
                            const std::string& serializationJson) {
    Any value;
    ObjectSerializer::ReadPair(serializationJson, serializationObjects, TypeOf<Any>(), &value,
                               type);
    return value;
}

/// The slot keeps its value when this throws.
template <class T>
void PlexoDeserialize(T& value, const ObjectList& serializationObjects,
                      const std::string& serializationJson) {
    value = PlexoDeserialize(TypeOf<T>(), serializationObjects, serializationJson).template As<T>();
}

}  // namespace VSerialization

namespace VStringUtility {
inline void DoSomething() {}
}  // namespace VStringUtility

}  // namespace QZ::Vorlund::Core
