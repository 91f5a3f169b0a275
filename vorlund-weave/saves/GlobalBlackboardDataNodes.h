#pragma once

#include "vorlund-core/blackboards/BlackboardKey.h"
#include "vorlund-core/variables/IVariable.h"
#include "vorlund-weave/nodes/NodeBases.h"

namespace QZ::Vorlund::Weave {

/// Keeps each listed global blackboard in a save file of its own, named after it, with one text
/// entry for each variable.
class GlobalBlackboardDataNode : public InOutFlowNode {
public:
    static void Describe(TypeBuilder<GlobalBlackboardDataNode> type);

    std::vector<Ref<BlackboardKey>> BlackboardKeys;

protected:
    using Variables = OrderedMap<std::string, Var<>>;

    std::string TitleFor(std::string title) const;
    virtual void Transfer(const Variables& variables, const std::string& file) = 0;

private:
    void In(Flow flow) override;
};

/// A variable keeps its value where the file has nothing that fits it.
class ReadGlobalBlackboardDataNode : public GlobalBlackboardDataNode {
public:
    static void Describe(TypeBuilder<ReadGlobalBlackboardDataNode> type);
    std::string Title() const override { return TitleFor("READ Global Blackboards"); }

private:
    void Transfer(const Variables& variables, const std::string& file) override;
};

class WriteGlobalBlackboardDataNode : public GlobalBlackboardDataNode {
public:
    static void Describe(TypeBuilder<WriteGlobalBlackboardDataNode> type);
    std::string Title() const override { return TitleFor("WRITE Global Blackboards"); }

private:
    void Transfer(const Variables& variables, const std::string& file) override;
};

}  // namespace QZ::Vorlund::Weave
