#pragma once

#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-core/variables/CustomVariableKey.h"

namespace QZ::Vorlund::Core {

/// Contributes one tag to the container on its object.
class TagDefiner : public Component {
public:
    static void Describe(TypeBuilder<TagDefiner> type) {
        type.Base<Component>().Field("_tag", &TagDefiner::_tag);
    }

    const std::string& Tag() const { return _tag; }

private:
    std::string _tag;
};

class IOptionalInitializable {
public:
    virtual ~IOptionalInitializable() = default;
    virtual void Initialize() = 0;
    virtual void Invoke(const Ref<ActionKey<>>& key) = 0;
};

/// The tags by which detectors, filters and factions know an object.
class TagContainer : public Component, public IOptionalInitializable {
public:
    static void Describe(TypeBuilder<TagContainer> type) {
        type.Base<Component>()
            .Field("_alsoUseTagDefiners", &TagContainer::_alsoUseTagDefiners)
            .FieldPair("_tags", &TagContainer::_tags)
            .Field("_retrievedTagDefiners", &TagContainer::_retrievedTagDefiners);
    }

    const OrderedSet<std::string>& Tags() {
        if (_alsoUseTagDefiners && !_retrievedTagDefiners) {
            for (const Ref<TagDefiner>& definer : GetComponents<TagDefiner>())
                _tags.Add(definer->Tag());
        }
        return _tags;
    }

    void Initialize() override {}
    void Invoke(const Ref<ActionKey<>>&) override {}

private:
    bool _alsoUseTagDefiners = false;
    bool _retrievedTagDefiners = false;
    OrderedSet<std::string> _tags;
};

class TagContainerCVK : public CustomVariableKey<Ref<TagContainer>> {};

}  // namespace QZ::Vorlund::Core
