#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Vorlund::Core {

class BaseActionKey : public DataAsset {};

/// A command, whose whole meaning is which asset it is. `Args` are what a receiver gets with it.
template <class... Args>
class ActionKey : public BaseActionKey {
public:
    static void Describe(TypeBuilder<ActionKey> type) {
        type.template Base<BaseActionKey>().Field("_canDebug", &ActionKey::_canDebug);
        if constexpr (sizeof...(Args) == 0) {
            type.Attribute(CreatableAsset{"Keys/Action Key", "ActionKey_"});
        }
    }

private:
    bool _canDebug = false;
};

class TransformActionKey : public ActionKey<Ref<Transform>> {
public:
    static void Describe(TypeBuilder<TransformActionKey> type);
};

/// The receiving side of action keys: the receiver decides what a key means for it.
template <class... Args>
class IActionKeyInvokable {
public:
    virtual ~IActionKeyInvokable() = default;

    virtual void Invoke(const Ref<ActionKey<Args...>>& key, const Args&... args) = 0;
};

}  // namespace QZ::Vorlund::Core
