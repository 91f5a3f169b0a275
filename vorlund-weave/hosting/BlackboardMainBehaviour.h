#pragma once

#include "vorlund-core/behaviours/MainBehaviour.h"
#include "vorlund-core/blackboards/IVariableBlackboard.h"
#include "vorlund-core/variables/IVariableOwner.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// A main behaviour with a blackboard of its own.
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

private:
    Ref<IVariableBlackboard> _blackboard;
    Ref<IVariableOwnerType> _ownerType;
};

}  // namespace QZ::Vorlund::Weave
