#pragma once

#include "engine/graph/FlowNode.h"
#include "vorlund-weave/nodes/lists/UntypedList.h"

namespace QZ::Vorlund::Weave {

/// Reports a list input whose source is known not to give a list of the node's type.
void CheckListInput(const ValueInput& input, bool mustBeCallbacked, ValueReader& reader);

/// The base of the families that work on a list of `T`.
class IListNode : public FlowNode {
public:
    static void Describe(TypeBuilder<IListNode> type);

protected:
    void RegisterPorts() override { _list = AddValueInput("IList", TypeOf<Any>()); }
    void CheckContent(ValueReader& reader) const override { CheckListInput(*_list, false, reader); }

    ValueInput* _list = nullptr;
};

class AddIListElement : public IListNode {
public:
    static void Describe(TypeBuilder<AddIListElement> type);

private:
    void RegisterPorts() override;
    void Add(Flow flow);

    ValueInput* _element = nullptr;
    FlowOutput* _outAdded = nullptr;
};

/// Goes on whether or not the list had the element.
class RemoveIListElement : public IListNode {
public:
    static void Describe(TypeBuilder<RemoveIListElement> type);

private:
    void RegisterPorts() override;
    void Remove(Flow flow);

    ValueInput* _element = nullptr;
    FlowOutput* _outRemoved = nullptr;
};

class GetIListCountNode : public IListNode {
public:
    static void Describe(TypeBuilder<GetIListCountNode> type);

private:
    void RegisterPorts() override;
};

/// Graphs know its output, which is the element, as "Count".
class GetIListElement : public IListNode {
public:
    static void Describe(TypeBuilder<GetIListElement> type);

private:
    void RegisterPorts() override;

    Input<int> _index;
};

}  // namespace QZ::Vorlund::Weave
