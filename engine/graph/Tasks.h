#pragma once

#include "engine/graph/Parameter.h"

namespace QZ::Vorlund::Engine {

/// A small piece of behaviour that a graph node holds. Its described fields are its settings.
class Task : public Tracked {
public:
    static void Describe(TypeBuilder<Task>) {}

    /// What it does, in a few words.
    virtual std::string Info() const = 0;
};

/// Does something, and says whether that succeeded.
class ActionTask : public Task {
public:
    static void Describe(TypeBuilder<ActionTask> type) { type.Base<Task>(); }

    bool Execute() {
        _succeeded = false;
        OnExecute();
        return _succeeded;
    }

protected:
    virtual void OnExecute() = 0;
    void EndAction(bool success) { _succeeded = success; }

private:
    bool _succeeded = false;
};

/// Answers a question. It is enabled for as long as somebody may ask.
class ConditionTask : public Task {
public:
    static void Describe(TypeBuilder<ConditionTask> type) { type.Base<Task>(); }

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() const = 0;
};

}  // namespace QZ::Vorlund::Engine
