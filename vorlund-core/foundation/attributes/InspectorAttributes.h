#pragma once

// Metadata for an editor. Nothing reads it while the game runs.
#include "vorlund-core/foundation/attributes/CombinablePropertyAttribute.h"

namespace QZ::Vorlund::Core {

struct BoolLabel : CombinablePropertyAttribute, IFullPropertyDrawer {};
struct NumericLabel : CombinablePropertyAttribute, IFullPropertyDrawer {};
struct Label : CombinablePropertyAttribute, IFullPropertyDrawer {};
struct EnumLabel : CombinablePropertyAttribute, IFullPropertyDrawer {};
struct EnumFlags {};

struct DisableAttribute : CombinablePropertyAttribute, IPropertyDisabler {};
struct EditTimeOnly : CombinablePropertyAttribute, IPropertyDisabler {};
struct RunTimeOnlyAttribute : CombinablePropertyAttribute, IPropertyDisabler {};

struct CurveBoundsAttribute : CombinablePropertyAttribute, IFullPropertyDrawer {
    CurveBoundsAttribute(float x, float y, float width, float height)
        : bounds{x, y, width, height} {}
    CurveBoundsAttribute(float width, float height) : CurveBoundsAttribute(0, 0, width, height) {}

    Rect bounds;
};

struct UnitCurveAttribute : CurveBoundsAttribute {
    UnitCurveAttribute() : CurveBoundsAttribute(1, 1) {}
};

struct MinMax : CombinablePropertyAttribute, IFullPropertyDrawer {
    static constexpr float PERCENT_NUM = 0.2f;
    static constexpr float SPACING = 3;

    MinMax(float min, float max) : min(min), max(max) {}
    MinMax(int min, int max) : min(float(min)), max(float(max)), isInt(true) {}

    float min;
    float max;
    bool isInt = false;
};

struct MinValue : CombinablePropertyAttribute, IPropertyConstrainer {
    explicit MinValue(float value) : minValue(value) {}

    float minValue;
};

struct MaxValue : CombinablePropertyAttribute, IPropertyConstrainer {
    explicit MaxValue(float value) : maxValue(value) {}

    float maxValue;
};

struct ImplementsTypeNameDropdownAttribute : CombinablePropertyAttribute, IFullPropertyDrawer {
    explicit ImplementsTypeNameDropdownAttribute(Type baseType) : _baseType(baseType) {}

    Type _baseType;
    std::vector<Type> _implementingTypes;
    std::vector<std::string> _typeOptions;
};

struct Incrementable : CombinablePropertyAttribute, IAfterFieldAdditiveDrawer {
    static constexpr float BUTTON_WIDTH = 20;
};

struct InspectorNameAttribute : CombinablePropertyAttribute, IFullPropertyDrawer {
    explicit InspectorNameAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

struct InterfaceFieldAttribute : CombinablePropertyAttribute, IFullPropertyDrawer {
    InterfaceFieldAttribute(std::string name, Type type) : name(std::move(name)), type(type) {}

    std::string name;
    Type type;
};

struct OnEditorChangeAttribute : CombinablePropertyAttribute {
    explicit OnEditorChangeAttribute(std::string method) : methodName(std::move(method)) {}

    std::string methodName;
};

struct UnitsAttribute : CombinablePropertyAttribute, IAfterFieldAdditiveDrawer {
    explicit UnitsAttribute(std::string units) : unitsName(std::move(units)) {}

    std::string unitsName;
};

/// A class attribute. The order that the engine obeys is that of `TypeBuilder::RunsAt`.
struct ScriptOrder {
    int order = 0;
};

enum class AutoFindLocations { Object = 1, Children = 2, Parents = 4, Scene = 8, All = 65535 };

struct [[deprecated]] AutoFindAttribute {
    AutoFindLocations searchLocations = AutoFindLocations::All;
};

}  // namespace QZ::Vorlund::Core
