#pragma once

#include "vorlund-core/behaviours/MainBehaviour.h"
#include "vorlund-core/variables/IVariableOwner.h"
#include "vorlund-weave/hosting/OwnedVariableBlackboard.h"

namespace QZ::Vorlund::Weave {

/// A main behaviour with a blackboard of its own, kept in its saved data as JSON text with the
/// engine objects that the text refers to.
class BlackboardMainBehaviour : public MainBehaviour {
public:
    static void Describe(TypeBuilder<BlackboardMainBehaviour> type) {
        type.Base<MainBehaviour>()
            .FieldPair("_blackboard", &BlackboardMainBehaviour::_blackboard, "_serializedData",
                       "_serializedObjects")
            .Field("OwnerType", &BlackboardMainBehaviour::_ownerType);
    }

    const Ref<IVariableOwnerType>& OwnerType() const { return _ownerType; }

    void Add(const KeyRef& key) { _blackboard->CreateAdd(key); }
    Var<> GetBoxed(const KeyRef& key) const { return _blackboard->GetBoxed(key); }
    template <class T>
    Var<T> Get(const Ref<IVariableKeyProvider<T>>& key) const {
        return _blackboard->Get<T>(key);
    }
    OrderedMap<std::string, Var<>> StringKeyDictionary() const {
        return _blackboard->StringKeyDictionary();
    }

protected:
    void WhenLoaded() override {
        MainBehaviour::WhenLoaded();
        if (_blackboard) _blackboard->Index();
    }

private:
    Shared<OwnedVariableBlackboard> _blackboard = MakeShared<OwnedVariableBlackboard>();
    Ref<IVariableOwnerType> _ownerType;
};

}  // namespace QZ::Vorlund::Weave
