/*
 * Nodes that add, remove, count and fetch elements of a list whose type is known only at run time.
 * Each wraps the "IList" value in a fresh `UntypedList` when it runs, so it works on the list
 * given at that moment. `CheckListInput` reports unsuitable lists earlier, when the content is
 * read.
 */
#include "vorlund-weave/nodes/lists/ListNodes.h"

namespace QZ::Vorlund::Weave {

void CheckListInput(const ValueInput& input, bool mustBeCallbacked, ValueReader& reader) {
    // A connected source decides the type; the input's own setting counts only without one.
    const Type given = input.source ? input.source->type : input.setting.Current().GetType();
    // With no type known there is nothing to judge yet. A missing list then fails in `UntypedList`
    // when the node runs.
    if (!given) return;
    const Type wanted = input.node.TypeArgument(), element = UntypedList::ElementTypeOf(given);
    // Conversion must work both ways, since elements are written to the list as well as read from
    // it as `T`.
    const bool holdsWanted = element && CanConvert(element, wanted) && CanConvert(wanted, element);
    if (holdsWanted && (!mustBeCallbacked || UntypedList::IsCallbacked(given))) return;
    // Kept in a variable so that it lasts until after the `Mistake` call, which is then made at
    // this input. For `X` the text begins "expected List<X>" or "expected CallbackedList<X>".
    const ValueReader::Place place = reader.At(input.name);
    reader.Mistake(fmt::format("expected {}List<{}>, found {}",
                               mustBeCallbacked ? "Callbacked" : "", wanted.Name(), given.Name()));
}

void IListNode::Describe(TypeBuilder<IListNode> type) {
    type.Base<FlowNode>().Attribute(NodeMenu{"Vorlund/IList"}).Attribute(GenericDefinition{});
}

void AddIListElement::Describe(TypeBuilder<AddIListElement> type) {
    type.Base<IListNode>().Attribute(NodeMenu{.name = "IList - Add Element"});
}

void AddIListElement::RegisterPorts() {
    // The base creates `_list`, which `CheckContent` dereferences and `Add` reads.
    IListNode::RegisterPorts();
    _element = AddValueInput("Element", TypeArgument());
    _outAdded = AddFlowOutput("Out Added");
    AddFlowInput("Add", &AddIListElement::Add);
}

void AddIListElement::Add(Flow flow) {
    // Both inputs are read before a missing list fails.
    const Any list = _list->Value();
    const Any element = _element->Value();
    // A throw here, for want of a list or a conversion, keeps "Out Added" from firing.
    UntypedList(list).Add(element);
    _outAdded->Fire(flow);
}

void RemoveIListElement::Describe(TypeBuilder<RemoveIListElement> type) {
    type.Base<IListNode>().Attribute(NodeMenu{.name = "IList - Remove Element"});
}

void RemoveIListElement::RegisterPorts() {
    IListNode::RegisterPorts();
    _element = AddValueInput("Element", TypeArgument());
    _outRemoved = AddFlowOutput("Out Removed");
    AddFlowInput("Remove", &RemoveIListElement::Remove);
}

void RemoveIListElement::Remove(Flow flow) {
    // As in `Add`, both inputs are read before a missing list can fail.
    const Any list = _list->Value();
    const Any element = _element->Value();
    UntypedList(list).Remove(element);
    _outRemoved->Fire(flow);
}

void GetIListCountNode::Describe(TypeBuilder<GetIListCountNode> type) {
    type.Base<IListNode>().Attribute(NodeMenu{.name = "IList - Count"});
}

void GetIListCountNode::RegisterPorts() {
    IListNode::RegisterPorts();
    AddValueOutput<int>("Count", [this] { return UntypedList(_list->Value()).Count(); });
}

void GetIListElement::Describe(TypeBuilder<GetIListElement> type) {
    type.Base<IListNode>().Attribute(NodeMenu{.name = "IList - Get Element"});
}

void GetIListElement::RegisterPorts() {
    IListNode::RegisterPorts();
    _index = AddValueInput<int>("Index");
    // Valid indices run from 0 to one less than the count: a list of 3 gives elements for 0 to 2,
    // and 3 throws.
    AddValueOutput("Count", TypeArgument(),
                   [this] { return UntypedList(_list->Value()).At(_index.Value()); });
}

}  // namespace QZ::Vorlund::Weave
