#pragma once

#include "engine/serialize/ObjectSerializer.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// A value as a JSON text and the engine objects that the text refers to. A described member gets
/// this form by being a `FieldPair`.
namespace VSerialization {

inline void PlexoSerialize(const Any& value, ObjectList& serializationObjects,
                           std::string& serializationJson) {
    serializationObjects.clear();
    serializationJson = ObjectSerializer::Serialize(value, serializationObjects).Dump();
}

/// Throws a `JsonError` or a `SerializationError` for a text that does not give that type.
inline Any PlexoDeserialize(Type type, const ObjectList& serializationObjects,
                            const std::string& serializationJson) {
    return ObjectSerializer::Deserialize(Json::Parse(serializationJson), type,
                                         serializationObjects);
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
