#pragma once

#include "vorlund-core/foundation/CreatableAsset.h"

namespace QZ::Vorlund::Core {

class IIteratedProcess {
public:
    virtual ~IIteratedProcess() = default;
    virtual void OnIteratedProcess() = 0;
};

/// Runs a list of processes, which may be iterators themselves.
class ProcessIterator : public DataAsset, public IIteratedProcess {
public:
    static void Describe(TypeBuilder<ProcessIterator> type) {
        type.Base<DataAsset>()
            .Attribute(CreatableAsset{"Process Iterator", "ProcessIterator"})
            .FieldPair("_iteratedProcesses", &ProcessIterator::_iteratedProcesses)
            .Method("ProcessAll", &ProcessIterator::ProcessAll);
    }

    void ProcessAll() {
        // One might expect a listed iterator to run wherever it is listed, but one that leads back
        // to itself would never end: it is reported and left out.
        if (_processing) return Log::Error("The process iterator lists itself", this);
        const ScopedValue processing(_processing, true);
        for (const Ref<IIteratedProcess>& process : _iteratedProcesses)
            process->OnIteratedProcess();
    }
    void OnIteratedProcess() override { ProcessAll(); }

private:
    std::vector<Ref<IIteratedProcess>> _iteratedProcesses;
    bool _processing = false;
};

}  // namespace QZ::Vorlund::Core
