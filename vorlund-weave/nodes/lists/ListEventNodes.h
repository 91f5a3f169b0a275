/*
 * Event nodes that start a flow when an element joins or leaves a callbacked list. "Register" and
 * "Unregister" attach and detach the node, and the derived classes only choose which change is
 * heard. `OnListChanged` stores the item before it fires, so the flow reads the new one.
 */
#pragma once

#include "vorlund-weave/nodes/lists/ListNodes.h"

namespace QZ::Vorlund::Weave {

/// Hears one kind of change of a callbacked list of `T`, from "Register" to "Unregister" and while
/// its graph runs.
class ICallbackListEventNode : public EventNode {
public:
    static void Describe(TypeBuilder<ICallbackListEventNode> type);

protected:
    explicit ICallbackListEventNode(UntypedList::Change change) : _change(change) {}

private:
    void RegisterPorts() override;
    void CheckContent(ValueReader& reader) const override { CheckListInput(*_list, true, reader); }
    void OnGraphStarted() override;
    void OnGraphStopped() override;

    void Register(Flow flow);
    void Unregister(Flow flow);
    void HandleRegister();
    void HandleUnregister();
    void OnListChanged(const Any& item);

    const UntypedList::Change _change;
    ValueInput* _list = nullptr;
    FlowOutput* _outRegister = nullptr;
    FlowOutput* _outUnregister = nullptr;
    FlowOutput* _outInvoked = nullptr;
    // Stays true when the graph stops, which is how the next start knows to attach again. It is
    // set only after `HandleRegister` succeeds, so a missing list leaves the node unregistered.
    bool _isRegistered = false;
    // The last reported item, which "Item" goes on giving until the next change.
    Any _item;
};

class OnAddItemToList : public ICallbackListEventNode {
public:
    static void Describe(TypeBuilder<OnAddItemToList> type);
    OnAddItemToList() : ICallbackListEventNode(UntypedList::Change::Added) {}
};

class OnRemoveItemFromList : public ICallbackListEventNode {
public:
    static void Describe(TypeBuilder<OnRemoveItemFromList> type);
    OnRemoveItemFromList() : ICallbackListEventNode(UntypedList::Change::Removed) {}
};

}  // namespace QZ::Vorlund::Weave
