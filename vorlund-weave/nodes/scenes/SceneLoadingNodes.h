#pragma once

#include "engine/graph/FlowNode.h"
#include "engine/scene/SceneManager.h"
#include "vorlund-weave/Namespace.h"

namespace QZ::Vorlund::Weave {

/// Follows one load or unload at a time, and reports its progress every frame.
class SceneOperationNode : public FlowNode {
protected:
    void AddPorts(const char* tryInput, const char* whileOutput, const char* progressOutput);
    /// Throws when the engine refuses the name.
    virtual Shared<SceneOperation> Begin(const std::string& sceneName) = 0;

private:
    void Try(Flow flow);
    Routine Follow();

    Input<std::string> _sceneName;
    FlowOutput* _outStarted = nullptr;
    FlowOutput* _outFinished = nullptr;
    /// "While Loading" or "While Unloading": fired each frame until the operation is done.
    FlowOutput* _outMeanwhile = nullptr;
    float _progress = 0;
    /// Set while the node is busy.
    Shared<SceneOperation> _operation;
};

class LoadSceneAdditiveNode : public SceneOperationNode {
public:
    static void Describe(TypeBuilder<LoadSceneAdditiveNode> type);

private:
    void RegisterPorts() override { AddPorts("Try Load", "While Loading", "Load Progress"); }
    Shared<SceneOperation> Begin(const std::string& sceneName) override;
};

class UnloadSceneAdditiveNode : public SceneOperationNode {
public:
    static void Describe(TypeBuilder<UnloadSceneAdditiveNode> type);

private:
    void RegisterPorts() override { AddPorts("Try Unload", "While Unloading", "Unload Progress"); }
    Shared<SceneOperation> Begin(const std::string& sceneName) override;
};

}  // namespace QZ::Vorlund::Weave
