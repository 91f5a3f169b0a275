/*
 * Tells the type system which members of the holder types are stored, and under which names. A
 * pair stores two variable objects, and each of those is an element with a name and an id added.
 * The two components add one member each to what Component describes.
 */
#include "vorlund-core/blackboards/editing/SerializationHolders.h"

namespace QZ::Vorlund::Core {

void SerializationElement::Describe(TypeBuilder<SerializationElement> type) {
    type.Field("EngineObjects", &SerializationElement::EngineObjects)
        .Field("Json", &SerializationElement::Json);
}

void SerializedVariableObject::Describe(TypeBuilder<SerializedVariableObject> type) {
    // Base brings in EngineObjects and Json, so they are not listed again.
    type.Base<SerializationElement>()
        .Field("AssetName", &SerializedVariableObject::AssetName)
        .Field("ID", &SerializedVariableObject::ID);
}

void SerializedVariablePair::Describe(TypeBuilder<SerializedVariablePair> type) {
    type.Field("Key", &SerializedVariablePair::Key)
        .Field("Variable", &SerializedVariablePair::Variable);
}

void SerializationTests::Describe(TypeBuilder<SerializationTests> type) {
    type.Base<Component>().Field("_elements", &SerializationTests::_elements);
}

void DictionaryInterfaceSerialization::Describe(
    TypeBuilder<DictionaryInterfaceSerialization> type) {
    // One member is registered with two further names.
    type.Base<Component>().FieldPair("Dictionary", &DictionaryInterfaceSerialization::Dictionary,
                                     "_serializedJsonDictionary", "_serializedObjectDictionary");
}

}  // namespace QZ::Vorlund::Core
