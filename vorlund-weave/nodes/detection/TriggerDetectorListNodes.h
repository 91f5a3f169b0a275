/*
 * Event nodes that turn the reports of a `TriggerDetectorList` into new flows. The base holds the
 * list parameter, subscribes to one of its events through `Hear` and starts flows through `Fire`,
 * while each concrete node overrides `OnGraphStarted`. The unique pair shares one more layer, in
 * which enter and exit choose a label for the object output.
 */
#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Fires for one event of a detector list, while its graph runs.
class TriggerDetectorListNode : public EventNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorListNode> type);

protected:
    void RegisterPorts() override;
    // An event arrives with no flow to carry on, so this starts a new one. The output is not
    // tested for null, so the ports must exist before an event can arrive.
    void Fire() { _outInvoked->FireNew(); }
    /// `event` is a member of the list.
    template <class... Args>
    void Hear(Event<Args...> TriggerDetectorList::*event,
              const std::type_identity_t<Listener<Args...>>& listener) {
        // `Args` is deduced from `event` alone, because `type_identity_t` keeps `listener` out of
        // deduction, so a braced listener converts. The parameter is read once, so that the list
        // handed to `Add` is the one whose event is heard.
        const Ref<TriggerDetectorList> list = _list.Value();
        _whileRunning.Add(list, *list.*event, listener);
    }

    Parameter<Ref<TriggerDetectorList>> _list;

private:
    FlowOutput* _outInvoked = nullptr;
};

class TriggerDetectorListFirstEnter : public TriggerDetectorListNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorListFirstEnter> type);

private:
    void OnGraphStarted() override;
};

class TriggerDetectorListLastExit : public TriggerDetectorListNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorListLastExit> type);

private:
    void OnGraphStarted() override;
};

/// For the events that name an object.
class TriggerDetectorListUniqueNode : public TriggerDetectorListNode {
public:
    std::string Title() const override;

protected:
    void AddPorts(std::string objectOutput);
    void OnReported(const Ref<GameObject>& gameObject);

private:
    Ref<GameObject> _gameObject;
};

class TriggerDetectorListUniqueEnter : public TriggerDetectorListUniqueNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorListUniqueEnter> type);

private:
    // This replaces the base's port registration, so the ports this node has are those that
    // `AddPorts` makes.
    void RegisterPorts() override { AddPorts("Entered Game Object"); }
    void OnGraphStarted() override;
};

class TriggerDetectorListUniqueExit : public TriggerDetectorListUniqueNode {
public:
    static void Describe(TypeBuilder<TriggerDetectorListUniqueExit> type);

private:
    void RegisterPorts() override { AddPorts("Exited Game Object"); }
    void OnGraphStarted() override;
};

}  // namespace QZ::Vorlund::Weave
