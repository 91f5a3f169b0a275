#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Lets others follow the life of an object that they do not own. Each flag gates its event.
class GameObjectEvents : public Component {
public:
    static void Describe(TypeBuilder<GameObjectEvents> type) {
        type.Base<Component>()
            .Field("_sendDestroy", &GameObjectEvents::_sendDestroy)
            .Field("_sendStart", &GameObjectEvents::_sendStart)
            .Field("_sendEnable", &GameObjectEvents::_sendEnable)
            .Field("_sendDisable", &GameObjectEvents::_sendDisable);
    }

    Event<Ref<GameObject>> onDestroy, onStart, onEnable, onDisable;

private:
    void WhenStarted() override { Send(_sendStart, onStart); }
    void WhenEnabled() override { Send(_sendEnable, onEnable); }
    void WhenDisabled() override { Send(_sendDisable, onDisable); }
    void WhenDestroyed() override { Send(_sendDestroy, onDestroy); }
    void Send(bool wanted, const Event<Ref<GameObject>>& event) const {
        if (wanted) event.Raise(GetGameObject());
    }

    bool _sendDestroy = true, _sendStart = true, _sendEnable = true, _sendDisable = true;
};

}  // namespace QZ::Vorlund::Core
