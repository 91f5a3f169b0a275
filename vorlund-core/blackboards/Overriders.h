/*
 * Declares overriders that differ only in the keys and values they take from content. The list
 * classes get everything from VarListVBO and a key class, while the row classes get their fields
 * and their writing from RowOverrider. TransformVBOList spells out its own entry type and loop
 * instead.
 */
#pragma once

// The overriders of plain values and of the kernel's objects.
#include "vorlund-core/blackboards/GenericOverriders.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Vorlund::Core {

class BoolVBOList : public VarListVBO<boolCVK> {};
class FloatVBOList : public VarListVBO<floatCVK> {};
class stringVBOList : public VarListVBO<stringCVK> {};
class GameObjectVBOList : public VarListVBO<GameObjectCVK> {};
class ListGameObjectVBOList : public VarListVBO<ListGameObjectCVK> {};
class EngineEventVBOList : public VarListVBO<EngineEventCVK> {};

class TransformVBOList : public VariableBlackboardOverrider {
public:
    struct TransformInfo {
        static void Describe(TypeBuilder<TransformInfo> type);

        Ref<TransformCVK> Key;
        Ref<Transform> Point;
    };

    static void Describe(TypeBuilder<TransformVBOList> type);
    void ApplyOverrides(const Ref<BaseVariableBlackboard>& blackboard) override;

private:
    std::vector<TransformInfo> _transforms;
};

// A Blank row has a key field but no value field, so applying this writes the default of the key's
// type.
class DisableActorVBO : public RowOverrider<Blank<boolCVK, "IsDisabledCVK">> {};

// clang-format off
class AttributeVBO : public RowOverrider<
    Preset<floatCVK, "BaseValueCVK">,
    Preset<floatCVK, "CurrentValueCVK">,
    Preset<floatCVK, "MaxValueCVK">,
    Preset<floatCVK, "MinValueCVK">> {};

// Rows are base classes, so no two may be the same type; the field name sets these ten floatCVK
// rows apart. The value field drops the suffix: "MaxValueBaseCVK" goes with "MaxValueBase".
class RPGAttributeVBO : public RowOverrider<
    Preset<floatCVK, "BaseValueCVK">,
    Preset<floatCVK, "CurrentValueCVK">,
    Preset<floatCVK, "MaxValueCurrentCVK">,
    Preset<floatCVK, "MaxValueBaseCVK">,
    Preset<floatCVK, "MaxValueTotalMaxCVK">,
    Preset<floatCVK, "MaxValueTotalMinCVK">,
    Preset<floatCVK, "MinValueCurrentCVK">,
    Preset<floatCVK, "MinValueBaseCVK">,
    Preset<floatCVK, "MinValueTotalMinCVK">,
    Preset<floatCVK, "MinValueTotalMaxCVK">> {};
// clang-format on

}  // namespace QZ::Vorlund::Core
