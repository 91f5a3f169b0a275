#pragma once

#include "engine/content/ValueReader.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"
#include "vorlund-core/foundation/storage/VSerialization.h"

namespace QZ::Vorlund::Core {

/// A field that names a blackboard of any kind. What is stored and copied is its field pair; the
/// owner calls `Serialize` before that (`WhenStoring`) and `Deserialize` after it (`WhenLoaded`).
/// Content gives just the reference, which fills both the blackboard and the pair.
struct IVariableBlackboardSource {
    static void Describe(TypeBuilder<IVariableBlackboardSource> type) {
        type.Field("_serializedJson_Blackboard",
                   &IVariableBlackboardSource::_serializedJson_Blackboard)
            .Field("_serializedObjects_Blackboard",
                   &IVariableBlackboardSource::_serializedObjects_Blackboard)
            .ReadWith(&IVariableBlackboardSource::ReadContent);
    }

    void Serialize() {
        VSerialization::PlexoSerialize(Any(Blackboard), _serializedObjects_Blackboard,
                                       _serializedJson_Blackboard);
    }
    /// Throws a `SerializationError` for a pair that names no blackboard, which then stays as it
    /// was.
    void Deserialize() {
        VSerialization::PlexoDeserialize(Blackboard, _serializedObjects_Blackboard,
                                         _serializedJson_Blackboard);
    }

    /// Not stored: rebuilt from the pair.
    Ref<IVariableBlackboard> Blackboard;
    std::string _serializedJson_Blackboard;
    ObjectList _serializedObjects_Blackboard;

private:
    static void ReadContent(const Json& json, IVariableBlackboardSource& source,
                            ValueReader& reader) {
        const Json* named = json.IsObject() ? json.Find("Blackboard") : &json;
        if (!named) return reader.ReadFields(json, source);
        reader.Read(*named, source.Blackboard);
        source.Serialize();
    }
};

}  // namespace QZ::Vorlund::Core
