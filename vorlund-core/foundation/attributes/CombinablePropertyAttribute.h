#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Base of the field attributes that tell an editor how to draw a field; see `TypeBuilder::With`.
class CombinablePropertyAttribute {
public:
    /// An editor calls this before it asks for the field or the edited objects.
    void Init(const FieldInfo& field, std::vector<Ref<Object>> edited);
    const FieldInfo* fieldInfo() const;
    const std::vector<Ref<Object>>& targets() const;

private:
    void CheckInitialized() const;

    bool _isInitialized = false;
    const FieldInfo* _fieldInfo = nullptr;
    std::vector<Ref<Object>> _targets;
};

// The roles that an attribute can play in drawing its field.
struct IFullPropertyDrawer {};
struct IPropertyDisabler {};
struct IPropertyConstrainer {};
struct ISupportDragAndDrop {};
struct IAdditiveDrawer {};
struct IBeforeLabelAdditiveDrawer : IAdditiveDrawer {};
struct IAfterLabelAdditiveDrawer : IAdditiveDrawer {};
struct IBeforeFieldAdditiveDrawer : IAdditiveDrawer {};
struct IAfterFieldAdditiveDrawer : IAdditiveDrawer {};

}  // namespace QZ::Vorlund::Core
