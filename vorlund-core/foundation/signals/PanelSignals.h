#pragma once

#include "vorlund-core/foundation/signals/EventSignalContainer.h"

namespace QZ::Vorlund::Core {

class Actor;
class UIPanelKey;

/// What anyone asks of a panel group. Content may give just the key.
struct PanelRequestArg {
    static void Describe(TypeBuilder<PanelRequestArg> type);
    bool operator==(const PanelRequestArg&) const = default;
    std::string ToString() const;

    Ref<UIPanelKey> PanelKey;
    /// Open only once the group's visible panel has become hidden.
    bool WaitForOtherPanelDisappear = false;
    bool OtherClosesImmediately = false;
};

/// What a panel group tells its panels.
struct PanelCommandArg {
    static void Describe(TypeBuilder<PanelCommandArg> type);
    bool operator==(const PanelCommandArg&) const = default;
    std::string ToString() const;

    Ref<UIPanelKey> PanelKey;
};

/// What a panel reports back.
struct PanelEventArg {
    static void Describe(TypeBuilder<PanelEventArg> type);
    bool operator==(const PanelEventArg&) const = default;
    std::string ToString() const;

    Ref<Core::Actor> Actor;
    Ref<UIPanelKey> PanelKey;
};

using PanelRequestSignal = EventSignal<PanelRequestArg>;
using PanelCommandSignal = EventSignal<PanelCommandArg>;
using PanelEventSignal = EventSignal<PanelEventArg>;

class PanelRequestSignalContainer : public EventSignalContainer<PanelRequestArg> {
public:
    static void Describe(TypeBuilder<PanelRequestSignalContainer> type);
};

class PanelCommandSignalContainer : public EventSignalContainer<PanelCommandArg> {
public:
    static void Describe(TypeBuilder<PanelCommandSignalContainer> type);
};

class PanelEventSignalContainer : public EventSignalContainer<PanelEventArg> {
public:
    static void Describe(TypeBuilder<PanelEventSignalContainer> type);
};

}  // namespace QZ::Vorlund::Core
