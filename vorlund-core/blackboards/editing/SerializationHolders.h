/*
 * Data holders for values in serialized form. The element keeps references to engine objects
 * beside a string; the variable object extends it, and a pair joins two of those as key and
 * variable. The two components hold a list of elements and an ordered map from variable keys to
 * integers.
 */
#pragma once

// Stored forms that editing tools can keep on an object. The game reads none of them.
#include "vorlund-core/variables/IVariableKeyProvider.h"

namespace QZ::Vorlund::Core {

struct SerializationElement {
    static void Describe(TypeBuilder<SerializationElement> type);

    // References stay in a list of their own, apart from the text in Json.
    std::vector<Ref<Object>> EngineObjects;
    std::string Json;
};

struct SerializedVariableObject : SerializationElement {
    static void Describe(TypeBuilder<SerializedVariableObject> type);

    std::string AssetName;
    std::string ID;
};

struct SerializedVariablePair {
    static void Describe(TypeBuilder<SerializedVariablePair> type);

    SerializedVariableObject Key;
    SerializedVariableObject Variable;
};

class SerializationTests : public Component {
public:
    static void Describe(TypeBuilder<SerializationTests> type);

private:
    std::vector<SerializationElement> _elements;
};

class DictionaryInterfaceSerialization : public Component {
public:
    static void Describe(TypeBuilder<DictionaryInterfaceSerialization> type);

    OrderedMap<KeyRef, int> Dictionary;
};

}  // namespace QZ::Vorlund::Core
