#pragma once

// Assets whose meaning is which asset they are. None is ever compared by the text that it carries.
#include "vorlund-core/variables/ActionKey.h"
#include "vorlund-core/variables/AssetId.h"

namespace QZ::Vorlund::Core {

class MainBehaviour;

/// A general selector, such as a firing mode. Its id defaults to its name.
class GenericKey : public DataAsset {
public:
    static void Describe(TypeBuilder<GenericKey> type);

    const std::string& ID() const { return _id.Text(); }
    void SetID(std::string id) { _id.SetText(std::move(id)); }

protected:
    void WhenLoaded() override;

private:
    AssetId _id;
};

class UIPanelKey : public DataAsset {
public:
    static void Describe(TypeBuilder<UIPanelKey> type);

private:
    bool _canDebug = false;
};

/// Names an event in an animation; by default, the one that has the asset's name.
class AnimationEventKey : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimationEventKey> type);

    const std::string& EventName() const { return _eventName.Text(); }

protected:
    void WhenLoaded() override;

private:
    AssetId _eventName;
};

/// A category under which registries list scene objects and actors.
class GameObjectKey : public DataAsset {
public:
    static void Describe(TypeBuilder<GameObjectKey> type);
};

class BaseBehaviourEventKey : public DataAsset {};

/// Names a signal or a delegation that a behaviour offers; `Sender` is what its listeners get.
template <class... Sender>
class BehaviourEventKey : public BaseBehaviourEventKey {
public:
    static void Describe(TypeBuilder<BehaviourEventKey> type) {
        type.template Base<BaseBehaviourEventKey>();
        if constexpr (sizeof...(Sender) == 0) {
            type.Attribute(CreatableAsset{"Behaviour Event Keys/No Arg", "BEK_"});
        }
    }
};

class MainBehaviourBEK : public BehaviourEventKey<Ref<MainBehaviour>> {
public:
    static void Describe(TypeBuilder<MainBehaviourBEK> type);
};

}  // namespace QZ::Vorlund::Core
